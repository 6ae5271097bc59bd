// How the opening and the title screen direct the hero on the tower.
#pragma once

namespace title_hero {

enum Anim { kStanding, kWindingUp, kLeaving };

// A work word: while it is set, being above the screen does not mean that he has left.
inline constexpr int kWaitsOffScreen = 2;

}  // namespace title_hero
