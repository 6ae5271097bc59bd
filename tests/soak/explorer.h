#pragma once

#include <array>
#include <set>
#include <vector>

#include "applet/core/game_state.h"
#include "soak/monkey.h"

namespace soak {

// Takes random play deep into a stage. It remembers the game whenever the hero stands somewhere
// new or has hurt a boss, and goes back to one of those moments when he dies or gets nowhere.
class Explorer {
 public:
  // Once a frame, in play.
  void step(APPLET& game, Monkey& monkey);
  int framesWithoutProgress() const { return framesWithoutProgress_; }

 private:
  using Place = std::array<int, 4>;

  std::set<Place> seen_;
  std::vector<GameState> trail_;
  int framesWithoutProgress_ = 0;
};

}  // namespace soak
