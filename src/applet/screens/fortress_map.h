// What the castle intro shares with the fortress map that follows it.
#pragma once

#include "data/resources.h"

class APPLET;

// The frame of the map screen on which the castle takes the colours of the map.
inline constexpr int kMapColoursFrame = 51;

void drawCastle(APPLET& applet, int y, DibSlot colours);
