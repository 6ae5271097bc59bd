#pragma once

#include <memory>
#include <vector>

#include "applib/object_2d.h"

namespace tamo_lib {

/// The handset screen: a queue of this frame's drawings and the two targets they end up in.
/// Pictures and fills go to the screen target, which is shown enlarged. Text goes to the overlay,
/// which lies above it at full resolution.
class Lib_Render_Manager {
 public:
  /// Design pixels to a handset pixel.
  static constexpr int kZoom = 3;

  enum Kind { kSprite, kFill, kLabel, kClippedLabel, kOverlaySprite };
  struct _RENDER_OBJECT {
    std::shared_ptr<engine::Node> object;
    Kind kind;
  };

  static Lib_Render_Manager* getInstance();

  /// Makes the two targets, centred on the visible area. To be called once.
  void setRender(engine::Size size);
  void setObject(std::shared_ptr<engine::Node> object, Kind kind);
  /// Empties the queue.
  void clear() { objects.clear(); }
  /// Draws the queue into the targets.
  void normal_update();

  std::vector<_RENDER_OBJECT> objects;
  std::shared_ptr<engine::RenderTarget> screenTexture;
  std::shared_ptr<engine::RenderTarget> overlayTexture;
  engine::Color clearColor;

 private:
  void render(engine::RenderTarget* target, engine::Color background, bool overlay) const;
};

}  // namespace tamo_lib
