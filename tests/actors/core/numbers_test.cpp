/*
 * Tests the arithmetic helpers by themselves, without starting the game: random numbers,
 * whole-number trigonometry, division and sorting. Angles run to 4096 units a turn and sines are
 * scaled so that 4096 stands for 1. Expected values are either written out or worked out with the
 * standard library.
 */
#include "actors/core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <sstream>

#include "actors/core/random.h"
#include "actors/core/trigonometry.h"

namespace {

TEST(Random, IsTheStandardTwisterSeededFrom4357) {
  std::stringstream words;
  uint32_t s = 4357;
  // Each state word joins the high halves of two successive steps of a simple generator. For the
  // first, 4357 has a high half of 0 and the next value is 300933634, whose high half is 4591, so
  // the word is 4591.
  for (size_t i = 0; i < std::mt19937::state_size; ++i) {
    const uint32_t next = 69069 * s + 1;
    words << ((s & 0xFFFF0000) | (next >> 16)) << ' ';
    s = 69069 * next + 1;
  }
  words << std::mt19937::state_size;  // Some libraries also read how many words are used up.
  std::mt19937 standard;
  words >> standard;

  Random random;
  // The state has 624 words, so 2000 draws renew it several times.
  for (int draw = 0; draw < 2000; ++draw) ASSERT_EQ(random.randMT(), standard()) << draw;
}

TEST(Trigonometry, SineMirrorsAQuarterWave) {
  // The second quarter reads the first backwards from 2047: 2046 gives the sine of 1, which is 6,
  // and 1024 that of 1023. The second half changes the sign, and angles outside a turn wrap.
  const std::pair<int, int> cases[] = {{0, 0},       {1, 6},        {2, 13},   {512, 2896},
                                       {1023, 4096}, {1024, 4096},  {2046, 6}, {2047, 0},
                                       {2049, -6},   {3072, -4096}, {4097, 6}, {-1024, -4096}};
  for (const auto& [angle, sine] : cases) {
    EXPECT_EQ(Sin(angle), sine) << angle;
    EXPECT_EQ(Cos(angle - 1024), sine) << angle;
  }
}

TEST(Trigonometry, ArcTangentIsWithinTwoUnitsAllRound) {
  EXPECT_EQ(ATan(0, 0), 0);
  EXPECT_EQ(ATan(3, 4), 419);
  EXPECT_EQ(ATan(-5, -5), 2560);
  // Just below a full turn the result rounds to 4096 and is not brought back to 0.
  EXPECT_EQ(ATan(-1, 1000), 4096);
  for (int angle = 0; angle < kFullTurn; angle += 7) {
    const double radians = angle * std::numbers::pi / kHalfTurn;
    const int radius = 10'000'000;  // Its product with the table's size overflows 32 bits.
    ASSERT_NEAR(
        ATan(std::lround(radius * std::sin(radians)), std::lround(radius * std::cos(radians))),
        angle, 2);
  }
}

TEST(Trigonometry, InverseSinesFindTheFirstAngleThatReachesTheValue) {
  EXPECT_EQ(ASin2(2896), 512);
  EXPECT_EQ(ASin2(2897), 513);
  // The falling side mirrors the rising one: 2047 - 512 = 1535.
  EXPECT_EQ(ASin1(2896), 1535);
  EXPECT_EQ(ASin1(4096), 2047);  // Wraps round to 0.
}

TEST(Numbers, DivisionRoundsUpAndBytesSortWithTheirSign) {
  EXPECT_EQ(DivPlus(8, 4), 2);
  EXPECT_EQ(DivPlus(9, 4), 3);
  // Read as unsigned, -1 would be 255 and sort last; the pair also checks equal values.
  std::array<signed char, 4> bytes = {3, -1, 2, -1};
  BubbleSort(bytes.data(), bytes.size());
  EXPECT_EQ(bytes, (std::array<signed char, 4>{-1, -1, 2, 3}));
}

}  // namespace
