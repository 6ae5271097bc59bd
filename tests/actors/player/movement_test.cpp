/*
 * Drives the hero with held keys through drawn rooms and compares his position or speed frame by
 * frame. His y is that of his feet and grows downwards; the usual floor is at 192 and he starts at
 * x 127. Each trace goes on from the state the one before it left, so a single step() without keys
 * often stands between two parts to let a key go. Expected values are pixels where heroX, heroY or
 * heroHeight is traced, and 1/256 pixel for speeds and for checks of an exact stop.
 */
#include "actors/core_test.h"

namespace {

using testing::ElementsAre;
using HeroMovement = CoreTest;

// He is 13 pixels wide, so half is 6.5 pixels, or 1664 units; whole pixels could not express it.
constexpr fix8 kHalfWidth = px(13) / 2;

TestStage::Picture floorOf(std::string_view row) { return {row, row, row}; }

TEST_F(HeroMovement, ARunStartsWithOnePixelAndRightWinsOverLeft) {
  start(room());
  // One pixel first, then 7 a frame. With both keys down he goes on to the right by 7, and turning
  // left from a stand begins with one pixel again.
  EXPECT_THAT(trace(Key::kRight, 3, heroX), ElementsAre(128, 135, 142));
  EXPECT_THAT(trace(Key::kRight | Key::kLeft, 1, heroX), ElementsAre(149));
  EXPECT_THAT(trace(Key::kNone, 1, heroX), ElementsAre(149));
  EXPECT_THAT(trace(Key::kLeft, 2, heroX), ElementsAre(148, 141));
}

TEST_F(HeroMovement, TheJumpIsAsHighAsTheKeyIsHeld) {
  start(room());
  // The rise starts at 22 and loses 6 a frame: 22, 16, 10, 4, then -2 and so on down to the floor.
  // The zeros at the end show that a held key does not jump again.
  EXPECT_THAT(trace(Key::kJump, 11, heroHeight),
              ElementsAre(22, 38, 48, 52, 50, 42, 28, 8, 0, 0, 0));
  step();

  step(Key::kJump);
  // Letting go ends the rise at once: the second frame brings -2 where a held key would bring 16.
  EXPECT_THAT(trace(Key::kNone, 3, heroHeight), ElementsAre(20, 12, 0));
  step();

  applet().keyTrigger = KEY_JUMP;  // Pressed and let go between two frames.
  // The key is not held on the first frame, so the rise is 12 and not 22, but the press is not
  // lost.
  EXPECT_THAT(trace(Key::kNone, 4, heroHeight), ElementsAre(12, 10, 2, 0));
  step();

  step(Key::kJump | Key::kRight, 9);
  EXPECT_TRUE(hero().onGround());
  // In the air there is no one-pixel start: nine frames of 7 make 63.
  EXPECT_EQ(heroX(), 127 + 63);
}

TEST_F(HeroMovement, WallsAndCeilingsStopHimFlush) {
  start(room({"....#######",  //
              "....P.....#",  //
              "....P.....#",  //
              "....P.....#",  //
              "################", "################", "################"}));
  // The ceiling's underside is at 144, 48 above the floor, and he is 22 tall, so he stops at 26
  // and falls from there.
  EXPECT_THAT(trace(Key::kJump, 5, heroHeight), ElementsAre(22, 26, 20, 8, 0));
  step(Key::kRight, 8);
  // One unit short of the wall, so that his edge does not count as inside it.
  EXPECT_EQ(hero().x, px(160) - kHalfWidth - 1);
  EXPECT_EQ(hero().vx, 0);
  stepUntil([] { return hero().has(StateBit::kWallLeft); }, Key::kLeft, 20);
  EXPECT_EQ(hero().x, px(80) + kHalfWidth + 257);
}

TEST_F(HeroMovement, UnderASteppedCeilingTheLowerStepStopsHim) {
  start(room({"################",  //
              "........########",  //
              "", "", "################", "################", "################"}));
  // At x 127 his width reaches under both steps, whose undersides are at 144 and 160. Moving from
  // 183 to 161 would put his head at 139; the lower step has to stop him at 182. LandHit() is
  // called alone so that nothing else moves him.
  hero().y = hero().oldY = px(183);
  hero().clear(StateBit::kOnGround);
  hero().y -= px(22);
  hero().vy = -px(22);
  applet().playerTask->LandHit();
  EXPECT_EQ(hero().pixelY(), 160 + 22);
}

TEST_F(HeroMovement, HeCannotLeaveTheMapSideways) {
  start(room());
  step(Key::kLeft, 30);
  EXPECT_EQ(heroX(), 7);
  step(Key::kRight, 50);
  EXPECT_EQ(hero().x, px(256) - kHalfWidth - 1);
  EXPECT_TRUE(hero().onGround());
}

TEST_F(HeroMovement, ConveyorsAddFourPixels) {
  start(room(floorOf("<<<<<<<<<<<<<<<<")));
  EXPECT_THAT(trace(Key::kNone, 1, heroVx), ElementsAre(px(-4)));
  // The belt's -4 is added to his own speed: 1 - 4 on the first frame, then 7 - 4. To the left it
  // gives -7 - 4, and in the air it has no hold on him.
  EXPECT_THAT(trace(Key::kRight, 2, heroVx), ElementsAre(px(-3), px(3)));
  EXPECT_THAT(trace(Key::kLeft, 1, heroVx), ElementsAre(px(-11)));
  EXPECT_THAT(trace(Key::kJump, 2, heroVx), ElementsAre(0, 0));
}

TEST_F(HeroMovement, OnIceHeCoastsAndSkidsRound) {
  start(room(floorOf("================")), {.stage = Stage::kPrism, .x = 40});
  step(Key::kRight, 2);
  // He loses 112 a frame from 1792. The 1568 left after two frames is 14 * 112, hence the 14
  // frames below.
  EXPECT_THAT(trace(Key::kNone, 2, heroVx), ElementsAre(1680, 1568));
  EXPECT_EQ(stepUntil([] { return hero().vx == 0; }), 14);

  step(Key::kRight, 2);
  // Steering against the slide takes off 256 a frame, and he does not run left until the old speed
  // is used up.
  EXPECT_THAT(trace(Key::kLeft, 10, heroVx),
              ElementsAre(1792, 1536, 1280, 1024, 768, 512, 256, 0, 0, -1792));
}

TEST_F(HeroMovement, UnderWaterHeJumpsNineChipsAndBreathesBubbles) {
  TestStage::Picture sea(12, "~~~~~~~~~~~~~~~~");
  sea[0] = "wwwwwwwwwwwwwwww";
  sea.resize(15, "WWWWWWWWWWWWWWWW");
  start(room(sea));
  step(Key::kJump, 16);
  EXPECT_EQ(hero().y, px(kFloorY - 144));
  // The two speeds differ by 512, so under water he gains 2 pixels a frame each frame instead of
  // 6.
  EXPECT_THAT(trace(Key::kJump, 2, [] { return hero().vy; }), ElementsAre(144, 656));

  stepUntil([] { return hero().onGround() && applet().sceneCount % 25 == 0; });
  // Clears older effects, so that the one counted below is the new bubble.
  applet().gtManager.AllDelete(Group::kEffect);
  step();
  ASSERT_EQ(count(Chara::kWater), 1);
  const ActorRef bubble = find(Chara::kWater);
  EXPECT_EQ(bubble->param->pixelY(), kFloorY - 6);
  int top = kFloorY;
  // The reference turns false once the bubble is gone, so the last height read is where it burst.
  for (int frame = 0; bubble && frame < 50; ++frame, step()) top = bubble->param->pixelY();
  EXPECT_EQ(top, 12);  // It bursts in the top row.
}

TEST_F(HeroMovement, FallingIntoWaterSplashesOnce) {
  start(room({"########........",  //
              "................",  //
              "~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~", "WWWWWWWWWWWWWWWW"}),
        {.y = 144});
  stepUntil([] { return applet().playerInWater; }, Key::kRight, 20);
  const GENERAL_TASK* splash = applet().gtManager.first(Group::kEffect);
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->param->reqAnim, WaterAnim::kSplash);
  EXPECT_EQ(splash->param->pixelY(), 160);
  int splashes = 0;
  applet().gtManager.forEach([&](GENERAL_TASK& task) {
    // Bubbles share the kWater number, so the pose is needed to tell a splash from them.
    splashes += task.param->chara == Chara::kWater && task.param->reqAnim == WaterAnim::kSplash;
  });
  EXPECT_EQ(splashes, 1);
}

