/*
 * Translates palette keys into the pixel indices of the part being drawn. In an ordinary part the
 * index is the key's place in the palette; in a true-colour part it is a place in a colour list
 * that collect extends on demand. Three high indices stand for effects instead of colours, and
 * over resolves them against the pixel below.
 */
#include "picture/inks.h"

#include <algorithm>

#include "picture/image.h"
#include "picture/transforms.h"

namespace content {
namespace {

struct Swaps {
  std::string from, to;
};

Swaps parseSwaps(const std::string& text, const Line& line) {
  if (text.empty()) return {};
  // The search starts at 1 so that a colon can itself be the first key: "::a" turns ':' into 'a'.
  const size_t colon = text.find(':', 1);
  Swaps swaps{text.substr(0, colon), colon == text.npos ? "" : text.substr(colon + 1)};
  // A single target serves every source key, so "abc:d" becomes abc to ddd. Text without a colon
  // has no targets and fails the size check.
  if (swaps.to.size() == 1) swaps.to.resize(swaps.from.size(), swaps.to[0]);
  if (swaps.from.size() != swaps.to.size())
    line.fail("'" + text + "' is not like abc:def or abc:d");
  return swaps;
}

}  // namespace

void Inks::use(const Palette& palette, const Line& line) {
  // An ordinary part stores places in its own palette, where another palette's places could mean
  // other colours.
  if (!part_.trueColor) line.fail("only a 'direct' drawing can change its palette");
  keys_ = palette;
}

uint8_t Inks::index(char key, const Line& line) {
  // These four keys are taken before the palette is searched, so a palette cannot give them a
  // colour.
  switch (key) {
    case '.':
      return 0;
    case '_':
      return kErase;
    case '+':
      return kLighten;
    case '-':
      return kDarken;
  }
  const int found = keys_.indexOf(key);
  if (found < 0) {
    line.fail(std::string("there is no colour '") + key + "' in palette '" + keys_.name + "' (" +
              keys_.keys + ")");
  }
  return part_.trueColor ? collect(keys_.colors[found], line) : static_cast<uint8_t>(found);
}

std::vector<uint8_t> Inks::indices(const std::string& keys, const Line& line) {
  std::vector<uint8_t> result;
  for (const char key : keys) result.push_back(index(key, line));
  return result;
}

Canvas Inks::adopt(const Part& other, const std::string& swaps, const Palette* wearing,
                   const Line& line) {
  if (other.trueColor && !part_.trueColor)
    line.fail("'" + other.name + "' fits only a 'direct' drawing");
  const Swaps keys = parseSwaps(swaps, line);
  const std::vector<Color>& colors = (wearing ? *wearing : other.palette).colors;
  return recolored(other.canvas, [&](int, int, uint8_t pixel) {
    // Going through the key lets the same letter find its place in our palette, even where the
    // numbers differ. Pixels beyond the other palette's keys count as transparent.
    const char key = pixel < other.palette.keys.size() ? other.palette.keys[pixel] : '.';
    if (const size_t swap = keys.from.find(key); swap != std::string::npos) {
      return index(keys.to[swap], line);
    }
    // A true-colour part takes the colour at the same index of the palette worn; at() throws if
    // that palette is too short.
    return part_.trueColor ? collect(colors.at(pixel), line) : index(key, line);
  });
}

Canvas Inks::swapped(const Canvas& canvas, const std::string& swaps, const Line& line) {
  const auto [fromKeys, toKeys] = parseSwaps(swaps, line);
  const std::vector<uint8_t> from = indices(fromKeys, line), to = indices(toKeys, line);
  return recolored(canvas, [&](int, int, uint8_t pixel) {
    const auto found = std::ranges::find(from, pixel);
    // Passing through over lets a target be an effect: "a:+" lightens the pixels of 'a' along
    // their ramp.
    return found == from.end() ? pixel : over(to[found - from.begin()], pixel, line);
  });
}

uint8_t Inks::over(uint8_t ink, uint8_t below, const Line& line) {
  if (ink == 0 || ink == kErase) return 0;
  if (ink == kLighten || ink == kDarken) return alongRamp(below, ink == kLighten ? 1 : -1, line);
  const std::vector<Color>& colors = part_.palette.colors;
  // Only translucent colours of a true-colour part need mixing. A one-pixel Image does it by the
  // same rule as previews, and the result is collected as a colour of its own.
  if (!part_.trueColor || colors[ink].a == 255) return ink;
  Image pixel(1, 1, colors[below]);
  pixel.fill({0, 0, 1, 1}, colors[ink]);
  return collect(pixel.at(0, 0), line);
}

uint8_t Inks::collect(Color color, const Line& line) {
  std::vector<Color>& colors = part_.palette.colors;
  const size_t found = std::ranges::find(colors, color) - colors.begin();
  // Index 253 already means kDarken, so a new colour that would land there is refused; the last
  // usable index is 252.
  if (found == kDarken) line.fail("the drawing has too many colours");
  if (found == colors.size()) colors.push_back(color);
  return static_cast<uint8_t>(found);
}

// Moves one step along the first ramp that holds the colour and stops at its ends: in "abcd",
// lightening turns b into c and leaves d. A colour on no ramp stays as it is.
uint8_t Inks::alongRamp(uint8_t from, int step, const Line& line) {
  for (const std::string& ramp : keys_.ramps) {
    const int count = static_cast<int>(ramp.size());
    for (int i = 0; i < count; ++i) {
      if (index(ramp[i], line) == from)
        return index(ramp[std::clamp(i + step, 0, count - 1)], line);
    }
  }
  return from;
}

}  // namespace content
