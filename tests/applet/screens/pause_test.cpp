// The screens that interrupt a stage: pause, continue and game over.
#include <tuple>

#include "applet/screens/screens_test.h"
#include "applib/virtual_pad.h"

namespace {

// Each test runs for every pairing of a game mode with a handset that has a vibrator or none, six
// in all. SetUp leaves the hero in play, so the key scripts start from there.
class PauseTest : public ScreensTest, public testing::WithParamInterface<std::tuple<int, bool>> {
 protected:
  void SetUp() override {
    hasVibrator = std::get<1>(GetParam());
    bootToTitle();
    beginGame(mode());
    walk(inRush() ? "ok GameMainCtrl" : "up left ok GameStartCtrl GameMainCtrl");
    awaitHero();
  }
  static int mode() { return std::get<0>(GetParam()); }
  static bool inRush() { return mode() == Mode::kBossRush; }
};

TEST_P(PauseTest, EveryRowDoesWhatItSays) {
  walk("back GameOptionCtrl");
  // The flags count as 1 or 0: seven rows in a stage with a vibrator, five in a boss rush without
  // one.
  EXPECT_EQ(applet().menuItemCount, 6 + hasVibrator - inRush());
  // The vibrator's row shifts those below it, so the script needs one more "down ok" to reach
  // them.
  walk(hasVibrator ? "left down ok down ok down left" : "left down ok down left");
  walk("down ok KeyConfigCtrl right ok GameOptionCtrl back GameMainCtrl");
  Words expected{{0, 2}, {2, 0}, {48, 1}, {49, 2}};
  // Without a vibrator there is no row to switch it off, so the word stays out of the save and
  // `enabled` stays true.
  if (hasVibrator) expected[1] = 0;
  EXPECT_EQ(savedWords(), expected);
  EXPECT_EQ(applet().vibrate.enabled, !hasVibrator);
  EXPECT_EQ(applet().pad->mode, PAD_MODE_GAME);
  EXPECT_EQ(fps(), 20);

  if (!inRush()) {
    walk("back GameOptionCtrl up up ok StageSelectCtrl up left ok GameMainCtrl");
    awaitHero();
  }
  walk("back GameOptionCtrl right up ok");
  if (inRush()) {
    walk("GameOverCtrl");
    // The game over screen ignores keys at first, so an "ok" sent at once would be lost.
    step(Key::kNone, 35);
    walk("ok");
  } else {
    // The "right" above undoes the earlier "left" on the first row, so word 0 no longer shows up
    // among the saved words.
    EXPECT_FALSE(savedWords().contains(0));
  }
  walk("MenuCtrl back GameEndMenuCtrl");
  EXPECT_EQ(count(Chara::kTitleHero), 1);
  EXPECT_EQ(fps(), 12);
}

TEST_P(PauseTest, EveryWayBackLeadsToPlayAndSavesNothing) {
  walk("menu WeaponSelectCtrl back GameMainCtrl menu WeaponSelectCtrl ok GameMainCtrl");
  walk("back GameOptionCtrl down down down");
  walk(hasVibrator ? "down ok" : "ok");
  walk("KeyConfigCtrl right back GameOptionCtrl down back GameMainCtrl");
  EXPECT_EQ(applet().pad->mode, PAD_MODE_GAME);
  EXPECT_EQ(savedWords(), Words{});
  EXPECT_THAT(unlocksSent(), testing::IsEmpty());
}

TEST_P(PauseTest, EveryWayOutOfALostLifeLeadsBackIntoTheGame) {
  loseLife();
  if (inRush()) {
    walk("GameOverCtrl");
    step(Key::kNone, 35);
    walk("ok MenuCtrl");
  } else {
    walk("GameContinueCtrl ok GameMainCtrl");
    loseLife();
    walk("GameContinueCtrl down ok StageSelectCtrl back MenuCtrl");
  }
  EXPECT_EQ(savedWords(), Words{});
  EXPECT_THAT(unlocksSent(), testing::IsEmpty());
  // Starting once more from the title shows that the lost game left nothing behind that blocks a
  // new one.
  beginGame(mode());
}

INSTANTIATE_TEST_SUITE_P(ModesAndVibrators, PauseTest,
                         testing::Combine(testing::Range(0, 3), testing::Bool()));

using LosingTest = ScreensTest;

TEST_F(LosingTest, NormalModeContinuesForEver) {
  bootToTitle();
  beginGame(Mode::kNormal);
  walk("up left ok GameMainCtrl");
  // Four losses in a row each lead to the continue screen, never to game over, and the hero
  // returns with full life.
  for (int death = 0; death < 4; ++death) {
    loseLife();
    walk("GameContinueCtrl");
    EXPECT_EQ(applet().media.currentBgm, Music::kContinue);
    walk("ok GameMainCtrl");
    EXPECT_EQ(applet().media.currentBgm, Music::kMarine);
    EXPECT_EQ(hero().hp, kFullLife);
  }
  EXPECT_EQ(savedWords(), Words{});
}

TEST_F(LosingTest, HardModeRunsOutOfLivesAndStartsOverWithTwo) {
  bootToTitle();
  beginGame(Mode::kHard);
  walk("up left ok GameMainCtrl");
  loseLife();
  walk("GameContinueCtrl back ok GameMainCtrl");
  loseLife();
  walk("GameContinueCtrl up ok StageSelectCtrl up left ok GameMainCtrl");
  // The first loss was continued in the stage and the second by way of the stage select. Both cost
  // a life, so the third ends in game over.
  loseLife();
  walk("GameOverCtrl ok");
  EXPECT_EQ(sceneNow(), "GameOverCtrl") << "deaf at first";
  // The "ok" above was ignored. After these steps the same key is heard.
  step(Key::kNone, 33);
  walk("ok StageSelectCtrl");
  EXPECT_EQ(applet().livesLeft, 2);
}

TEST_F(LosingTest, ABossRushCanOnlyContinueAndEndsInTheTopFive) {
  writeSave({{29, 20}, {30, 5}});
  bootToTitle();
  beginGame(Mode::kBossRush);
  EXPECT_EQ(applet().ownedWeapons, 0x1ff);
  // With one life left, the first loss still offers the continue screen and the second ends the
  // run.
  applet().livesLeft = 1;
  walk("GameMainCtrl");
  loseLife();
  walk("GameContinueCtrl down ok SC_RoundDisp GameMainCtrl");
  // Sets the streak to 2 * 8 + 2 = 18 without fighting. It belongs between the stored 20 and 5, so
  // the 5 moves from word 30 to word 31.
  applet().bossRushRound = applet().bossRushIndex = 2;
  loseLife();
  walk("GameOverCtrl");
  step(Key::kNone, 35);
  walk("ok MenuCtrl");
  EXPECT_EQ(savedWords(), (Words{{29, 20}, {30, 18}, {31, 5}}));
}

}  // namespace
