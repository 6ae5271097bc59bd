#pragma once

#include <memory>
#include <vector>

#include "platform/engine/quad.h"

namespace engine {

class Node;

// Turns a tree of nodes into quads, back to front.
class Painter {
 public:
  // Point (x, y) lands on column origin.x + x * scale.x of row origin.y + y * scale.y.
  explicit Painter(std::vector<Quad>& quads, Vec2 origin = {}, Vec2 scale = {1, 1})
      : quads_(quads), origin_(origin), scale_(scale) {}

  void visit(const Node& node);

  void fill(Rect box, Color color);
  // The source's first row goes to the top of the box. A negative width or height of the box
  // mirrors the picture.
  void picture(std::shared_ptr<const Texture> texture, Rect source, Rect box, Color tint = kWhite);

 private:
  Area place(Rect box) const;

  std::vector<Quad>& quads_;
  Vec2 origin_;
  Vec2 scale_;
};

// The same box, entered from its other side.
inline Rect mirroredLeftRight(Rect box) {
  return {box.x + box.width, box.y, -box.width, box.height};
}
inline Rect mirroredUpDown(Rect box) { return {box.x, box.y + box.height, box.width, -box.height}; }

}  // namespace engine
