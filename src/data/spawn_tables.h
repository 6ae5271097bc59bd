// What the kind byte of a stage's spawn list stands for.
#pragma once

#include <array>
#include <cstdint>

// The character of an enemy or generator list.
inline constexpr std::array<uint8_t, 38> EnemyCharaTbl = {
    1,  2,  3,  4,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
    23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 6,  7};

// The item type of an item list.
inline constexpr std::array<uint8_t, 6> ItemDataTbl = {0, 1, 2, 3, 4, 5};
