#pragma once

#include <vector>

#include "platform/engine/node.h"

namespace engine {

// Filled figures, placed relative to the node's position and drawn in the order they were added.
class Shape : public Node {
 public:
  // A negative width or height extends to the left or downwards.
  void addRect(Rect rect, Color color);
  void addDot(Vec2 centre, float radius, Color color) { addSegment(centre, centre, radius, color); }
  void addSegment(Vec2 from, Vec2 to, float radius, Color color);
  void clear() { fills_.clear(); }

 private:
  struct Fill {
    Rect rect;
    Color color;
  };

  void paint(Painter& painter) const override;

  std::vector<Fill> fills_;
};

}  // namespace engine
