#pragma once

#include <functional>

#include "desktop/headless_game.h"
#include "replay/script.h"

namespace replay {

// How long an `until` waits for its scene.
inline constexpr int kUntilLimit = 20000;

// Plays the script, calling `afterFrame` after each frame. Answers the `until` that was not met, or
// null when the script ran to its end. A game that has quit meets no more of them.
const Step* run(desktop::HeadlessGame& game, const Script& script,
                const std::function<void()>& afterFrame = {});

// The game as the last frame left it: one JSON object, without a line break.
std::string traceLine(const desktop::HeadlessGame& game);

}  // namespace replay
