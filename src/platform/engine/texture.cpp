/*
 * Turns PNG files into textures with premultiplied pixels, and bitmaps back into PNG files.
 * fromPng() checks the chunk lengths, then the header, and only then sets memory aside for the
 * picture. While drawing is off it stops at the size; otherwise the file's own format picks the
 * palette reader or the true-colour one.
 */
#include "platform/engine/texture.h"

#include <png.h>

#include <array>
#include <bit>
#include <cstring>

#include "platform/engine/files.h"
#include "platform/engine/quad.h"
#include "platform/engine/run_loop.h"

namespace engine {
namespace {

// A pixel is a 32-bit number with alpha in its top byte, so the order of its bytes in memory
// depends on the machine.
constexpr png_uint_32 kPixelFormat =
    std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

// Frees libpng's reading state on every way out. A copy would free it twice.
struct PngImage : png_image {
  PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;
  ~PngImage() { png_image_free(this); }
};

// libpng sets aside as much memory as a chunk claims, up to 2 GiB, before it finds the file short.
bool chunksFit(std::span<const uint8_t> bytes) {
  constexpr size_t kSignature = 8;
  constexpr size_t kChunkFrame = 12;  // Length, type and CRC.
  for (size_t at = kSignature; at + kChunkFrame <= bytes.size();) {
    const size_t length = png_get_uint_32(&bytes[at]);
    // Subtracting cannot wrap, because the loop condition has made sure that the frame fits.
    if (length > bytes.size() - at - kChunkFrame) return false;
    if (std::memcmp(&bytes[at + 4], "IEND", 4) == 0) return true;
    at += length + kChunkFrame;
  }
  return false;
}

void premultiply(std::span<Pixel> pixels) {
  for (Pixel& pixel : pixels) {
    // Alpha is set to 255 first so that fading restores it: with alpha 51, alpha becomes 255 * 51
    // / 255 = 51 and a red of 100 becomes 20.
    if (pixel < kOpaqueBlack) pixel = faded(pixel | kOpaqueBlack, pixel >> 24);
  }
}

bool readTrueColor(PngImage& image, std::span<Pixel> pixels) {
  image.format = kPixelFormat;
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return false;
  premultiply(pixels);
  return true;
}

// Several times faster than letting libpng look the colours up.
bool readIndexed(PngImage& image, std::span<Pixel> pixels) {
  std::array<Pixel, PNG_MAX_PALETTE_LENGTH> colors{};
  // They wait in the last quarter of the pixels, where each is read before it is overwritten.
  const std::span<std::byte> indices = std::as_writable_bytes(pixels).last(pixels.size());
  image.format = kPixelFormat | PNG_FORMAT_FLAG_COLORMAP;
  if (!png_image_finish_read(&image, nullptr, indices.data(), 0, colors.data())) return false;
  premultiply(colors);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = colors[std::to_integer<int>(indices[i])];
  return true;
}

}  // namespace

Texture::Texture(Bitmap bitmap)
    : size_{static_cast<float>(bitmap.width()), static_cast<float>(bitmap.height())},
      bitmap_(std::move(bitmap)) {}

std::shared_ptr<Texture> Texture::fromPng(std::span<const uint8_t> bytes) {
  PngImage image;
  if (!chunksFit(bytes) || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) ||
      image.width > Bitmap::kMaxSide || image.height > Bitmap::kMaxSide) {
    return nullptr;
  }
  if (!isDrawing()) {
    return std::make_shared<Texture>(
        Size{static_cast<float>(image.width), static_cast<float>(image.height)});
  }
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  const auto read = image.format & PNG_FORMAT_FLAG_COLORMAP ? readIndexed : readTrueColor;
  if (!read(image, {bitmap.row(0), bitmap.row(bitmap.height())})) return nullptr;
  bitmap.touch(bitmap.bounds());
  return std::make_shared<Texture>(std::move(bitmap));
}

std::shared_ptr<Texture> Texture::fromFile(std::string_view path) {
  auto texture = fromPng(readFile(path));
  if (!texture) reportDamaged(path);
  return texture;
}

bool savePng(const Bitmap& bitmap, const std::string& path) {
  PngImage image;
  image.width = bitmap.width();
  image.height = bitmap.height();
  image.format = kPixelFormat;
  return png_image_write_to_file(&image, path.c_str(), 0, bitmap.row(0), 0, nullptr) != 0;
}

}  // namespace engine
