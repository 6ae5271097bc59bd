#pragma once

#include "platform/engine/geometry.h"

namespace tamo_lib {

/// The sizes of the device's display.
class Lib_Display {
 public:
  /// Which side of the design size a fit keeps.
  enum FitType { FIT_WIDTH, FIT_HEIGHT };

  static Lib_Display* getInstance();

  /// Stretches a design size along its other side towards the shape of the engine's visible area.
  engine::Size calcFitDesignResolutionSize(float width, float height, FitType type,
                                           float scale) const;

  engine::Vec2 centre() const { return {visibleSize.width * 0.5F, visibleSize.height * 0.5F}; }

  engine::Size screenSize;     // in device pixels
  engine::Size visibleSize;    // in design pixels
  engine::Vec2 visibleOrigin;  // in design pixels
};

}  // namespace tamo_lib
