#pragma once

#include <memory>
#include <vector>

#include "platform/engine/geometry.h"

namespace engine {

class Painter;

// One element of the picture on screen; a plain Node serves as a scene, a layer or a group. A
// parent shares the ownership of its children. A node that is only ever drawn with draw() needs no
// parent and may live by value.
class Node {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // Children show above their parent, in ascending z and then in the order they were added.
  void addChild(std::shared_ptr<Node> child, int z = 0);
  void removeFromParent();
  Node* parent() const { return parent_; }
  const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
  int z() const { return z_; }

  void setPosition(Vec2 position) { position_ = position; }
  Vec2 position() const { return position_; }
  // The point of the content that lies on the position, as a fraction of the content's size.
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  Vec2 anchor() const { return anchor_; }
  // Scales about the position. A negative factor mirrors.
  void setScale(float x, float y) { scale_ = {x, y}; }
  void setScale(float factor) { scale_ = {factor, factor}; }
  Vec2 scale() const { return scale_; }
  void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }
  virtual Size contentSize() const { return {}; }

  // From now on update() runs once a frame, shown or hidden, in the order of these calls.
  void scheduleUpdate();
  virtual void update(float /*seconds*/) {}

  // Draws the node and its children at once into the render target that is being drawn.
  void draw() const;

 protected:
  // Paints the node's own content, with the origin at the node's position.
  virtual void paint(Painter& /*painter*/) const {}
  // Where content of the node's size lies around the origin.
  Rect anchoredBox() const;

 private:
  friend class Painter;

  Node* parent_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;
  Vec2 position_;
  Vec2 anchor_ = kAnchorCentre;
  Vec2 scale_{1, 1};
  int z_ = 0;
  bool visible_ = true;
  bool scheduled_ = false;
};

}  // namespace engine
