/*
 * Turns a silhouette into a shaded drawing by choosing a ramp colour for each of its pixels. A
 * bevel picks its colours directly from the distance to the nearest edges. The other reliefs work
 * out a brightness, from a formula over the shape's box or from the slopes of a Cushion, and
 * bands() cuts that into steps of the ramp, shifted by the light setting and roughened by the
 * dither. The same 4 by 4 threshold table serves both that dither and inDitherPattern().
 */
#include "picture/shading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace content {
namespace {

// A vector of length 1 towards the light: left, up (y grows downwards) and out of the picture. The
// length matters, as the dot products with it are taken as cosines.
constexpr double kLightX = -0.48, kLightY = -0.60, kLightZ = 0.64;

// How squarely a surface faces the light at each quarter of a ramp. Highlights stay small.
constexpr std::array kFacingAtQuarter = {-0.4, 0.15, 0.55, 0.9, 1.0};

// Sixteen even thresholds from 1/32 to 31/32, repeating every 4 pixels. The mask also works for
// negative coordinates, so the pattern runs on unbroken across the origin.
double ditherThreshold(int x, int y) {
  constexpr int kOrder[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return (kOrder[y & 3][x & 3] + 0.5) / 16;
}

// Interpolates between the table's entries: 0.725 lies halfway between 0.55 and 0.9, which gives
// (2 + 0.5) / 4 = 0.625. A facing below -0.4 gives a negative result, which bands() clamps.
double brightnessOf(double facing) {
  size_t quarter = 0;
  while (quarter < 3 && facing > kFacingAtQuarter[quarter + 1]) ++quarter;
  const double low = kFacingAtQuarter[quarter], high = kFacingAtQuarter[quarter + 1];
  return (quarter + (facing - low) / (high - low)) / 4;
}

double sphereBrightness(double u, double v) {
  // The corners of the box lie outside the sphere, where the root would be of a negative number.
  const double z = std::sqrt(std::max(0.0, 1 - u * u - v * v));
  return brightnessOf(u * kLightX + v * kLightY + z * kLightZ);
}

// Needs `across` within -1 to 1. The factor 0.96 keeps the brightest streak, near -0.55, at a
// brightness of about 0.9.
double cylinderBrightness(double across) {
  return brightnessOf(0.96 * (-0.55 * across + 0.835 * std::sqrt(1 - across * across)));
}

// A silhouette blown up like a cushion.
class Cushion {
 public:
  Cushion(const Canvas& shape, int depth)
      : box_(shape.bounds().grown(2)), heights_(box_.w * box_.h) {
    measureDistances(shape);
    // Without a given depth the curve runs up to the innermost pixel, so no flat top is left.
    const double radius = depth > 0 ? depth : std::ranges::max(heights_);
    for (double& height : heights_) {
      const double inward = std::min(height, radius);
      // A quarter circle, steep at the rim and level at the radius: with radius 4, a distance of 1
      // rises to 2.65 and a distance of 4 to 4.
      height = std::sqrt(inward * (2 * radius - inward));
    }
    for (int pass = 0; pass < 1 + radius / 2; ++pass) soften(shape);
  }

  // The surface normal comes from the height differences on both sides; a sign of -1 turns hills
  // into hollows.
  double brightness(int x, int y, int sign) const {
    const double dx = sign * (at(x - 1, y) - at(x + 1, y)) / 2;
    const double dy = sign * (at(x, y - 1) - at(x, y + 1)) / 2;
    return brightnessOf((dx * kLightX + dy * kLightY + kLightZ) / std::sqrt(dx * dx + dy * dy + 1));
  }

 private:
  int offset(int x, int y) const { return (y - box_.y) * box_.w + x - box_.x; }
  double at(int x, int y) const { return heights_[offset(x, y)]; }

  void measureDistances(const Canvas& shape) {
    std::vector<Point> inside;
    shape.forEach([&](int x, int y, uint8_t) {
      inside.push_back({x, y});
      // Wider than any distance to the edge can be, so the minimum below replaces it.
      heights_[offset(x, y)] = box_.w;
    });
    // One pass carries distances down and right, the other back up and left. Each relies on
    // neighbours already done, so the pixels must come row by row, and in reverse for the second
    // pass.
    for (const int d : {-1, 1}) {
      for (const auto [x, y] : inside) {
        heights_[offset(x, y)] =
            std::min({at(x, y), std::min(at(x + d, y), at(x, y + d)) + 1,
                      std::min(at(x - 1, y + d), at(x + 1, y + d)) + std::numbers::sqrt2});
      }
      std::ranges::reverse(inside);
    }
  }

  void soften(const Canvas& shape) {
    // Written to a copy, so that each average sees only heights of the previous pass. Pixels
    // outside stay at 0 and hold the rim down.
    std::vector<double> softer = heights_;
    shape.forEach([&](int x, int y, uint8_t) {
      softer[offset(x, y)] =
          (2 * at(x, y) + at(x - 1, y) + at(x + 1, y) + at(x, y - 1) + at(x, y + 1)) / 6;
    });
    heights_ = std::move(softer);
  }

  Box box_;
  std::vector<double> heights_;
};

// Needs a ramp of at least two colours, and uses neither light nor dither.
Canvas bevel(const Canvas& shape, std::span<const uint8_t> ramp, const Shading& shading) {
  const int depth = std::max(shading.depth, 1);
  const int sign = shading.sunken ? -1 : 1;
  const int lightest = static_cast<int>(ramp.size()) - 1;
  const int face = std::max(lightest - 1, 1);
  Canvas result;
  shape.forEach([&](int x, int y, uint8_t) {
    const auto distanceToEdge = [&](int dx, int dy) {
      int distance = 1;
      // Stops at depth + 1, which means that there is no edge within the depth.
      while (distance <= depth && shape.at(x + sign * dx * distance, y + sign * dy * distance))
        ++distance;
      return distance;
    };
    const int lit = std::min(distanceToEdge(0, -1), distanceToEdge(-1, 0));
    const int below = distanceToEdge(0, 1), beside = distanceToEdge(1, 0);
    const int shadowed = std::min(below, beside);
    int level = face;
    if (lit < shadowed) level = lightest;
    // With a ramp of four the face is 2, the lit edges 3, the lower edge 0 and the right edge 1.
    // Equal distances, as in the upper right corner, keep the face colour.
    if (shadowed < lit) level = below <= beside ? 0 : face - 1;
    result.set(x, y, ramp[level]);
  });
  return result;
}

// From 0 to 1, at (u, v), which run from -1 to 1 across the shape's box.
double brightnessAt(Relief relief, double u, double v) {
  switch (relief) {
    case Relief::kCylinderH:
      return cylinderBrightness(v);
    case Relief::kCylinderV:
      return cylinderBrightness(u);
    case Relief::kGlow:
      // Drops below 0 near the corners of the box, where bands() clamps it.
      return 1 - std::hypot(u, v);
    case Relief::kUp:
      return (1 - v) / 2;
    case Relief::kDown:
      return (1 + v) / 2;
    case Relief::kLeft:
      return (1 - u) / 2;
    case Relief::kRight:
      return (1 + u) / 2;
    default:
      // Bevels and pillows also end up here if the ramp has a single colour, which any brightness
      // then selects.
      return sphereBrightness(u, v);
  }
}

// Needs at least one colour. With five colours, brightness 0.5 and light 20, the level is 0.7 * 5
// = 3.5, which picks index 3; full dither moves a level by just under half a band either way.
template <typename Brightness>
Canvas bands(const Canvas& shape, std::span<const uint8_t> ramp, const Shading& shading,
             Brightness brightness) {
  const int count = static_cast<int>(ramp.size());
  Canvas result;
  shape.forEach([&](int x, int y, uint8_t) {
    const double level = (brightness(x, y) + shading.light / 100.0) * count +
                         (ditherThreshold(x, y) - 0.5) * shading.dither / 100;
    result.set(x, y, ramp[std::clamp(static_cast<int>(level), 0, count - 1)]);
  });
  return result;
}

}  // namespace

Canvas shade(const Canvas& shape, std::span<const uint8_t> ramp, const Shading& shading) {
  const int sign = shading.sunken ? -1 : 1;
  if (ramp.size() > 1 && shading.relief == Relief::kBevel) return bevel(shape, ramp, shading);
  if (ramp.size() > 1 && shading.relief == Relief::kPillow) {
    const Cushion cushion(shape, shading.depth);
    return bands(shape, ramp, shading,
                 [&](int x, int y) { return cushion.brightness(x, y, sign); });
  }
  const Box box = shape.bounds();
  return bands(shape, ramp, shading, [&](int x, int y) {
    // Measured at pixel centres: a box 4 wide gives -0.75, -0.25, 0.25 and 0.75, never quite -1 or
    // 1. Changing both signs moves the light to the opposite side.
    return brightnessAt(shading.relief, sign * ((2.0 * (x - box.x) + 1) / box.w - 1),
                        sign * ((2.0 * (y - box.y) + 1) / box.h - 1));
  });
}

// At 50 percent the eight lowest thresholds of the sixteen pass; 0 takes no pixel and 100 takes
// all.
bool inDitherPattern(int x, int y, int percent) { return ditherThreshold(x, y) * 100 < percent; }

}  // namespace content
