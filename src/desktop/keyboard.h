#pragma once

#include "desktop/keys.h"
#include "desktop/menu_fingers.h"
#include "desktop/play_fingers.h"

namespace desktop {

// Puts fingers on the virtual pad, which stays the game's only input.
class Keyboard {
 public:
  // Before each frame: the coming pad update finds these keys held.
  void hold(VirtualPad& pad, Keys keys);
  // After the background has cancelled every touch.
  void liftAll();

 private:
  PlayFingers playFingers_;
  MenuFingers menuFingers_;
  PadMode mode_ = PAD_MODE_NONE;
  Keys held_ = Key::kNone;
  Keys used_ = Key::kNone;   // Have pressed a button since they went down.
  Keys spent_ = Key::kNone;  // Did so in an earlier pad mode, and now wait to be let go.
};

}  // namespace desktop
