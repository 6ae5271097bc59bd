#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "applet/core/applet.h"

namespace route {

// Places are written screen:column,row.
struct SurveyReport {
  int footings = 0;
  bool reachedBoss = false;
  std::vector<std::string> traps;        // He can neither go on nor die from there.
  std::vector<std::string> itemsMissed;  // Pick-ups that were never collected.
};

// Plays at random from every footing of the stage that it finds, with and without the support
// items, and with life and energy topped up. It leaves the game unfit for further play.
SurveyReport survey(APPLET& game, uint32_t seed);

// Where a point is, in world pixels from the start row.
std::string placeName(const GameState& game, int x, int y);

}  // namespace route
