#pragma once

#include <cstdint>
#include <vector>

#include "applet/core/applet.h"
#include "desktop/keys.h"

namespace route {

// A player's fingers are no quicker than this.
inline constexpr int kFramesPerMove = 2;

struct Leg {
  bool arrived = false;  // Otherwise the moves lead to the furthest point reached.
  std::vector<desktop::Keys> moves;
};

// The hero takes keys, rather than being carried through a teleport or shown a boss.
bool isInPlay(const APPLET& game);

// Finds moves that take the hero to the end of the stage or, in the teleporter room, through the
// next teleporter or fight. No key may be held. It tries the moves on snapshots in a child process,
// so the game is untouched.
Leg findLeg(APPLET& game, uint32_t seed, bool verbose);

}  // namespace route
