/*
 * Flattens a node tree into a list of quads whose order is the drawing order. Each visit builds an
 * inner painter with the node's position and scale folded in, lets the node paint with it, then
 * takes the children through the same painter. Coordinates stay fractional until place snaps them
 * to whole pixels.
 */
#include "platform/engine/painter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/node.h"

namespace engine {
namespace {

// Far outside every bitmap, and far from overflowing.
constexpr float kFarAway = 1 << 20;

int snap(float value) {
  // Limited before the cast, as converting a float beyond the range of int is undefined. Halves go
  // up on both sides of zero: 2.5 gives 3 and -2.5 gives -2.
  return static_cast<int>(std::floor(std::fmin(std::fmax(value, -kFarAway), kFarAway) + 0.5F));
}

// Corner and size are rounded separately, so a picture between two pixels is never stretched.
Area snap(Rect rect) {
  // A negative width or height covers the same pixels as a positive one. A box at 10.4 that is 5.2
  // wide covers columns 10 to 15; rounding its right edge of 15.6 would make it 6 wide.
  const int left = snap(std::min(rect.x, rect.x + rect.width));
  const int first = snap(std::min(rect.y, rect.y + rect.height));
  return {left, first, left + snap(std::abs(rect.width)), first + snap(std::abs(rect.height))};
}

}  // namespace

void Painter::visit(const Node& node) {
  // A hidden node takes its whole subtree with it.
  if (!node.isVisible()) return;
  const Vec2 at = node.position();
  // With an origin of 100 and a scale of 2, a child at 10 with scale 0.5 gets origin 120 and scale
  // 1.
  Painter inner(quads_, {origin_.x + at.x * scale_.x, origin_.y + at.y * scale_.y},
                {scale_.x * node.scale().x, scale_.y * node.scale().y});
  node.paint(inner);
  for (const auto& child : node.children()) inner.visit(*child);
}

void Painter::fill(Rect box, Color color) {
  quads_.push_back({nullptr, 0, {}, place(box), false, false, toPixel(color)});
}

void Painter::picture(std::shared_ptr<const Texture> texture, Rect source, Rect box, Color tint) {
  if (!texture || source.width <= 0 || source.height <= 0) return;
  // Read before the texture is moved into the quad.
  const uint64_t revision = texture->bitmap().revision();
  quads_.push_back({std::move(texture), revision, snap(source), place(box),
                    box.width * scale_.x<0, box.height * scale_.y> 0,
                    tint == kWhite ? kOpaqueWhite : toPixel(tint)});
}

Area Painter::place(Rect box) const {
  return snap(Rect{origin_.x + box.x * scale_.x, origin_.y + box.y * scale_.y, box.width * scale_.x,
                   box.height * scale_.y});
}

}  // namespace engine
