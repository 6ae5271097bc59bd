#include "applib/lib_display.h"

#include <cmath>

#include "platform/engine/run_loop.h"

namespace tamo_lib {

Lib_Display* Lib_Display::getInstance() {
  static Lib_Display instance;
  return &instance;
}

engine::Size Lib_Display::calcFitDesignResolutionSize(float width, float height, FitType type,
                                                      float scale) const {
  const engine::Size visible = engine::runLoop().visibleSize();
  const float w = width * scale;
  const float h = height * scale;
  // Without their signs, so on a screen smaller than the design the fit misses the screen's shape.
  const float dw = std::abs(std::trunc(visible.width) - std::trunc(width));
  const float dh = std::abs(std::trunc(visible.height) - std::trunc(height));
  if (dw == 0 && dh == 0) return {w, h};

  if (type == FIT_HEIGHT) {
    const float k = visible.height / h;
    return {w + dw / k - (dh / k) * (width / height), h};
  }
  const float k = visible.width / w;
  return {w, h + dh / k - (dw / k) * (height / width)};
}

}  // namespace tamo_lib
