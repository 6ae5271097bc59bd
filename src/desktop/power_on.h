#pragma once

#include "desktop/keyboard.h"
#include "platform/engine/host.h"

namespace desktop {

// Starts the game on a host. The game is a process-wide thing: this works once in a process.
void powerOn(engine::Host& host);

// The library prints as it loads the pad, which on a phone goes nowhere. This sends it there too.
void discardStandardOutput();

// Holds the keys on the running game's pad. Before the first frame there is none to hold them on.
void holdKeys(Keyboard& keyboard, Keys keys);

}  // namespace desktop
