#pragma once

#include <span>

#include "picture/canvas.h"

namespace content {

enum class Relief {
  kBevel,
  kSphere,
  kPillow,
  kCylinderH,
  kCylinderV,
  kGlow,
  kUp,
  kDown,
  kLeft,
  kRight
};

struct Shading {
  Relief relief = Relief::kBevel;
  int depth = 0;        // Of a bevel's or pillow's edge, in pixels; 0 for the usual.
  int light = 0;        // Percent of the ramp by which the bands move towards the light end.
  int dither = 0;       // Percent of each band that is dithered into its neighbours.
  bool sunken = false;  // Lit as a hollow.
};

// Colours a silhouette in bands of a ramp (dark to light), lit from the upper left.
Canvas shade(const Canvas& shape, std::span<const uint8_t> ramp, const Shading& shading);

// Whether a pixel belongs to the ordered pattern that covers `percent` of the plane.
bool inDitherPattern(int x, int y, int percent);

}  // namespace content
