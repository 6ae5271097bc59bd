#pragma once

#include <cstdint>
#include <vector>

namespace content {

struct Point {
  int x = 0, y = 0;
  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  bool operator==(const Point&) const = default;
};

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  int right() const { return x + w; }
  int bottom() const { return y + h; }
  bool empty() const { return w <= 0 || h <= 0; }
  bool contains(int px, int py) const {
    return px >= x && px < right() && py >= y && py < bottom();
  }
  Box united(const Box& other) const;
  Box grown(int margin) const { return {x - margin, y - margin, w + 2 * margin, h + 2 * margin}; }
  bool operator==(const Box&) const = default;
};

// An endless plane of palette indices, 0 (transparent) wherever nothing was drawn.
class Canvas {
 public:
  uint8_t at(int x, int y) const { return area_.contains(x, y) ? pixels_[offset(x, y)] : 0; }
  void set(int x, int y, uint8_t index);
  void draw(const Canvas& other, Point at = {});  // Its transparent pixels leave ours showing.

  Box bounds() const;  // Of what is not transparent.
  bool blank() const { return bounds().empty(); }
  Canvas cut(const Box& box) const;  // With the box's corner moved to (0, 0).
  bool operator==(const Canvas& other) const;

  // Calls visit(x, y, index) for every pixel that is not transparent.
  template <typename Visit>
  void forEach(Visit visit) const {
    for (int y = area_.y; y < area_.bottom(); ++y) {
      for (int x = area_.x; x < area_.right(); ++x) {
        if (const uint8_t index = pixels_[offset(x, y)]) visit(x, y, index);
      }
    }
  }

 private:
  int offset(int x, int y) const { return (y - area_.y) * area_.w + (x - area_.x); }
  void growToHold(int x, int y);

  Box area_;
  std::vector<uint8_t> pixels_;
};

}  // namespace content
