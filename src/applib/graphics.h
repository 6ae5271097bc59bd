#pragma once

#include <memory>

#include "applib/object_2d.h"

namespace tamo_lib {

/// One filled shape under a parent node, and helpers for shapes that nobody holds.
class Lib_Graphics : public Lib_2DObject {
 public:
  using Color = engine::Color;

  // These replace the object's shape. Rectangles are centred on their x and y.
  void setFillRect(engine::Node* parent, engine::Rect rect, int z, Color fill, bool visible);
  void DrawRect(engine::Node* parent, float centreX, float centreY, int z, float w, float h,
                Color fill, Color border, bool visible);
  /// A dot at an offset from the object's recorded position.
  void setCircle(engine::Node* parent, float offsetX, float offsetY, float radius, Color fill,
                 int z, bool visible);
  // These leave the earlier shape where it is.
  void setPoint(engine::Node* parent, float centreX, float centreY, float radius, Color fill, int z,
                bool visible);
  void setLine(engine::Node* parent, float x1, float y1, float x2, float y2, float radius,
               Color fill, int z, bool visible);
  void Destroy();

  /// A rectangle that hangs down from its top-left corner (x, y), under no parent.
  static std::shared_ptr<engine::Shape> setFillRectRender(engine::Rect rect, Color fill);
  static void drawFillRect(engine::Node* parent, engine::Rect rect, int z, Color fill);
  static void drawPoint(engine::Node* parent, float x, float y, float radius, Color fill,
                        bool fromTop, int z);

  // Shapes that last until drawClean(), which the frame loop runs at the start of each frame.
  static void drawFillRectClear(engine::Node* parent, float x, float y, float w, float h, int z,
                                Color fill, bool fromTop, int);
  static void drawLine(engine::Node* parent, float x1, float y1, float x2, float y2, float radius,
                       int z, Color fill, bool fromTop);
  static void drawClean();

  std::shared_ptr<engine::Shape> node;

 private:
  engine::Shape& newShape(engine::Node* parent, engine::Vec2 position, int z, bool visible);
};

}  // namespace tamo_lib
