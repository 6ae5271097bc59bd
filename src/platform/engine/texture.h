#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/bitmap.h"
#include "platform/engine/geometry.h"

namespace engine {

// How a texture is sampled when it is not shown at its own size.
enum class Filter { kNearest, kLinear };

// A picture that sprites show. Row 0 is the top row of a decoded file, but the bottom row of a
// render target. While drawing is off a texture has a size and no pixels.
class Texture {
 public:
  // Both answer null for anything but a PNG of a sensible size.
  static std::shared_ptr<Texture> fromPng(std::span<const uint8_t> bytes);
  static std::shared_ptr<Texture> fromFile(std::string_view path);

  explicit Texture(Size size) : size_(size) {}
  explicit Texture(Bitmap bitmap);

  Size size() const { return size_; }
  void setFilter(Filter filter) { filter_ = filter; }
  Filter filter() const { return filter_; }
  const Bitmap& bitmap() const { return bitmap_; }
  Bitmap& bitmap() { return bitmap_; }

 private:
  Size size_;
  Filter filter_ = Filter::kLinear;
  Bitmap bitmap_;
};

// For opaque bitmaps; row 0 becomes the top row.
bool savePng(const Bitmap& bitmap, const std::string& path);

}  // namespace engine
