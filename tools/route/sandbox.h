#pragma once

#include "applet/core/applet.h"
#include "desktop/keys.h"

namespace route {

// Play that can be rewound. The keys go where the pad would put them, because the pad itself is not
// part of a snapshot; a game that has been used like this is good for nothing else afterwards.
void rewind(APPLET& game, const GameState& snapshot, desktop::Keys held);
void playFrame(APPLET& game, desktop::Keys keys);

}  // namespace route