TEST_F(HeroMovement, WindPushesSteadilyButABossWindGrows) {
  start(room());
  applet().windPush = Wind::kLeft;
  EXPECT_THAT(trace(Key::kNone, 1, heroVx), ElementsAre(-768));
  applet().bossFightOn = true;
  applet().windPush = Wind::kRight;
  // The boss wind adds 400 a frame, while the ordinary one gave a steady 3 pixels (768). Both stop
  // as soon as the wind does.
  EXPECT_THAT(trace(Key::kNone, 3, heroVx), ElementsAre(400, 800, 1200));
  applet().windPush = Wind::kNone;
  EXPECT_THAT(trace(Key::kNone, 1, heroVx), ElementsAre(0));
}

const TestStage::Picture kLadderRoom = {"#######H########", ".......H........", ".......H........",
                                        ".......H........", "################", "################",
                                        "################"};

TEST_F(HeroMovement, HeClimbsALadderOntoItsTopAndDownAgain) {
  start(room(kLadderRoom));
  EXPECT_THAT(trace(Key::kUp, 13, heroY),
              ElementsAre(190, 185, 180, 175, 170, 165, 160, 155, 150, 145, 136, 128, 128));
  // The ladder fills x 112 to 128, and climbing has moved him from 127 to its middle.
  EXPECT_EQ(hero().x, px(120));
  EXPECT_TRUE(heroIn<&GENERAL_TASK::GTS_P_Stand>() && hero().onGround());

  EXPECT_THAT(trace(Key::kDown, 13, heroY),
              ElementsAre(141, 146, 151, 156, 161, 166, 171, 176, 181, 186, 191, 192, 192));
  EXPECT_TRUE(heroIn<&GENERAL_TASK::GTS_P_Stand>());
}

