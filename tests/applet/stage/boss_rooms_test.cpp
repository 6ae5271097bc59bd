/*
 * Starts boss fights on cut-down stages and follows their entrances, gauges and teleporters frame
 * by frame. Control comes either from walking the hero to the trigger or, in the teleporter room,
 * from writing the warp request into the applet. The tests then wait on flags such as bossIntroOn
 * and bossFightOn, which mark the phases in the order they come.
 */
#include "applet/stage/test_stages.h"
#include "fixture/game_test.h"

namespace {

using namespace test_stages;
using BossRoomTest = GameTest;

TEST_F(BossRoomTest, TheBossDropsInAndItsGaugeFillsBeforeTheFight) {
  start(
      TestStage().screen(16, 4, 20, doorRoom(true, true)).screen(17, 4, 21, doorRoom(true, false)),
      {.x = 4223, .y = 1152});
  APPLET& game = applet();
  stepUntil([&] { return game.bossIntroOn; }, Key::kRight);
  // Right is held through the whole intro, and this is compared at the end to show that he was
  // kept still.
  const int heroX = hero().pixelX();

  step(Key::kRight);
  EXPECT_EQ(game.boss().chara, Chara::kMarineBoss);
  EXPECT_EQ(game.boss().pixelY(), 1060 + 18);
  step(Key::kRight, 5);
  EXPECT_EQ(game.boss().pixelY(), 1152);
  // One frame passes before the gauge moves, and then it gains 2 a frame: 7 frames make 14.
  // Another 7 reach 28, and the intro ends 2 frames later.
  step(Key::kRight, 1 + 7);
  EXPECT_EQ(game.bossShown, 14);
  EXPECT_EQ(stepUntil([&] { return !game.bossIntroOn; }, Key::kRight), 7 + 2);
  EXPECT_EQ(game.bossShown, kFullLife);
  EXPECT_EQ(hero().pixelX(), heroX);

  step(Key::kBack, 2);
  EXPECT_NE(sceneNow(), "GameMainCtrl") << "the game can be paused again";
}

TEST_F(BossRoomTest, TheDragonChaseScrollsByItselfToTheFight) {
  start(TestStage().corridor(5, 11, -6, 20), {.stage = Stage::kFortress1, .x = 3199, .y = -1248});
  APPLET& game = applet();
  // Keeps contact from ending the long chase early.
  game.playerNoHit = true;
  stepUntil([&] { return game.dragonFight; }, Key::kRight);
  EXPECT_EQ(game.boss().chara, Chara::kDragon);
  const int from = game.viewLeft();
  step(Key::kNone, 4);
  // The view moves 5 pixels a frame with no key pressed.
  EXPECT_EQ(game.viewLeft(), from + 4 * 5);

  step(Key::kRight, 100);
  ASSERT_FALSE(game.bossFightOn);
  EXPECT_LT(hero().pixelX(), game.viewLeft() + kBlockWidth) << "he cannot outrun the view";

  stepUntil([&] { return game.bossFightOn; }, Key::kRight);
  EXPECT_EQ(game.viewLeft(), 3688);
  EXPECT_EQ(game.media.currentBgm, Music::kBoss);
  EXPECT_EQ(game.bossShown, 2) << "the gauge has begun to fill";

  // The view is still holding him when the fight flag goes up. By the time it lets go, the gauge
  // is full and can follow the dragon's life.
  stepUntil([&] { return !game.keepInView; });
  EXPECT_EQ(game.bossShown, kFullLife);
  game.boss().hp = 9;
  step();
  EXPECT_EQ(game.bossShown, 9) << "the gauge follows the dragon's life";
}

class TeleporterRoomTest : public GameTest {
 protected:
  void startRoom() {
    const TestStage::Picture floor(2, "################");
    start(TestStage()
              .screen(0, 0, 0, floor)
              .screen(1, 0, 10)
              .screen(2, 0, 20)
              .screen(0, 1, 30)
              .screen(0, 2, 40, floor),
          {.stage = Stage::kFortress5, .x = 72, .y = 208});
  }
  // Stands in for stepping on a pad. The pad is stored before the request is raised, and the wait
  // ends while he is still arriving, before play goes on.
  void take(int pad) {
    applet().warpPad = pad;
    applet().warpRequest = true;
    stepUntil([] { return applet().heroIn(state<&GENERAL_TASK::GTS_P_WarpEnd>); });
  }
};

TEST_F(TeleporterRoomTest, ABeatenPadIsGoneAndStaysGoneAfterARestart) {
  startRoom();
  APPLET& game = applet();
  EXPECT_EQ(count(Chara::kTeleporter), 8);

  take(kFloodedPad);
  // Screen 2 begins at 2 * 256 = 512, and he appears 32 pixels into it.
  EXPECT_EQ(hero().pixelX(), 512 + 32);
  stepUntil([&] { return game.bossFightOn; });
  EXPECT_EQ(game.boss().chara, Chara::kMarineBoss);
  EXPECT_EQ(game.boss().pixelX(), 710);
  stepUntil([&] { return !game.bossIntroOn; });

  game.boss().hp = 0;
  stepUntil([&] { return game.returnPadOn; });
  EXPECT_EQ(game.returnPad->param->pixelX(), 512 + 24);
  take(kReturnPad);
  EXPECT_EQ(game.viewLeft(), 0);
  EXPECT_EQ(hero().pixelX(), 104 + 8);
  step();
  EXPECT_EQ(count(Chara::kTeleporter), 7);

  // The actors are cleared before the stage is set up again, so the seven pads counted below are
  // newly placed ones and not survivors.
  game.emptyActorPool();
  game.ctrlFunc = scene<&APPLET::ReadyInit>;
  stepUntilScene(scene<&APPLET::GameMainCtrl>);
  EXPECT_EQ(count(Chara::kTeleporter), 7);
}

TEST_F(TeleporterRoomTest, WithAllEightBeatenTheLastPadLeadsToGorm) {
  boot();
  APPLET& game = applet();
  // Filled after the boot and before the room starts, because the pads are chosen as the stage is
  // set up.
  game.warpBossBeaten.fill(true);
  startRoom();
  // With all eight beaten, play begins two screens further down, at 2 * 240 = 480, where the one
  // pad is.
  EXPECT_EQ(game.viewTop(), 480);
  EXPECT_EQ(count(Chara::kTeleporter), 1);

  take(kCentrePad);
  stepUntil([&] { return game.bossIntroOn; });
  EXPECT_EQ(game.boss().chara, Chara::kGormMachine);
  EXPECT_EQ(stepUntil([&] { return !game.bossIntroOn; }), 6 + 15 + 1);
}

}  // namespace
