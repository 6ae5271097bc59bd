#pragma once

#include <array>
#include <string>

#include "applet/core/game_state.h"

namespace soak {

// Notices a game that runs on but has shut the player out.
class LockWatch {
 public:
  // Once a frame. Throws when a state that should pass has lasted too long.
  void check(APPLET& game);

 private:
  SCENE_FUNC scene_ = nullptr;
  int framesInScene_ = 0;
  std::array<int, 5> framesInState_{};
};

}  // namespace soak
