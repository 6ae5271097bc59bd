#include "fixture/game_test.h"

using PlayTest = GameTest;
TEST_F(PlayTest, TheHeroBeamsInAndRuns) {
  start(TestStage().corridor(3));
  EXPECT_EQ(hero().pixelX(), 127);
  step(Key::kRight, 10);
  EXPECT_EQ(hero().pixelX(), 127 + 1 + 9 * 7);
}
