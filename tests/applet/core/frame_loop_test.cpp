/*
 * Steps the game with chosen keys and looks at the hero or the scene afterwards. The tests cover
 * when a held key counts as a new press, whether assigning a saved GameState rewinds a running
 * stage, and whether findScene agrees with ctrlFunc up to the title.
 */
#include "applet/core/scene_names.h"
#include "fixture/game_test.h"

namespace {

using FrameLoopTest = GameTest;

TEST_F(FrameLoopTest, AHeldJumpKeyCountsOnceWhileOtherKeysChange) {
  start(TestStage().corridor(2));
  step(Key::kJump);
  EXPECT_FALSE(hero().onGround());
  stepUntil([] { return hero().onGround(); }, Key::kJump);
  step(Key::kJump | Key::kRight, 2);
  EXPECT_TRUE(hero().onGround());
  // One step without jump is the release that lets the next step count as a new press.
  step(Key::kRight);
  step(Key::kJump | Key::kRight);
  EXPECT_FALSE(hero().onGround());
}

TEST_F(FrameLoopTest, ASnapshotPutsTheWholeGameBack) {
  start(TestStage().corridor(3).item(ItemType::kEnergyTank, 392, 192));
  const GameState snapshot = applet();
  for (int attempt = 0; attempt < 2; ++attempt) {
    static_cast<GameState&>(applet()) = snapshot;
    step(Key::kRight, 20);
    // Twenty steps give 19 moves of 7 pixels, so x is 261 on both attempts.
    EXPECT_EQ(hero().pixelX(), 128 + 19 * 7);
    EXPECT_EQ(count(Chara::kItem), 1);
    step(Key::kNone, 2);
  }
}

TEST_F(FrameLoopTest, EveryStepUpToTheTitleHasAName) {
  boot();
  stepUntil(
      [] {
        EXPECT_EQ(findScene(sceneNow()), applet().ctrlFunc);
        return sceneNow() == "MenuCtrl";
      },
      Key::kNone, 3000);
  EXPECT_EQ(findScene("Nothing"), nullptr);
}

}  // namespace
