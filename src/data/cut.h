#pragma once

#include <cstdint>

// A sprite cut: a rectangle of a picture and the point of it that lands on the drawing position.
struct _C_CONV {
  int16_t sx, sy, w, h;
  int16_t hx, hy;  // The hotspot, from the cut's top-left corner.
  int16_t slot;    // The picture slot; a mirrored drawing uses the next one.
  int16_t entry;   // The resource entry of the picture.
};
