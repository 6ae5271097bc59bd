/*
 * Lists the places where the hero restarts in each stage, with the number of them that NORMAL and
 * the other modes use. kSavePoints is indexed by stage number and holds spans onto the arrays
 * above it, so a point added to an array shows through its span at once. The counts are written
 * out by hand, and two compile-time checks hold them against the arrays. A point added, dropped or
 * given another inHard therefore needs its count changed too, or the build stops.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

/// Where the hero restarts once the view has reached a screen.
struct SavePoint {
  // Screens are 256 pixels wide and 240 high, so y 352 lies in row 1 and y -48 in row -1, just
  // above the start row.
  int16_t column, row;  ///< The screen, its row counted from the start row.
  // In column 4, x is 4 * 256 + 127 = 1151, the middle of the screen.
  int16_t x, y;         ///< World pixels; y is the feet.
  // For the second point of stage 0 the view goes by 1151 while the hero stands at 1151 - 80 =
  // 1071, still inside column 4, which begins at 1024.
  int16_t correction;   ///< Pixels added to x for the hero, but not for the view.
  // The first point of every stage has this set, so there is a start in each mode.
  bool inHard;          ///< NORMAL uses every point, the other modes only these.
};

namespace save_points {

inline constexpr SavePoint kStage0[] = {
    {0, 0, 127, 112, 0, true},   {4, 1, 1151, 352, -80, false}, {4, 2, 1151, 528, 0, false},
    {4, 4, 1151, 1152, 0, true}, {9, 4, 2431, 1152, 0, false},  {16, 4, 4223, 1088, 0, true},
};
inline constexpr SavePoint kStage1[] = {
    {0, 0, 127, 128, 0, true},
    {9, 1, 2431, 432, 0, false},
    {9, 2, 2431, 608, 0, true},
    {18, 2, 4735, 608, 0, true},
};
inline constexpr SavePoint kStage2[] = {
    {0, 0, 127, 160, 0, true},    {0, 1, 127, 336, 48, false},  {0, 2, 127, 544, -80, false},
    {0, 7, 127, 1872, -64, true}, {4, 7, 1151, 1808, 0, false}, {4, 15, 1151, 3792, -64, false},
    {7, 15, 1919, 3728, 0, true},
};
inline constexpr SavePoint kStage3[] = {
    {0, 0, 127, 176, 0, true},    {7, 1, 1919, 400, 80, false}, {7, 2, 1919, 672, 0, true},
    {12, 2, 3199, 608, 0, false}, {17, 2, 4479, 672, 0, false}, {18, 4, 4735, 1120, 0, true},
};
// The route climbs from row 2 back to row 0 in column 7 and later descends again, so the points
// cannot be sorted by row.
inline constexpr SavePoint kStage4[] = {
    {0, 0, 127, 192, 0, true},      {4, 1, 1151, 432, 80, false},   {4, 2, 1151, 576, -80, false},
    {5, 2, 1407, 640, -112, false}, {6, 2, 1663, 672, -112, false}, {7, 2, 1919, 576, 0, false},
    {7, 0, 1919, 192, -48, true},   {11, 0, 2943, 64, 0, false},    {11, 2, 2943, 544, -80, false},
    {11, 3, 2943, 784, 64, false},  {11, 4, 2943, 1152, 0, false},  {14, 4, 3711, 1088, 0, true},
};
inline constexpr SavePoint kStage5[] = {
    {0, 0, 127, 176, 0, true},  {7, 0, 1919, 176, 0, false},  {9, 1, 2431, 384, 0, false},
    {9, 2, 2431, 656, 0, true}, {13, 2, 3455, 624, 0, false}, {18, 2, 4735, 608, 0, true},
};
inline constexpr SavePoint kStage6[] = {
    {0, 0, 127, 160, 0, true},     {6, 1, 1663, 400, 48, false},   {6, 2, 1663, 624, -96, true},
    {6, 3, 1663, 800, 0, false},   {6, 4, 1663, 1072, 0, false},   {6, 5, 1663, 1408, -96, false},
    {6, 6, 1663, 1536, 48, false}, {6, 7, 1663, 1888, -96, false}, {11, 7, 2943, 1808, 0, true},
};
// ScrollOffY puts this stage's start row at 3360, which is 14 rows down, so row -14 is the top of
// the grid and y -3184 is 176 pixels below its edge.
inline constexpr SavePoint kStage7[] = {
    {0, 0, 127, 192, 0, true},      {0, -1, 127, -48, -64, false},  {0, -2, 127, -304, -48, false},
    {1, -3, 383, -528, 0, false},   {1, -4, 383, -768, 0, false},   {1, -5, 383, -1008, 0, false},
    {1, -6, 383, -1248, 0, false},  {2, -9, 639, -1968, -80, true}, {2, -14, 639, -3184, 0, false},
    {4, -14, 1151, -3232, 0, true},
};
inline constexpr SavePoint kStage8[] = {
    {0, 0, 127, 192, 0, true},
    {8, -1, 2175, -48, 0, false},
    {8, -3, 2175, -528, 32, false},
    {9, -6, 2431, -1248, 0, true},
};
inline constexpr SavePoint kStage9[] = {
    {0, 0, 127, 80, 0, true},       {5, 0, 1407, 32, 64, false},    {5, 4, 1407, 1120, 0, true},
    {8, 4, 2175, 1152, -16, false}, {10, 5, 2687, 1248, 16, false}, {10, 6, 2687, 1536, -48, false},
};
inline constexpr SavePoint kStage10[] = {
    {0, 0, 127, 160, 0, true},    {0, 2, 127, 528, 0, false},   {0, 3, 127, 880, -32, false},
    {4, 3, 1151, 848, 0, true},   {4, 7, 1151, 1792, 0, false}, {4, 8, 1151, 2112, 0, false},
    {6, 8, 1663, 2112, 0, false},
};
// Row -1 occurs in column 0 on the way up and again in column 1 after row -6, so a row alone does
// not identify a point.
inline constexpr SavePoint kStage11[] = {
    {0, 0, 127, 192, 0, true},     {0, -1, 127, -80, 0, false},     {0, -2, 127, -352, 0, false},
    {0, -4, 127, -768, 0, false},  {0, -5, 127, -1008, -48, false}, {1, -6, 383, -1248, 0, true},
    {1, -1, 383, -48, -80, false}, {4, -1, 1151, -48, 0, false},
};
inline constexpr SavePoint kStage12[] = {
    {0, 0, 127, 160, 0, true},
    {0, 2, 127, 640, 0, true},
};
inline constexpr SavePoint kStage13[] = {
    {0, 0, 127, 160, 0, true},
    {6, 3, 1407, 912, 64, true},
};

}  // namespace save_points

/// Each stage's points in the order they are passed; the first is the stage's start.
inline constexpr std::array<std::span<const SavePoint>, 14> kSavePoints = {
    save_points::kStage0,  save_points::kStage1,  save_points::kStage2,  save_points::kStage3,
    save_points::kStage4,  save_points::kStage5,  save_points::kStage6,  save_points::kStage7,
    save_points::kStage8,  save_points::kStage9,  save_points::kStage10, save_points::kStage11,
    save_points::kStage12, save_points::kStage13,
};

/// How many points each stage has, and how many of them count outside NORMAL.
inline constexpr std::array<int16_t, 14> SavePointNum = {6,  4, 7, 6, 12, 6, 9,
                                                         10, 4, 6, 7, 8,  2, 2};
inline constexpr std::array<int16_t, 14> SavePointNumHard = {3, 3, 3, 3, 3, 3, 3,
                                                             3, 2, 2, 2, 2, 2, 2};

// A stage left out of one table would count as 0 there and fail the comparison.
static_assert(std::ranges::equal(kSavePoints, SavePointNum, {}, std::ranges::ssize));
// Only the number of flags is compared, so moving a flag to another point of the same stage
// passes.
static_assert(std::ranges::equal(kSavePoints, SavePointNumHard, {}, [](auto points) {
  return std::ranges::count(points, true, &SavePoint::inHard);
}));
