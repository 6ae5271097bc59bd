#include "actors/core/trigonometry.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr int kEighthTurn = kQuarterTurn / 2;
constexpr int kFullSine = 4096;
constexpr int kSlopeSteps = 512;
constexpr double kUnitsPerRadian = kHalfTurn / std::numbers::pi;

template <int kSize>
std::array<int16_t, kSize> tabulate(double (*function)(double)) {
  std::array<int16_t, kSize> table{};
  for (int i = 0; i < kSize; ++i) table[i] = static_cast<int16_t>(std::lround(function(i)));
  return table;
}

const auto SinTbl = tabulate<kQuarterTurn>(
    [](double angle) { return kFullSine * std::sin(angle / kUnitsPerRadian); });

const auto ATanTbl = tabulate<kSlopeSteps>(
    [](double slope) { return std::atan(slope / kSlopeSteps) * kUnitsPerRadian; });

// The first octant: 0 <= y < x.
int ATan2(int64_t x, int64_t y) { return ATanTbl[y * kSlopeSteps / x]; }

// The first quadrant.
int ATan1(int x, int y) {
  if (x == y) return kEighthTurn;
  return y > x ? kQuarterTurn - ATan2(y, x) : ATan2(x, y);
}

// The lower half of the plane: y >= 0.
int ATan0(int x, int y) { return x < 0 ? ATan1(y, -x) + kQuarterTurn : ATan1(x, y); }

}  // namespace

int Sin(int angle) {
  const int step = angle & (kQuarterTurn - 1);
  const int size = SinTbl[angle & kQuarterTurn ? kQuarterTurn - 1 - step : step];
  return angle & kHalfTurn ? -size : size;
}

int Cos(int angle) { return Sin((angle & (kFullTurn - 1)) + kQuarterTurn); }

int ASin1(int value) {
  int angle = kQuarterTurn;
  while (Sin(angle) > (value & (kFullSine - 1))) ++angle;
  return angle;
}

int ASin2(int value) {
  int angle = 0;
  while (Sin(angle) < (value & (kFullSine - 1))) ++angle;
  return angle;
}

int ATan(int dy, int dx) {
  if (dx == 0 && dy == 0) return 0;
  return dy < 0 ? ATan0(-dx, -dy) + kHalfTurn : ATan0(dx, dy);
}
