#pragma once

#include <memory>

#include "platform/engine/bitmap.h"
#include "platform/engine/geometry.h"
#include "platform/engine/texture.h"

namespace engine {

// The one thing the engine draws: an upright rectangle, of one colour or cut from a texture.
// Equal quads give equal pixels.
struct Quad {
  std::shared_ptr<const Texture> texture;  // Null: filled with the tint.
  uint64_t revision = 0;                   // Of the texture's bitmap.
  Area source;
  Area destination;
  bool reverseColumns = false;
  bool reverseRows = false;
  Pixel tint = kOpaqueWhite;

  // The part of the destination that can change.
  Area reach() const;
  // Whether nothing below shows anywhere in the area.
  bool hides(const Area& area) const;
  // Blends it over the target's pixels inside the clip.
  void drawInto(Bitmap& target, const Area& clip) const;
  bool operator==(const Quad&) const = default;
};

Pixel toPixel(Color color);
// Multiplies every channel by factor / 255.
Pixel faded(Pixel pixel, uint32_t factor);

}  // namespace engine
