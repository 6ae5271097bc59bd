#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "data/cut.h"

// The animation scripts and sprite sheets of the actors. The content compiler generates the tables
// from content/ and holds them to the counts given here.
namespace actor_data {

inline constexpr int kCharaCount = 121;
inline constexpr int kFirstSheet = 11;  // The image set (resource entry) of sheet 0.
inline constexpr int kSheetCount = 63;

inline constexpr std::array<int8_t, kCharaCount> kAnimationCounts = {
    14, 2, 3, 2,  1,  2,  1, 1, 2, 1, 2, 1, 2,  3, 4, 2, 3, 3,  7, 5, 2, 2, 2, 4, 3,
    1,  2, 2, 2,  1,  1,  1, 1, 4, 2, 2, 2, 1,  2, 4, 5, 7, 10, 7, 6, 5, 6, 5, 5, 5,
    2,  6, 2, 18, 18, 10, 2, 2, 1, 2, 1, 3, 1,  1, 1, 1, 2, 1,  2, 1, 1, 1, 1, 1, 1,
    1,  2, 2, 1,  2,  1,  1, 1, 1, 2, 1, 1, 1,  1, 2, 1, 2, 1,  1, 1, 1, 1, 2, 2, 2,
    4,  4, 2, 2,  8,  3,  2, 4, 4, 2, 3, 2, 12, 1, 1, 2, 3, 4,  7, 1, 9};

inline constexpr std::array<int8_t, kSheetCount> kCutCounts = {
    100, 7,  5,  4,  10, 2,  2, 12, 7, 8, 3,  6,  10, 11, 11, 8,  4,  18, 15, 4,  7,
    15,  5,  6,  4,  3,  5,  2, 2,  1, 3, 9,  9,  7,  3,  8,  28, 17, 8,  8,  11, 18,
    10,  12, 10, 20, 6,  23, 4, 36, 4, 5, 91, 11, 6,  15, 1,  1,  3,  15, 6,  15, 1};

inline constexpr std::array<int8_t, kSheetCount> kPatternCounts = {
    42, 7,  5, 4, 8, 2, 2, 10, 6, 8, 3,  5,  6, 5,  7, 8,  4,  11, 7, 2,  6,
    13, 6,  4, 2, 2, 5, 1, 1,  1, 2, 9,  6,  7, 3,  8, 17, 17, 8,  8, 11, 18,
    10, 12, 9, 9, 6, 6, 4, 37, 4, 5, 53, 11, 6, 15, 1, 1,  3,  14, 6, 15, 1};

// A script word of 0 or more begins a frame (steps - 1, event bits, pattern); these are the rest.
inline constexpr int16_t kJumpCode = -1;    // Followed by the word to go on at.
inline constexpr int16_t kRectCode = -2;    // Followed by the hit rectangle and the side.
inline constexpr int16_t kOffsetCode = -3;  // Followed by the hit rectangle's x and y offsets.
inline constexpr int16_t kEndCode = -4;

using Script = std::span<const int16_t>;

struct Sheet {
  std::span<const _C_CONV> cuts;
  std::span<const int8_t* const> patterns;  // Per pattern, its cut numbers in drawing order.
  std::span<const int8_t> patternSizes;     // Per pattern, how many cuts it has.
};

// By character, then by animation.
extern const std::array<std::span<const Script>, kCharaCount> kScripts;

// By image set - kFirstSheet.
extern const std::array<Sheet, kSheetCount> kSheets;

}  // namespace actor_data
