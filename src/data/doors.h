// Where each stage has its boss doors, and the chips they are made of.
#pragma once

#include <array>
#include <cstdint>

#include "data/stages.h"

// The rows of StageDoorDataTbl: two order numbers, then chip numbers.
namespace DoorRow {
enum Number {
  kFirstScreen,
  kSecondScreen,
  kFirstClosed,
  kFirstOpenLower,
  kFirstOpenTop,
  kSecondClosed,
  kSecondOpenTop,
  kSecondOpenLower,
  kOpenBehindA,  // the open chips that a closing door looks for
  kOpenBehindB,
  kClosedBehind,  // the chip that it puts in their place
  kCount,
};
}  // namespace DoorRow

inline constexpr int kDoorHeight = 4;  // chips

// One column for each stage; 255 is none.
// clang-format off
inline constexpr std::array<std::array<int32_t, kStageCount>, DoorRow::kCount> StageDoorDataTbl = {{
    {19, 19, 21, 21, 21, 19, 17, 17, 255, 255, 255, 255, 255, 255},
    {20, 20, 22, 22, 22, 20, 18, 18, 255, 255, 255, 255, 255, 255},
    {29, 23, 39, 20, 34, 17, 30, 21, 255, 255,  34,  25, 255,  69},
    {30,  0,  3,  9,  9,  0,  1,  4, 255, 255,   0,  11, 255,   3},
    {26,  0, 15,  9,  7,  0,  4,  4, 255, 255,   0,   9, 255,  14},
    {29, 23, 39, 20, 34, 17, 30, 21, 255, 255, 255, 255, 255, 255},
    {26,  0, 15,  9,  7, 26,  4,  8, 255, 255, 255, 255, 255, 255},
    {30,  0,  3, 14,  9, 25,  1,  4, 255, 255, 255, 255, 255, 255},
    {26,  0, 15,  9,  7, 26,  4,  8, 255, 255, 255,   0, 255, 255},
    {30,  0,  3, 14,  9, 25,  1,  4, 255, 255, 255,   0, 255, 255},
    {29, 23, 39, 20, 34, 17, 30, 21, 255, 255, 255,  25, 255, 255},
}};
// clang-format on

// The order number of the screen with a fortress stage's only door, or -1.
constexpr int fortressDoorScreen(int stage) {
  switch (stage) {
    case Stage::kFortress3:
      return 14;
    case Stage::kFortress4:
      return 15;
    case Stage::kFortress6:
      return 8;
    default:
      return -1;
  }
}

// The lava stage's door is three different chips: these offsets from its door chip, top down.
inline constexpr std::array<int, kDoorHeight> kLavaDoorOffsets = {0, 0, 1, 2};

struct WarpPadPosition {
  int16_t x, y;
};

// The eight pads of the teleporter room.
inline constexpr std::array<WarpPadPosition, kBossStageCount> sWarpInitPos = {
    {{24, 48}, {24, 112}, {24, 176}, {104, 176}, {136, 176}, {216, 176}, {216, 112}, {216, 48}}};
