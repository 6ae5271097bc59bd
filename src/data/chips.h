// Map units and the attributes that a chip can have.
#pragma once

#include <cstdint>

inline constexpr int kChipSize = 16;

// A block is one screen of chips, stored row by row.
inline constexpr int kBlockColumns = 16;
inline constexpr int kBlockRows = 15;
inline constexpr int kBlockChips = kBlockColumns * kBlockRows;
inline constexpr int kBlockWidth = kBlockColumns * kChipSize;
inline constexpr int kBlockHeight = kBlockRows * kChipSize;

// The view is one block; the screen leaves out this many pixels on either side of it.
inline constexpr int kViewMargin = 8;

// The row of screens that holds a y, rounding towards minus infinity.
constexpr int screenRowOf(int y) { return (y >= 0 ? y : y - (kBlockHeight - 1)) / kBlockHeight; }

// The block number and the order number of a grid cell without a screen.
inline constexpr int kNoBlock = 255;
inline constexpr int kNoOrder = 255;

namespace Chip {
enum Attribute : uint8_t {
  kEmpty = 0,
  kSolid = 1,
  kLadder = 2,
  kShutter = 3,
  kConveyorLeft = 4,
  kConveyorRight = 5,
  kIce = 6,
  kWaterTop = 7,  // bubbles burst in it
  kSolidUnderWater = 8,
  kDeepWater = 9,         // all that lies under the top row; entering it makes the splash
  kPlayerWall = 10,       // enemies and shots pass it
  kClosingShutter = 103,  // only while a door closes; never in a stage file
};
}  // namespace Chip
