/*
 * Keeps the tree of nodes, their update requests and immediate drawing. Parents own children
 * through shared pointers while children point back with a plain pointer, so each change to the
 * tree has to keep both sides in step. The run loop's update list also holds plain pointers, which
 * the destructor clears.
 */
#include "platform/engine/node.h"

#include <algorithm>
#include <utility>

#include "platform/engine/painter.h"
#include "platform/engine/render_target.h"
#include "platform/engine/run_loop.h"

namespace engine {

Node::~Node() {
  // A child may outlive its parent when others share it, and must not keep a dangling pointer.
  for (const auto& child : children_) child->parent_ = nullptr;
  // Only emptied: the run loop may be walking this list.
  if (scheduled_) std::ranges::replace(runLoop().scheduled_, this, nullptr);
}

void Node::addChild(std::shared_ptr<Node> child, int z) {
  if (!child) return;
  child->removeFromParent();
  child->parent_ = this;
  child->z_ = z;
  // Finds the place after all equal values: a new 1 among 0, 1, 1, 3 goes just before the 3.
  const auto place = std::ranges::upper_bound(children_, z, {}, &Node::z_);
  children_.insert(place, std::move(child));
}

void Node::removeFromParent() {
  if (!parent_) return;
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  const auto entry = std::ranges::find(siblings, this, &std::shared_ptr<Node>::get);
  // Holds the node through the erase. If this was the last owner, the node dies as the function
  // returns.
  const std::shared_ptr<Node> self = std::move(*entry);
  siblings.erase(entry);
}

void Node::scheduleUpdate() {
  if (!std::exchange(scheduled_, true)) runLoop().scheduled_.push_back(this);
}

void Node::draw() const {
  RenderTarget* target = RenderTarget::current();
  if (!target || !isDrawing()) return;
  // Kept between calls to reuse its memory. It is emptied after drawing, which also lets go of the
  // textures.
  static std::vector<Quad> quads;
  Painter(quads).visit(*this);
  Bitmap& bitmap = target->texture()->bitmap();
  for (const Quad& quad : quads) quad.drawInto(bitmap, bitmap.bounds());
  quads.clear();
}

Rect Node::anchoredBox() const {
  const Size size = contentSize();
  return {-anchor_.x * size.width, -anchor_.y * size.height, size.width, size.height};
}

}  // namespace engine
