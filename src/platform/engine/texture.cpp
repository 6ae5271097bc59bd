#include "platform/engine/texture.h"

#include <png.h>

#include <bit>

#include "platform/engine/files.h"
#include "platform/engine/quad.h"
#include "platform/engine/run_loop.h"

namespace engine {
namespace {

constexpr png_uint_32 kPixelFormat =
    std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

struct PngImage : png_image {
  PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;
  ~PngImage() { png_image_free(this); }
};

void premultiply(Bitmap& bitmap) {
  for (Pixel& pixel : std::span(bitmap.row(0), bitmap.row(bitmap.height()))) {
    if (pixel < kOpaqueBlack) pixel = faded(pixel | kOpaqueBlack, pixel >> 24);
  }
}

}  // namespace

Texture::Texture(Bitmap bitmap)
    : size_{static_cast<float>(bitmap.width()), static_cast<float>(bitmap.height())},
      bitmap_(std::move(bitmap)) {}

std::shared_ptr<Texture> Texture::fromPng(std::span<const uint8_t> bytes) {
  PngImage image;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) ||
      image.width > Bitmap::kMaxSide || image.height > Bitmap::kMaxSide) {
    return nullptr;
  }
  if (!isDrawing()) {
    return std::make_shared<Texture>(
        Size{static_cast<float>(image.width), static_cast<float>(image.height)});
  }
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  image.format = kPixelFormat;
  if (!png_image_finish_read(&image, nullptr, bitmap.row(0), 0, nullptr)) return nullptr;
  premultiply(bitmap);
  bitmap.touch(bitmap.bounds());
  return std::make_shared<Texture>(std::move(bitmap));
}

std::shared_ptr<Texture> Texture::fromFile(std::string_view path) {
  return fromPng(readFile(path));
}

bool savePng(const Bitmap& bitmap, const std::string& path) {
  PngImage image;
  image.width = bitmap.width();
  image.height = bitmap.height();
  image.format = kPixelFormat;
  return png_image_write_to_file(&image, path.c_str(), 0, bitmap.row(0), 0, nullptr) != 0;
}

}  // namespace engine
