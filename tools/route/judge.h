// What the search knows about playing well.
#pragma once

#include <vector>

#include "applet/core/applet.h"

namespace route {

bool inFight(const APPLET& game);
// The hero is dead or dying.
bool isLost(const APPLET& game);
// He stands, rides or climbs.
bool hasFooting(const APPLET& game);
// A flip, a gate, a door or a refill has the controls.
bool isInTransit(const APPLET& game);

// All in the unit of the distance map: a pixel of running.
// What has been achieved against the boss.
int bossProgress(const APPLET& game);
// What the last frame achieved that leaves no trace, such as blows to things that bar the way.
int frameGains(const APPLET& game);
// Life, weapon energy, and shots that are about to land.
int assets(const APPLET& game);

// The weapons worth holding here, the likeliest first. Items count only when `desperate`.
std::vector<int> usefulWeapons(const APPLET& game, bool desperate);

}  // namespace route
