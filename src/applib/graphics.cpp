/*
 * Builds shapes and hangs them under a parent node, with three different lifetimes. Those made
 * through newShape are kept in the object's node until Destroy removes them. drawFillRect and
 * drawPoint leave their shape to the parent and keep no hold on it. drawFillRectClear and drawLine
 * also list theirs in frameShapes, and drawClean takes them all down together.
 */
#include "applib/graphics.h"

#include <array>
#include <vector>

#include "applib/lib_display.h"
#include "platform/engine/shape.h"

namespace tamo_lib {

using engine::Node;
using engine::Rect;
using engine::Shape;
using engine::Vec2;

namespace {

constexpr float kBorderRadius = 0.5F;

// One list for all Lib_Graphics objects, so drawClean removes the shapes of every one of them.
std::vector<std::shared_ptr<Shape>> frameShapes;

void showForOneFrame(Node* parent, std::shared_ptr<Shape> shape, int z) {
  parent->addChild(shape, z);
  frameShapes.push_back(std::move(shape));
}

// Heights count upwards in the engine. With a visible height of 720, 100 from the top becomes 620.
float upwardY(float y, bool fromTop) {
  return fromTop ? Lib_Display::getInstance()->visibleSize.height - y : y;
}

}  // namespace

Shape& Lib_Graphics::newShape(Node* parent, Vec2 position, int z, bool visible) {
  node = std::make_shared<Shape>();
  node->setPosition(position);
  node->setVisible(visible);
  parent->addChild(node, z);
  zOrder = z;
  return *node;
}

void Lib_Graphics::Destroy() { removeNode(node); }

// The rect's x and y are its centre, not a corner: the node stands there, and a 100 by 40 rect is
// drawn from -50, -20 around it.
void Lib_Graphics::setFillRect(Node* parent, Rect rect, int z, Color fill, bool visible) {
  Destroy();
  x = rect.x;
  y = rect.y;
  size = {rect.width, rect.height};
  color = fill;
  newShape(parent, {x, y}, z, visible)
      .addRect({-rect.width / 2, -rect.height / 2, rect.width, rect.height}, fill);
}

void Lib_Graphics::DrawRect(Node* parent, float centreX, float centreY, int z, float w, float h,
                            Color fill, Color border, bool visible) {
  setFillRect(parent, {centreX, centreY, w, h}, z, fill, visible);
  const std::array<Vec2, 4> corners = {
      {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}}};
  // Starting from the last corner makes the first segment the closing side, so four passes
  // complete the border.
  Vec2 from = corners.back();
  for (const Vec2 to : corners) {
    node->addSegment(from, to, kBorderRadius, border);
    from = to;
  }
}

void Lib_Graphics::setCircle(Node* parent, float offsetX, float offsetY, float radius, Color fill,
                             int z, bool visible) {
  Destroy();
  // The position is the x and y that an earlier call left in the object; the offsets only shift
  // the dot within the node.
  newShape(parent, {x, y}, z, visible).addDot({offsetX, offsetY}, radius, fill);
}

void Lib_Graphics::setPoint(Node* parent, float centreX, float centreY, float radius, Color fill,
                            int z, bool visible) {
  x = centreX;
  y = centreY;
  newShape(parent, {x, y}, z, visible).addDot({}, radius, fill);
}

void Lib_Graphics::setLine(Node* parent, float x1, float y1, float x2, float y2, float radius,
                           Color fill, int z, bool visible) {
  x = x1;
  y = y1;
  endX = x2;
  endY = y2;
  // The node stays at the parent's origin, so both ends are in the parent's coordinates.
  newShape(parent, {}, z, visible).addSegment({x1, y1}, {x2, y2}, radius, fill);
}

std::shared_ptr<Shape> Lib_Graphics::setFillRectRender(Rect rect, Color fill) {
  auto shape = std::make_shared<Shape>();
  // Here y is the top edge, unlike in setFillRect: y 100 with height 30 covers 70 to 100.
  shape->addRect({rect.x, rect.y - rect.height, rect.width, rect.height}, fill);
  return shape;
}

void Lib_Graphics::drawFillRect(Node* parent, Rect rect, int z, Color fill) {
  parent->addChild(setFillRectRender(rect, fill), z);
}

void Lib_Graphics::drawPoint(Node* parent, float x, float y, float radius, Color fill, bool fromTop,
                             int z) {
  auto shape = std::make_shared<Shape>();
  shape->addDot({x, upwardY(y, fromTop)}, radius, fill);
  parent->addChild(std::move(shape), z);
}

void Lib_Graphics::drawFillRectClear(Node* parent, float x, float y, float w, float h, int z,
                                     Color fill, bool fromTop, int) {
  showForOneFrame(parent, setFillRectRender({x, upwardY(y, fromTop), w, h}, fill), z);
}

void Lib_Graphics::drawLine(Node* parent, float x1, float y1, float x2, float y2, float radius,
                            int z, Color fill, bool fromTop) {
  // Lines measured from the top move right and down by half their radius: a radius of 2 shifts
  // both ends by 1.
  const float nudge = fromTop ? radius / 2 : 0;
  auto shape = std::make_shared<Shape>();
  shape->addSegment({x1 + nudge, upwardY(y1, fromTop) - nudge},
                    {x2 + nudge, upwardY(y2, fromTop) - nudge}, radius, fill);
  showForOneFrame(parent, std::move(shape), z);
}

// Has to run between frames, or the shapes of earlier frames stay on show and the list keeps
// growing.
void Lib_Graphics::drawClean() {
  for (auto& shape : frameShapes) removeNode(shape);
  frameShapes.clear();
}

}  // namespace tamo_lib
