#pragma once

#include "desktop/key_latch.h"
#include "desktop/keyboard.h"
#include "platform/engine/window_host.h"

namespace desktop {

// The window's keys, on their way to the pad.
class WindowKeys final : public engine::DesktopKeys {
 public:
  void keyDown(engine::DesktopKey key) override;
  void keyUp(engine::DesktopKey key) override;
  void releaseAll() override;
  void beforeFrame() override;

 private:
  KeyLatch latch_;
  Keyboard keyboard_;
};

}  // namespace desktop
