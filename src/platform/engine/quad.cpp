/*
 * Draws a quad, a plain colour or a cut of a texture, into a bitmap. drawInto limits the work to
 * the pixels the quad can change, then picks a flat fill, nearest sampling or linear sampling.
 * Axis holds the mapping between destination and source for one direction, so mirroring and
 * scaling are worked out in one place. All blending relies on colours being already multiplied by
 * their alpha.
 */
#include "platform/engine/quad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr uint32_t kFull = 255;
constexpr int kAlphaShift = 24;
// Two channels at a time fit a word, with room to multiply them.
constexpr uint32_t kEvenChannels = 0x00FF00FF;
constexpr int kFractionBits = 8;
constexpr int kOne = 1 << kFractionBits;

Pixel tinted(Pixel pixel, Pixel tint) {
  Pixel result = 0;
  for (int shift = 0; shift <= kAlphaShift; shift += 8) {
    // Adding half the divisor rounds to nearest: 200 tinted by 128 is 25727 / 255, which gives
    // 100. A tint of 255 leaves the channel as it is.
    result |= ((pixel >> shift & kFull) * (tint >> shift & kFull) + kFull / 2) / kFull << shift;
  }
  return result;
}

void blend(Pixel& below, Pixel above) {
  // Alpha is the top byte, so this one comparison tells whether the pixel is fully opaque.
  if (above >= kOpaqueBlack) {
    below = above;
  } else if (above != 0) {
    // One addition serves all four channels. Nothing carries into a neighbour as long as no colour
    // channel of the upper pixel exceeds its alpha: an alpha of 128 leaves at most 127 from below.
    below = above + faded(below, kFull - (above >> kAlphaShift));
  }
}

// `weight` of kOne goes to `b`.
Pixel mixed(Pixel a, Pixel b, uint32_t weight) {
  const auto mix = [weight](uint32_t x, uint32_t y) {
    // The weights add up to 256, so the shift divides them out: 100 and 200 with a weight of 64
    // give 125.
    return ((x & kEvenChannels) * (kOne - weight) + (y & kEvenChannels) * weight) >> kFractionBits &
           kEvenChannels;
  };
  return mix(a, b) | mix(a >> 8, b >> 8) << 8;
}

// How the columns, or the rows, of a quad's destination map to those of its source.
struct Axis {
  int64_t sourceStart;
  int64_t sourceLength;
  int64_t start;
  int64_t length;
  bool reversed;

  // Where the middle of a destination pixel falls in the source, in 1 / kOne of a pixel.
  int64_t sample(int at) const {
    // Mirroring counts the steps from the far end.
    const int64_t step = reversed ? start + length - 1 - at : at - start;
    // Doubling keeps the half pixel in whole numbers. For 4 source pixels shown on 8, step 3 gives
    // 7 * 4 * 256 / 16 = 448, or 1.75 pixels. The products need 64 bits.
    return sourceStart * kOne + (2 * step + 1) * sourceLength * kOne / (2 * length);
  }

  int nearest(int at) const {
    // Equal lengths skip the division below, since each step is then exactly one source pixel.
    if (length != sourceLength) return static_cast<int>(sample(at) >> kFractionBits);
    return static_cast<int>(sourceStart + (reversed ? start + length - 1 - at : at - start));
  }

  // The destination range that shows a source range.
  std::pair<int, int> span(int from, int to) const {
    // The range must lie within the source, so that low is not negative and the division rounds
    // down.
    const int64_t low = reversed ? sourceStart + sourceLength - to : from - sourceStart;
    const int64_t high = low + (to - from);
    // Rounds outwards to take in partly covered pixels: with 4 source pixels on 6, source pixel 1
    // gives 6 / 4 = 1 up to 15 / 4 = 3.
    return {static_cast<int>(start + low * length / sourceLength),
            static_cast<int>(start + (high * length + sourceLength - 1) / sourceLength)};
  }
};

Axis columnsOf(const Quad& quad) {
  return {quad.source.left, quad.source.width(), quad.destination.left, quad.destination.width(),
          quad.reverseColumns};
}

Axis rowsOf(const Quad& quad) {
  return {quad.source.first, quad.source.height(), quad.destination.first,
          quad.destination.height(), quad.reverseRows};
}

void fill(Bitmap& target, const Area& area, Pixel pixel) {
  for (int y = area.first; y < area.last; ++y) {
    Pixel* out = target.row(y) + area.left;
    if (pixel >= kOpaqueBlack) {
      std::fill_n(out, area.width(), pixel);
    } else {
      for (int x = 0; x < area.width(); ++x) blend(out[x], pixel);
    }
  }
}