TEST_F(HeroMovement, JumpOrABlowTakesHimOffALadder) {
  start(room(kLadderRoom));
  step(Key::kUp, 9);
  EXPECT_THAT(trace(Key::kNone, 2, heroY), ElementsAre(150, 150));
  // Jump lets go without a leap: he falls by 0, 6, 12 and 18 until the floor stops him.
  EXPECT_THAT(trace(Key::kJump, 5, heroY), ElementsAre(150, 156, 168, 186, 192));

  step(Key::kUp, 9);
  touch(Chara::kFrog);
  // Up is still held, yet he falls, so a blow also keeps him from catching hold again at once.
  EXPECT_THAT(trace(Key::kUp, 2, heroY), ElementsAre(154, 164));
}

TEST_F(HeroMovement, HeClimbsThroughAFlipAndGoesOnClimbing) {
  const TestStage::Picture shaft(15, ".......H........");
  TestStage::Picture bottom(12, ".......H........");
  bottom.resize(15, "################");
  start(TestStage().screen(0, 0, 0, bottom).screen(0, -1, 1, shaft), {.stage = Stage::kBlast});
  stepUntil([] { return heroIn<&GENERAL_TASK::GTS_P_Scroll>(); }, Key::kUp, 50);
  EXPECT_EQ(heroY(), 10);
  step(Key::kUp, 11);
  EXPECT_EQ(applet().scrollY, 240);
  // The heights go below 0 because the upper screen lies above the first. He keeps his 5 pixels a
  // frame with the key held throughout.
  EXPECT_THAT(trace(Key::kUp, 3, heroY), ElementsAre(3, -2, -7));
}

TEST_F(HeroMovement, APlatformCarriesHimAndDropsHimWhenItVanishes) {
  start(room());
  GENERAL_TASK& platform = dummy(Group::kEnemy, Chara::kLift, HitSide::kEnemy, 0, 0, 127, 160);
  platform.stateFunc = [](GENERAL_TASK* task) {
    task->param->Move();
    task->RideOnCheck(task->param->x - px(16), task->param->y, 32, GENERAL_TASK::kRideLoose);
    return kStay;
  };
  // The arc is that of a jump in the open until he meets the platform, where he rests at 161, one
  // pixel below its y.
  EXPECT_THAT(trace(Key::kJump, 8, heroY), ElementsAre(170, 154, 144, 140, 142, 150, 161, 161));

  platform.param->vx = px(3);
  EXPECT_THAT(trace(Key::kNone, 3, heroX), ElementsAre(130, 133, 136));

  // A shot starts from where the platform has taken him.
  platform.param->vy = px(-2);
  step(Key::kShot);
  EXPECT_EQ(find(Chara::kVoltShot)->param->y, hero().y - px(10));

  platform.markForRemoval();
  // Without the platform he must fall to the floor instead of staying in the riding state.
  stepUntil([] { return hero().onGround(); }, Key::kNone, 6);
}

}  // namespace
