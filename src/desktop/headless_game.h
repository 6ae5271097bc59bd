#pragma once

#include "desktop/keyboard.h"
#include "platform/engine/headless_host.h"

class APPLET;

namespace desktop {

// The real game from power-on, without a window, played with keys. One in a process.
class HeadlessGame {
 public:
  explicit HeadlessGame(const engine::HostOptions& options);

  // Runs frames with exactly these keys held. None runs in the background or after the end.
  void step(Keys keys = Key::kNone, int frames = 1);
  // How many have run.
  int frame() const { return frame_; }
  bool hasEnded() const;

  void enterBackground();
  void enterForeground() { host_.enterForeground(); }

  // Exists from the first frame on.
  APPLET& applet() const;
  engine::HeadlessHost& host() { return host_; }

 private:
  engine::HeadlessHost host_;
  Keyboard keyboard_;
  int frame_ = 0;
};

}  // namespace desktop
