#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// 0xAARRGGBB, the colours already multiplied by the alpha.
using Pixel = uint32_t;
inline constexpr Pixel kOpaqueWhite = 0xFFFFFFFF;
inline constexpr Pixel kOpaqueBlack = 0xFF000000;

// The columns left..right - 1 of the rows first..last - 1.
struct Area {
  int left = 0;
  int first = 0;
  int right = 0;
  int last = 0;

  int width() const { return right - left; }
  int height() const { return last - first; }
  bool empty() const { return right <= left || last <= first; }
  Area intersection(const Area& other) const;
  bool contains(const Area& other) const { return intersection(other) == other; }
  Area hull(const Area& other) const;
  bool operator==(const Area&) const = default;
};

// A block of pixels that knows when and where it was drawn on, so that nobody has to look at
// what is unchanged or still transparent.
class Bitmap {
 public:
  static constexpr int kMaxSide = 4096;

  Bitmap() = default;
  Bitmap(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Area bounds() const { return {0, 0, width_, height_}; }
  Pixel at(int x, int y) const { return row(y)[x]; }
  const Pixel* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
  // Whoever writes through this reports it with touch(), and makes no pixel less opaque.
  Pixel* row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }

  void touch(const Area& area);
  void clear(Pixel pixel);

  // Everything outside this area is transparent.
  const Area& inked() const { return inked_; }
  uint64_t revision() const { return revision_; }
  bool isOpaque() const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
  Area inked_;
  uint64_t revision_ = 0;
  mutable uint64_t opacityRevision_ = 0;
  mutable bool opaque_ = false;
};

}  // namespace engine
