#pragma once

#include <cstdint>
#include <random>

#include "desktop/keys.h"

class APPLET;

namespace soak {

// Presses keys at random: in play mostly those that get the hero somewhere, in menus any.
class Monkey {
 public:
  explicit Monkey(uint32_t seed) : random_(seed) {}

  // The keys for the next frame. They never end the application.
  desktop::Keys keys(APPLET& game);
  // While set, he does not choose the pause menu's ways out of a stage.
  bool staysInStage = false;

  int below(int limit) { return static_cast<int>(random_() % limit); }
  bool oneIn(int chances) { return below(chances) == 0; }

 private:
  desktop::Keys playKeys();
  desktop::Keys menuKeys();

  std::mt19937 random_;
  desktop::Keys held_ = desktop::Key::kNone;
  desktop::Keys heading_ = desktop::Key::kRight;
  int framesLeft_ = 0;
};

}  // namespace soak
