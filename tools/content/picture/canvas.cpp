/*
 * Keeps a drawing as a rectangle of indices that grows on demand, so callers see a plane without
 * edges. The stored area may be larger than the drawing, so bounds and equality are worked out
 * from the inked pixels alone.
 */
#include "picture/canvas.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace content {
namespace {

constexpr int kReach = 4096;
constexpr int kLeastGrowth = 8;

}  // namespace

Box Box::united(const Box& other) const {
  // Empty boxes must not count, or the default box at (0, 0) would stretch each union to the
  // origin, bounds() included.
  if (empty()) return other;
  if (other.empty()) return *this;
  const int left = std::min(x, other.x);
  const int top = std::min(y, other.y);
  return {left, top, std::max(right(), other.right()) - left,
          std::max(bottom(), other.bottom()) - top};
}

void Canvas::set(int x, int y, uint8_t index) {
  if (!area_.contains(x, y)) {
    if (index == 0) return;
    growToHold(x, y);
  }
  pixels_[offset(x, y)] = index;
}

void Canvas::growToHold(int x, int y) {
  // Thrown before anything changes, so the canvas keeps its pixels.
  if (std::abs(x) > kReach || std::abs(y) > kReach) {
    throw std::out_of_range("the drawing reaches too far from its origin");
  }
  // Spare room makes pixel-by-pixel strokes copy seldom: leaving an area 20 wide at x = 20 adds 8
  // + 10 columns, for a width of 38.
  const int spareX = kLeastGrowth + area_.w / 2;
  const int spareY = kLeastGrowth + area_.h / 2;
  Canvas grown;
  grown.area_ = area_.united({x, y, 1, 1});
  if (x < area_.x || x >= area_.right()) {
    grown.area_ = grown.area_.united({x - spareX, y, 2 * spareX, 1});
  }
  if (y < area_.y || y >= area_.bottom()) {
    grown.area_ = grown.area_.united({x, y - spareY, 1, 2 * spareY});
  }
  grown.pixels_.resize(static_cast<size_t>(grown.area_.w) * grown.area_.h);
  for (int row = area_.y; row < area_.bottom(); ++row) {
    std::copy_n(&pixels_[offset(area_.x, row)], area_.w,
                &grown.pixels_[grown.offset(area_.x, row)]);
  }
  *this = std::move(grown);
}

void Canvas::draw(const Canvas& other, Point at) {
  other.forEach([&](int x, int y, uint8_t index) { set(x + at.x, y + at.y, index); });
}

Box Canvas::bounds() const {
  Box box;
  forEach([&](int x, int y, uint8_t) {
    if (!box.contains(x, y)) box = box.united({x, y, 1, 1});
  });
  return box;
}

Canvas Canvas::cut(const Box& box) const {
  Canvas piece;
  for (int y = 0; y < box.h; ++y) {
    for (int x = 0; x < box.w; ++x) piece.set(x, y, at(box.x + x, box.y + y));
  }
  return piece;
}

bool Canvas::operator==(const Canvas& other) const {
  bool same = true;
  // One pass sees only this canvas's ink, so the second is needed to find ink that only the other
  // has.
  forEach([&](int x, int y, uint8_t index) { same = same && other.at(x, y) == index; });
  other.forEach([&](int x, int y, uint8_t index) { same = same && at(x, y) == index; });
  return same;
}

}  // namespace content
