// The stages and the game modes.
#pragma once

#include <array>
#include <cstdint>

namespace Stage {
enum Number : int16_t {
  kMarine,
  kSky,
  kSwift,
  kLava,
  kFern,
  kSteel,
  kPrism,
  kBlast,
  kFortress1,  // the dragon
  kFortress2,  // the block pairs
  kFortress3,  // the tank
  kFortress4,  // the turrets
  kFortress5,  // the teleporter room
  kFortress6,  // the final boss
};
}  // namespace Stage

inline constexpr int kBossStageCount = 8;
inline constexpr int kStageCount = 14;

// The y of each stage's start row in its file. Spawn lists count y from the top of the grid;
// everything else counts it from the start row.
inline constexpr std::array<int16_t, kStageCount> ScrollOffY = {0,    0,    0, 0, 0,    0, 0,
                                                                3360, 1440, 0, 0, 1440, 0, 0};

namespace Mode {
enum Number : int8_t { kNormal, kHard, kBossRush };
}  // namespace Mode
