/*
 * Drives the hero through small stages built in code and checks where the view stands after
 * counted frames. A test starts a stage, holds keys until some state is reached, then compares
 * view and hero in world pixels. The view follows him along a row, flips by a screen between rows
 * and slides through a gate. The last two tests call the view's own methods directly, with
 * positions set by hand.
 */
#include "applet/stage/test_stages.h"
#include "fixture/game_test.h"

namespace {

using namespace test_stages;
using CameraTest = GameTest;

TEST_F(CameraTest, FollowsTheHeroAsFarAsThePathGoes) {
  start(TestStage().corridor(2).screen(2, 0, 7).screen(3, 0, 8));
  step(Key::kRight);
  EXPECT_EQ(applet().viewLeft(), 0);
  // From x 128 on, the view keeps the hero 128 pixels from its left edge: ten frames at 7 pixels
  // bring him to 198 and the view to 70.
  step(Key::kRight, 10);
  EXPECT_EQ(hero().pixelX(), 128 + 70);
  EXPECT_EQ(applet().viewLeft(), 70);

  // The third screen has order 7, which does not follow the corridor's, so the view stops at 256
  // while the hero walks on.
  stepUntil([] { return hero().pixelX() > 470; }, Key::kRight);
  EXPECT_EQ(applet().viewLeft(), 256) << "the next screen is not the next on the path";
  stepUntil([] { return hero().pixelX() < 60; }, Key::kLeft);
  EXPECT_EQ(applet().viewLeft(), 0);
}

TEST_F(CameraTest, AFallFlipsDownInElevenFramesAndLeavesTheRoomBehind) {
  start(TestStage()
            .screen(0, 0, 0, kHole)
            .screen(0, 1, 1)
            .item(ItemType::kLargeLife, 40, 192)
            .item(ItemType::kExtraLife, 40, 432));
  ASSERT_EQ(count(Chara::kItem), 1);
  stepUntil([] { return hero().pixelX() > 170; }, Key::kRight);
  stepUntil([] { return applet().udScrollFlag == Flip::kDown; }, Key::kUp);
  EXPECT_EQ(hero().pixelY(), 252);
  EXPECT_FALSE(applet().held(Action::kUp));

  // Ten frames at 24 pixels cover the 240 of a screen, and the eleventh clears the flag. No item
  // may show until then.
  for (int frame = 1; frame <= 10; ++frame) {
    step(Key::kUp);
    EXPECT_EQ(applet().viewTop(), 24 * frame);
    EXPECT_EQ(count(Chara::kItem), 0);
  }
  step(Key::kUp);
  EXPECT_EQ(applet().udScrollFlag, Flip::kNone);
  EXPECT_EQ(applet().viewTop(), 240);
  EXPECT_TRUE(applet().held(Action::kUp));

  // The extra life lies at 432 = 240 + 192, in the lower room, and is there one frame after the
  // flip.
  step();
  ASSERT_EQ(count(Chara::kItem), 1);
  EXPECT_EQ(find(Chara::kItem)->param->reqAnim, ItemType::kExtraLife);
}

TEST_F(CameraTest, OnlyALadderFlipsUp) {
  start(TestStage().screen(0, 0, 0, ladder(false)).screen(0, -1, 1, ladder(true)),
        {.stage = Stage::kFortress1, .x = 168});
  // Close to the top edge but off the ladder: height alone must not start a flip.
  hero().y = px(10);
  step();
  EXPECT_EQ(applet().udScrollFlag, Flip::kNone);

  stepUntil([] { return hero().onGround(); });
  stepUntil([] { return applet().udScrollFlag == Flip::kUp; }, Key::kUp);
  EXPECT_EQ(stepUntil([] { return applet().udScrollFlag == Flip::kNone; }, Key::kUp), 11);
  EXPECT_EQ(applet().viewTop(), -240);
}

TEST_F(CameraTest, AGateSlidesOneScreenAndBarsTheWayBack) {
  start(TestStage().corridor(4, 9, 0, 13), {.x = 2560 + 127});
  stepUntil([] { return applet().middleScroll; }, Key::kRight);
  EXPECT_EQ(applet().viewLeft(), 2560);
  EXPECT_EQ(hero().pixelX(), 2560 + 244);

  EXPECT_EQ(stepUntil([] { return !applet().middleScroll; }), 11);
  EXPECT_EQ(applet().viewLeft(), 2816);
  // Eleven frames at 3 pixels leave him 21 pixels inside the new screen; walking back, he is
  // stopped 12 pixels from its edge.
  EXPECT_EQ(hero().pixelX(), 2560 + 244 + 33);

  step(Key::kLeft, 10);
  EXPECT_EQ(applet().viewLeft(), 2816);
  EXPECT_EQ(hero().pixelX(), 2816 + 12);
}

TEST_F(CameraTest, AHeroWithNoLifeLeftDiesInTheGate) {
  start(TestStage().corridor(4, 9, 0, 13), {.x = 2560 + 127});
  stepUntil([] { return applet().middleScroll; }, Key::kRight);
  hero().hp = 0;
  step();
  EXPECT_TRUE(applet().heroDying());
  stepUntilScene(scene<&APPLET::GameContinueCtrl>);
}

TEST_F(CameraTest, AStepOfFifteenToTheLeftGivesAPixelBack) {
  start(TestStage().corridor(3), {.x = 256 + 127});
  applet().moveView(-15);
  applet().DrawBlock(1);
  // Asked for 15, the view goes 14, and the hero moves one pixel right, from 256 + 127.
  EXPECT_EQ(applet().viewLeft(), 256 - 14);
  EXPECT_EQ(hero().pixelX(), 256 + 128);
}

TEST_F(CameraTest, TheTowerPullsTheViewLeftEverFaster) {
  constexpr int kRow = -6;
  start(TestStage().screen(0, 0, 0).corridor(3, 0, kRow, 7),
        {.stage = Stage::kBlast, .x = 296, .y = kRow * kBlockHeight + TestStage::kFloorY + 1});
  APPLET& game = applet();
  hero().x = px(270);
  hero().y = px(-1247);
  game.setViewLeft(256);
  game.autoScrollSpeed = 0;
  // From rest the pull grows by 3 a call up to 9: steps of 0, 3, 6, 9, 9, 9. The last call adds
  // nothing, with the view at 220.
  for (const int left : {256, 253, 247, 238, 229, 220, 220}) {
    game.Map_AutoScroll_C();
    EXPECT_EQ(game.viewLeft(), left);
  }
}

}  // namespace
