// How the ending directs its actors.
#pragma once

namespace ending_hero {

enum Anim { kWalking, kStopping, kStanding, kHome };

// A work word: set when he is no longer needed.
inline constexpr int kLeaves = 0;

}  // namespace ending_hero

namespace ending_object {

// A work word: the Shape that is falling. From kLeaf on it is also the animation.
inline constexpr int kShape = 0;
enum Shape { kNotYet = -1, kLeaf, kToSnow, kSnow, kToPetal, kPetal, kToRain, kRain, kGone };

}  // namespace ending_object
