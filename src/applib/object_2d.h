#pragma once

#include <memory>

#include "platform/engine/geometry.h"

namespace engine {
class Label;
class Node;
class RenderTarget;
class Shape;
class Sprite;
class Texture;
}  // namespace engine

namespace tamo_lib {

/// Where a wrapped engine node was put, in design pixels with y up.
struct Lib_2DObject {
  float x = 0, y = 0;
  float endX = 0, endY = 0;  // the second point of a line
  engine::Vec2 anchor = engine::kAnchorCentre;
  engine::Size size;
  int zOrder = 0;
  float scale = 1;
  engine::Color color;
};

/// Takes a node off its parent and forgets it.
template <typename NodeType>
void removeNode(std::shared_ptr<NodeType>& node) {
  if (node) node->removeFromParent();
  node.reset();
}

}  // namespace tamo_lib
