/*
 * Plays the boss rush from the title to check the order of its bosses, the number of teleporters
 * over many rounds, and the black frame of a warp when the game is paused.
 */
#include <set>

#include "applet/screens/screens_test.h"

namespace {

class BossRushTest : public ScreensTest {
 protected:
  void SetUp() override {
    bootToTitle();
    beginGame(Mode::kBossRush);
  }
};

TEST_F(BossRushTest, EveryRoundHasAllEightBossesInANewOrder) {
  std::set<std::array<int32_t, kBossStageCount>> orders;
  for (int round = 0; round < 20; ++round) {
    applet().setBossRushStageListMake();
    EXPECT_THAT(applet().bossRushStageList, testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    orders.insert(applet().bossRushStageList);
  }
  // Shuffles may repeat by chance, so a few equal orders among the twenty are allowed.
  EXPECT_GT(orders.size(), 15U);
}

TEST_F(BossRushTest, ALongRunDoesNotFillThePoolWithTeleporters) {
  for (int round = 0; round < 20; ++round) {
    ASSERT_EQ(count(Chara::kTeleporter), 8) << "round " << round;
    walk("GameMainCtrl");
    step(Key::kNone, 5);
    // Asks for the next round's banner directly, so twenty rounds pass without a fight.
    applet().roundBannerRequest = true;
    walk("SC_RoundDisp");
  }
}

TEST_F(BossRushTest, PausingInTheDarkOfAWarpDoesNotLeaveTheScreenBlack) {
  walk("GameMainCtrl");
  ASSERT_TRUE(applet().blackFrame);
  walk("back GameOptionCtrl");
  EXPECT_FALSE(applet().blackFrame);
}

}  // namespace
