/*
 * Keeps a block of pixels together with the area drawn on and a revision count, which let clear()
 * and isOpaque() skip work that would change nothing.
 */
#include "platform/engine/bitmap.h"

#include <algorithm>

namespace engine {

Area Area::intersection(const Area& other) const {
  return {std::max(left, other.left), std::max(first, other.first), std::min(right, other.right),
          std::min(last, other.last)};
}

Area Area::hull(const Area& other) const {
  // An empty area must not count, or its zeros would stretch the hull to the top left corner.
  if (empty()) return other;
  if (other.empty()) return *this;
  return {std::min(left, other.left), std::min(first, other.first), std::max(right, other.right),
          std::max(last, other.last)};
}

Bitmap::Bitmap(int width, int height)
    : width_(std::clamp(width, 0, kMaxSide)),
      height_(std::clamp(height, 0, kMaxSide)),
      pixels_(static_cast<size_t>(width_) * height_) {}

void Bitmap::touch(const Area& area) {
  inked_ = inked_.hull(area);
  ++revision_;
}

void Bitmap::clear(Pixel pixel) {
  const bool transparent = pixel == 0;
  // Pixels outside the inked area are already 0, so a transparent clear can leave them alone.
  const Area area = transparent ? inked_ : bounds();
  if (area.empty()) return;
  for (int y = area.first; y < area.last; ++y) std::fill_n(row(y) + area.left, area.width(), pixel);
  inked_ = transparent ? Area{} : area;
  opaque_ = pixel >= kOpaqueBlack;
  ++revision_;
}

bool Bitmap::isOpaque() const {
  // Writers never make a pixel less opaque, so a yes stands until clear(); a no is checked again
  // once per revision.
  if (!opaque_ && opacityRevision_ != revision_) {
    opacityRevision_ = revision_;
    opaque_ = inked_ == bounds() &&
              std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel >= kOpaqueBlack; });
  }
  return opaque_;
}

}  // namespace engine
