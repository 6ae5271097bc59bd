#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "applet/core/applet.h"

namespace route {

// Places are written screen:column,row.
struct SurveyReport {
  int footings = 0;
  bool reachedBoss = false;
  std::set<std::string> traps;        // He can neither go on nor die from there.
  std::set<std::string> leaks;        // From there he got out of the view, or stuck in a door.
  std::set<std::string> itemsMissed;  // Pick-ups that were never collected.
};

// Plays at random from every footing of the stage that it finds, with and without the support
// items, and with life and energy topped up. It leaves the game unfit for further play.
SurveyReport survey(APPLET& game, uint32_t seed);

// Where a point is, in world pixels from the start row.
std::string placeName(const GameState& game, int x, int y);

}  // namespace route