void drawNearest(const Quad& quad, Bitmap& target, const Area& area) {
  const Bitmap& picture = quad.texture->bitmap();
  const Axis across = columnsOf(quad);
  const Axis down = rowsOf(quad);
  const int width = area.width();
  // The column mapping is the same for every row, so it is worked out once.
  std::array<int, Bitmap::kMaxSide> columns;
  for (int x = 0; x < width; ++x) {
    columns[x] = std::clamp(across.nearest(area.left + x), 0, picture.width() - 1);
  }
  const bool opaque = quad.tint == kOpaqueWhite && picture.isOpaque();
  const bool straight = across.length == across.sourceLength && !across.reversed;

  const Pixel* previous = nullptr;
  for (int y = area.first; y < area.last; ++y) {
    const Pixel* in = picture.row(std::clamp(down.nearest(y), 0, picture.height() - 1));
    Pixel* out = target.row(y) + area.left;
    if (quad.tint != kOpaqueWhite) {
      for (int x = 0; x < width; ++x) {
        // Fully transparent pixels are skipped before the cost of tinting.
        if (const Pixel pixel = in[columns[x]]) blend(out[x], tinted(pixel, quad.tint));
      }
    } else if (!opaque) {
      for (int x = 0; x < width; ++x) blend(out[x], in[columns[x]]);
    } else if (straight || in == previous) {
      // When enlarging, neighbouring rows often show the same source row, and the finished row
      // just before this one in memory is copied. That holds only for opaque pictures, where the
      // result does not depend on what lay below.
      std::memmove(out, straight ? in + columns[0] : out - target.width(), width * sizeof(Pixel));
    } else {
      for (int x = 0; x < width; ++x) out[x] = in[columns[x]];
    }
    previous = in;
  }
}

// The two source pixels around a sample. They stay inside the cut, or its neighbours would bleed
// in.
struct Between {
  Between(int64_t sample, int from, int to) {
    // Pixel middles lie at halves, so half a pixel is taken off: 448 becomes 320, which is pixel 1
    // with a weight of 64 for pixel 2. At the last pixel of the cut, low and high are the same and
    // the weight is 0.
    const int64_t at = std::clamp<int64_t>(sample - kOne / 2, from * kOne, (to - 1) * kOne);
    low = static_cast<int>(at >> kFractionBits);
    high = std::min(low + 1, to - 1);
    weight = static_cast<uint32_t>(at % kOne);
  }
  int low;
  int high;
  uint32_t weight;
};

void drawLinear(const Quad& quad, Bitmap& target, const Area& area) {
  const Bitmap& picture = quad.texture->bitmap();
  // Sampling stays within both the cut and the picture, so the reads below need no further check.
  const Area cut = quad.source.intersection(picture.bounds());
  const Axis across = columnsOf(quad);
  const Axis down = rowsOf(quad);
  for (int y = area.first; y < area.last; ++y) {
    const Between rows(down.sample(y), cut.first, cut.last);
    for (int x = area.left; x < area.right; ++x) {
      const Between columns(across.sample(x), cut.left, cut.right);
      const auto along = [&](int row) {
        return mixed(picture.at(columns.low, row), picture.at(columns.high, row), columns.weight);
      };
      // Mixes along two rows, then between them, and tints only the final colour.
      blend(target.row(y)[x],
            tinted(mixed(along(rows.low), along(rows.high), rows.weight), quad.tint));
    }
  }
}

}  // namespace

Pixel faded(Pixel pixel, uint32_t factor) {
  const auto scale = [factor](uint32_t channels) {
    constexpr uint32_t kHalves = 0x00800080;
    const uint32_t product = (channels & kEvenChannels) * factor + kHalves;
    // Divides by 255 with rounding but without a division: 200 by 128 is 25728 with the half
    // added, plus 100 is 25828, and the shift gives 100. The factor must not exceed 255, or a
    // channel would overflow its 16 bits.
    return (product + (product >> 8 & kEvenChannels)) >> 8 & kEvenChannels;
  };
  return scale(pixel) | scale(pixel >> 8) << 8;
}

Pixel toPixel(Color color) {
  const auto byte = [](float value) {
    return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * kFull));
  };
  // Multiplies the colour by its alpha: full red at alpha 0.5 becomes 128 in both red and alpha.
  return faded(kOpaqueBlack | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b),
               byte(color.a));
}

Area Quad::reach() const {
  if (!texture) return destination;
  const Area ink = source.intersection(texture->bitmap().inked());
  // An empty source also ends here, before span would divide by its length.
  if (ink.empty()) return {};
  const auto [left, right] = columnsOf(*this).span(ink.left, ink.right);
  const auto [first, last] = rowsOf(*this).span(ink.first, ink.last);
  return {left, first, right, last};
}

bool Quad::hides(const Area& area) const {
  // Uses reach and not the destination, because a transparent margin hides nothing.
  return tint >= kOpaqueBlack && reach().contains(area) &&
         (!texture || texture->bitmap().isOpaque());
}

void Quad::drawInto(Bitmap& target, const Area& clip) const {
  const Area area = reach().intersection(clip).intersection(target.bounds());
  // A destination without width or height stops here, before sampling would divide by its length.
  if (area.empty()) return;
  const bool scaled =
      source.width() != destination.width() || source.height() != destination.height();
  if (!texture) {
    fill(target, area, tint);
  } else if (scaled && texture->filter() == Filter::kLinear) {
    drawLinear(*this, target, area);
  } else {
    drawNearest(*this, target, area);
  }
  target.touch(area);
}

}  // namespace engine
