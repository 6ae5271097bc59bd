// Ways to places that random keys would take too long to reach.
#pragma once

class APPLET;

namespace soak {

// As if the stage had been cleared, with the weapon that comes with it.
void grantStage(APPLET& game, int stage);
// From READY on: starts the stage again as if the hero had reached this save point.
void restartAt(APPLET& game, int savePoint);
// Fills the gauges of a hero who is still alive.
void refresh(APPLET& game);

}  // namespace soak
