// The chips at which a lift turns.
#pragma once

#include <array>
#include <cstdint>

#include "data/stages.h"

// For each track set, the corners clockwise from the top left.
inline constexpr std::array<std::array<uint8_t, 4>, 2> Rihuto_ChipType = {
    {{47, 49, 50, 52}, {15, 17, 19, 20}}};

// -1 for a stage without lifts.
constexpr int liftTrackSet(int stage) {
  return stage == Stage::kBlast ? 0 : stage == Stage::kFortress4 ? 1 : -1;
}
