/*
 * Collects the frame's nodes in one queue and goes through it twice, first for the screen target
 * and then for the overlay. setRender has to make both targets beforehand; until then
 * normal_update draws nothing. Drawing does not empty the queue, so clear has to be called before
 * the next frame is gathered.
 */
#include "handset/render_manager.h"

#include "applib/lib_display.h"
#include "handset/types.h"
#include "platform/engine/render_target.h"
#include "platform/engine/run_loop.h"

namespace tamo_lib {
namespace {

constexpr int kOverlaySize = kScreenSize * Lib_Render_Manager::kZoom;

std::shared_ptr<engine::RenderTarget> makeCentredTarget(int width, int height, float scale) {
  auto target = std::make_shared<engine::RenderTarget>(width, height);
  target->setPosition(Lib_Display::getInstance()->centre());
  target->setScale(scale);
  // Enlarged pixels keep hard edges instead of blending into each other.
  target->texture()->setFilter(engine::Filter::kNearest);
  return target;
}

}  // namespace

Lib_Render_Manager* Lib_Render_Manager::getInstance() {
  static auto* instance = new Lib_Render_Manager;  // Lives until the process ends.
  return instance;
}

void Lib_Render_Manager::setRender(engine::Size size) {
  // At 240 by 240 this target, shown at scale 3, covers 720 by 720, just as the overlay does.
  screenTexture =
      makeCentredTarget(static_cast<int>(size.width), static_cast<int>(size.height), kZoom);
  overlayTexture = makeCentredTarget(kOverlaySize, kOverlaySize, 1);
}

void Lib_Render_Manager::setObject(std::shared_ptr<engine::Node> object, Kind kind) {
  objects.push_back({std::move(object), kind});
}

void Lib_Render_Manager::normal_update() {
  if (!engine::isDrawing()) return;
  render(screenTexture.get(), clearColor, false);
  render(overlayTexture.get(), {}, true);
}

void Lib_Render_Manager::render(engine::RenderTarget* target, engine::Color background,
                                bool overlay) const {
  if (target == nullptr) return;
  target->beginWithClear(background);
  for (const auto& [object, kind] : objects) {
    // Queue order counts only within a target: a label lies above even a sprite that was queued
    // after it.
    const bool onOverlay = kind != kSprite && kind != kFill;
    if (onOverlay == overlay) object->draw();
  }
  target->end();
}

}  // namespace tamo_lib
