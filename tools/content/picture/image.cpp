/*
 * Blends colours into a rectangle of RGBA pixels and encodes pictures through libpng's simplified
 * API. Filling, framing, drawing and lettering all end in blend, which alone does the clipping and
 * mixing. Both PNG writers share one encode helper, which takes either indices with a colour map
 * or plain RGBA pixels.
 */
#include "picture/image.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <span>
#include <stdexcept>

namespace content {
namespace {

// The lettering of previews: five rows of three pixels, one octal digit a row.
constexpr std::string_view kLetters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-_.:/+=!?#";
// Entries follow the order of kLetters, so a new character needs its rows at the same position
// here.
constexpr std::array<uint16_t, kLetters.size()> kLetterRows = {
    075557, 026227, 071747, 071317, 055711, 074717, 074757, 071122, 075757, 075717, 025755, 065656,
    034443, 065556, 074647, 074644, 034553, 055755, 072227, 011152, 055655, 044447, 057755, 065555,
    025552, 065644, 025563, 065655, 034216, 072222, 055557, 055552, 055775, 055255, 055222, 071247,
    000700, 000007, 000002, 002020, 011244, 002720, 007070, 022202, 061202, 057575};

Bytes encode(int width, int height, png_uint_32 format, const void* pixels,
             std::span<const Color> colorMap) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = width;
  png.height = height;
  png.format = format;
  png.flags = PNG_IMAGE_FLAG_FAST;
  png.colormap_entries = colorMap.size();
  // This is an upper bound for the encoded size, so one write is enough. The call then sets size
  // to the bytes really used, and the buffer is cut to that.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  Bytes bytes(size);
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels, 0, colorMap.data())) {
    throw std::runtime_error(std::string("cannot encode a picture: ") + png.message);
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace

Bytes encodeIndexedPng(const Canvas& canvas, int width, int height, const Palette& palette) {
  std::vector<Color> colors = palette.colors;
  // Fixes the length of the colour map: a shorter palette is filled up with default colours, and a
  // longer one loses its end.
  colors.resize(kPaletteSize);
  Bytes pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.push_back(canvas.at(x, y));
  }
  return encode(width, height, PNG_FORMAT_RGBA_COLORMAP, pixels.data(), colors);
}

Image::Image(int width, int height, Color background)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, background) {}

void Image::blend(int x, int y, Color color) {
  // Skipping alpha 0 also keeps the division below from having a zero divisor, since alpha is at
  // least color.a.
  if (!Box{0, 0, width_, height_}.contains(x, y) || color.a == 0) return;
  Color& below = pixels_[y * width_ + x];
  // The share of the lower pixel that still shows. White at alpha 128 over opaque black gives
  // showing 127, alpha 255 and a grey of 255 * 128 / 255 = 128.
  const int showing = below.a * (255 - color.a) / 255;
  const int alpha = color.a + showing;
  const auto mix = [&](int top, int under) {
    return static_cast<uint8_t>((top * color.a + under * showing) / alpha);
  };
  below = {mix(color.r, below.r), mix(color.g, below.g), mix(color.b, below.b),
           static_cast<uint8_t>(alpha)};
}

void Image::fill(const Box& box, Color color) {
  for (int y = box.y; y < box.bottom(); ++y) {
    for (int x = box.x; x < box.right(); ++x) blend(x, y, color);
  }
}

void Image::frame(const Box& box, Color color) {
  if (box.empty()) return;
  fill({box.x, box.y, box.w, 1}, color);
  fill({box.x, box.bottom() - 1, box.w, 1}, color);
  // The sides leave out the corner rows, which are painted already; a translucent colour would
  // otherwise be blended twice there.
  fill({box.x, box.y + 1, 1, box.h - 2}, color);
  fill({box.right() - 1, box.y + 1, 1, box.h - 2}, color);
}

void Image::draw(const Canvas& canvas, const Palette& palette, Point origin, int zoom) {
  canvas.forEach([&](int x, int y, uint8_t index) {
    const Color color = index < palette.colors.size() ? palette.colors[index] : Color{};
    fill({origin.x + x * zoom, origin.y + y * zoom, zoom, zoom}, color);
  });
}

void Image::draw(const Image& other, Point corner) {
  for (int y = 0; y < other.height_; ++y) {
    for (int x = 0; x < other.width_; ++x) blend(corner.x + x, corner.y + y, other.at(x, y));
  }
}

void Image::text(Point corner, std::string_view text, Color color, int zoom) {
  for (const unsigned char letter : text) {
    const size_t index = kLetters.find(static_cast<char>(std::toupper(letter)));
    // The highest of the 15 bits is the top left pixel, and bit 4 is column 1 of row 1. Lower case
    // is drawn as capitals, and an unknown character leaves a gap because the corner still moves
    // on.
    for (int bit = 0; index != kLetters.npos && bit < 15; ++bit) {
      if (kLetterRows[index] >> (14 - bit) & 1) {
        fill({corner.x + bit % 3 * zoom, corner.y + bit / 3 * zoom, zoom, zoom}, color);
      }
    }
    corner.x += kLetterWidth * zoom;
  }
}

// With a palette where one will do, which the game reads much faster.
Bytes Image::encodePng() const {
  std::vector<Color> colors;
  Bytes indices;
  for (const Color& pixel : pixels_) {
    const size_t index = std::ranges::find(colors, pixel) - colors.begin();
    // A 257th colour would need index 256, which no byte holds, so the whole picture is encoded
    // again as RGBA. Exactly 256 colours still fit.
    if (index == PNG_MAX_PALETTE_LENGTH) {
      return encode(width_, height_, PNG_FORMAT_RGBA, pixels_.data(), {});
    }
    if (index == colors.size()) colors.push_back(pixel);
    indices.push_back(static_cast<uint8_t>(index));
  }
  return encode(width_, height_, PNG_FORMAT_RGBA_COLORMAP, indices.data(), colors);
}

}  // namespace content
