/*
 * Puts fixed dangers and the enemies that guard a spot through their timing, reach and limits.
 * Most tests place the hazard a set distance from the hero, wait for a count, pose or position,
 * and compare the number of frames that took. Sums such as 1 + 6 split a wait into its stages.
 * Triggers are tested by holding the hero just out of range and then moving him one pixel.
 */
#include "actors/enemy_test.h"

namespace {

using testing::ElementsAre;
using Hazards = EnemyTest;

TEST_F(Hazards, TheAnglerKeepsTwoShrimpsAndIsHurtOnlyInItsLure) {
  begin();
  GT_PARAM& lure = place(Chara::kAngler, 220);
  step();
  EXPECT_EQ(shoot(oldest(Chara::kAnglerBody)), kDeflected);
  EXPECT_EQ(shoot(lure), kHit);
  // Shrimps come 11 frames apart, and 5 of those have already passed during the opening step and
  // the two shots.
  EXPECT_EQ(untilCount(Chara::kShrimp, 1), 11 - 5);
  EXPECT_EQ(untilCount(Chara::kShrimp, 2), 11);
  EXPECT_THAT(trace(Key::kNone, 30, [] { return count(Chara::kShrimp); }),
              testing::Each(testing::Le(2)));
  kill(lure);
  // The lure's death sets off a chain: the fifth explosion comes after 10 frames, and the body
  // goes 12 frames after that.
  EXPECT_EQ(untilCount(Chara::kExplosion, 5), 10);
  EXPECT_EQ(untilCount(Chara::kAnglerBody, 0), 12);
}

TEST_F(Hazards, TheGoblinAppearsWorksItsHornsAndLetsOutThreeImps) {
  begin(room(), {.x = 40});
  const GT_PARAM& wall = place(Chara::kGoblin, 40 + 104);
  step(Key::kNone, 20);
  EXPECT_TRUE(find(Chara::kGoblin)->flags & TaskFlag::kHidden);
  // The goblin stays hidden with the hero 104 pixels away and appears once he is 103 away.
  hero().x += px(1);
  untilCount(Chara::kGoblinHorn, 2);
  const GT_PARAM& horn = oldest(Chara::kGoblinHorn);
  EXPECT_EQ(stepUntil([&] { return horn.y == wall.y; }), 15);
  // The horns first come level with the wall, then sink 16 pixels, and only the next wait sees
  // them start up again.
  EXPECT_EQ(stepUntil([&] { return horn.y == wall.y + px(16); }), 1 + 16 + 4);
  EXPECT_EQ(stepUntil([&] { return horn.vy < 0; }), 1 + 21 + 1);
  EXPECT_EQ(shoot(wall), kDeflected);

  hero().x = wall.x - px(52);
  for (int imps = 1; imps <= 3; ++imps) {
    EXPECT_EQ(untilCount(Chara::kGoblinMini, imps), 14);
    // Imps leave by alternate sides, the first and third to the right and the second to the left.
    EXPECT_EQ(newest(Chara::kGoblinMini).vx, imps == 2 ? px(-1) : px(1));
  }
  // Thirty frames are more than two intervals of 14, enough for a fourth imp to betray itself and
  // for the third to turn towards the hero.
  step(Key::kNone, 30);
  EXPECT_EQ(count(Chara::kGoblinMini), 3);
  EXPECT_LT(newest(Chara::kGoblinMini).vx, 0);
}

TEST_F(Hazards, PipesShareThreeWormsThatBurstAfterAWhile) {
  begin();
  for (const int x : {80, 100, 160, 180}) place(Chara::kWormPipe, x);
  step();
  EXPECT_EQ(newest(Chara::kWormPipe).reqAnim, 0);
  untilCount(Chara::kWorm, 3);
  // The leap is aimed to cover 48 pixels in 16 frames, which is 3 a frame, give or take one.
  EXPECT_NEAR(oldest(Chara::kWorm).vx, px(48) / 16.0, px(1));
  EXPECT_EQ(untilCount(Chara::kWorm, 0), 31);
  EXPECT_EQ(count(Chara::kExplosion), 3);
}

TEST_F(Hazards, TheWindBlowsWhileAnyFanSeesTheHero) {
  // Both orders are tried because the fans run one after another: one that cannot see the hero
  // must not cancel the wind of one that can, whichever comes later.
  for (const bool blindFanFirst : {false, true}) {
    begin();
    if (blindFanFirst) place(Chara::kFan, 20);
    GT_PARAM& fan = place(Chara::kFan, 200);
    if (!blindFanFirst) place(Chara::kFan, 20);
    step(Key::kNone, 3);
    EXPECT_EQ(applet().windPush, Wind::kLeft);
    EXPECT_LT(heroX(), kHeroX);
    kill(fan);
    EXPECT_EQ(applet().windPush, Wind::kNone);
  }
}

TEST_F(Hazards, TheWindStopsWhenAFlipLeavesItsFanBehind) {
  // The gap takes up columns 6 to 9, to the left of the hero's start at 176, so the fan at 232
  // blows him into it and down to the next screen.
  begin(TestStage().screen(0, 0, 0, TestStage::Picture(3, "######....######")).screen(0, 1, 1),
        {.x = 176});
  place(Chara::kFan, 232);
  stepUntil([] { return applet().udScrollFlag != Flip::kNone; });
  // Waiting first for the flip to begin matters, since this condition already holds before it
  // does.
  stepUntil([] { return applet().udScrollFlag == Flip::kNone; });
  const int x = heroX();
  step(Key::kNone, 20);
  EXPECT_EQ(heroX(), x);
}

TEST_F(Hazards, TheFireDogBreathesInBurstsAndBarsTheWayUntilItIsDead) {
  begin();
  GT_PARAM& dog = place(Chara::kFireDog, 216);
  const auto barred = [] {
    // Row 8, column 13 spans x 208 to 223, the column in which the dog stands.
    return applet().attributeAt(0, 8 * kBlockColumns + 13) == Chip::kSolid;
  };
  for (int burst = 0; burst < 5; ++burst) {
    untilCount(Chara::kFireDogShot, 0);
    untilCount(Chara::kFireDogShot, 1);
    // One flame is already out when the wait starts and one more follows per frame until pose 3,
    // so a burst is 3 to 6 flames long. Their animations alternate, the even ones using 1.
    const int flames = 1 + untilPose(dog, 3);
    EXPECT_EQ(count(Chara::kFireDogShot), flames);
    EXPECT_THAT(flames, testing::AllOf(testing::Ge(3), testing::Le(6)));
    EXPECT_EQ(newest(Chara::kFireDogShot).reqAnim, flames % 2 == 0);
  }
  EXPECT_TRUE(barred());
  dog.hp = 0;
  EXPECT_EQ(untilCount(Chara::kFireDog, 0), 12);
  EXPECT_FALSE(barred());
}

TEST_F(Hazards, ThePressSlamsDownRestsAndIsHauledBack) {
  begin(room(), {.stage = Stage::kSteel, .x = kHeroX});
  const GT_PARAM& press = place(Chara::kPress, kHeroX + 48, 111);
  step(Key::kNone, 5);
  EXPECT_EQ(count(Chara::kPressBlock1), 1);
  EXPECT_EQ(shoot(press), kDeflected);
  // The press holds at a distance of 48 pixels and drops at 47.
  hero().x += px(1);
  EXPECT_EQ(stepUntil([&] { return press.pixelY() == kFloorY; }), 1 + 6);
  EXPECT_EQ(stepUntil([&] { return press.vy < 0; }), 1 + 14 + 1);
  EXPECT_EQ(stepUntil([&] { return press.pixelY() == 112; }), 39);
  EXPECT_EQ(newest(Chara::kPress).y, press.y);

  begin(room(), {.stage = Stage::kFortress2, .x = kHeroX});
  place(Chara::kPress, kHeroX + 48, 111);
  step(Key::kNone, 5);
  EXPECT_EQ(count(Chara::kPressBlock2), 1);
}

TEST_F(Hazards, TheMortarFiresSixFlatShellsThenSixSteepOnes) {
  begin();
  const GT_PARAM& mortar = place(Chara::kMortar, 40, kFloorY, 1);
  // Picks out the frame in which a shell has just left the muzzle: its previous height is still
  // the muzzle's and it is rising.
  const auto justFired = [] {
    if (!find(Chara::kMortarShot)) return false;
    const GT_PARAM& shell = newest(Chara::kMortarShot);
    return shell.oldY == px(kFloorY + 2) && shell.vy < 0;
  };
  for (int shell = 0; shell < 13; ++shell) {
    // Stepping once first keeps the same shell from being counted twice.
    step();
    stepUntil(justFired);
    // Integer division makes shells 6 to 11 steep, while 0 to 5 are flat, and so is 12, which
    // shows that the cycle starts over.
    const bool steep = shell / 6 == 1;
    EXPECT_EQ(newest(Chara::kMortarShot).vy, steep ? px(-22) : px(-13)) << shell;
    EXPECT_NEAR(newest(Chara::kMortarShot).vx, steep ? px(3) : px(19), px(1));
  }
  EXPECT_FALSE(mortar.facingLeft());
}

TEST_F(Hazards, ABeamWaitsThenRunsToAWallOrItsFullLengthAndKills) {
  begin(room({"...#............", "", "", "", "################", "", ""}).corridor(1, 1, 0, 1));
  const GT_PARAM& stopped = place(Chara::kLaserLeft, 240, 144, 3);
  const GT_PARAM& unstopped = place(Chara::kLaserRight, 24, 64);
  // The beam holds still for three frames, sets out from 248 and then covers 18 pixels a frame.
  EXPECT_THAT(trace(Key::kNone, 6, [&] { return stopped.pixelX(); }),
              ElementsAre(240, 240, 240, 248, 230, 212));
  step(Key::kNone, 20);
  // The wall is the fourth chip, ending at x 64, so the beam stops 8 pixels to the right of it.
  EXPECT_EQ(stopped.pixelX(), 64 + 8);
  EXPECT_EQ(unstopped.pixelX(), 16 + 248);
  EXPECT_EQ(shoot(stopped), kMissed);

  hero().guard = 0;
  stepUntil([] { return hero().hp == 0; }, Key::kJump, 10);
}

TEST_F(Hazards, AcidDripsHurtsAndSplashesAway) {
  begin();
  hero().guard = 0;
  const GT_PARAM& leak = place(Chara::kAcidDripper, kHeroX, 64);
  EXPECT_EQ(untilPose(leak, 1), 12);
  // A drop has the same character number as its leak, so a count of 2 means that one is falling
  // and 1 that it has splashed.
  untilCount(Chara::kAcidDripper, 2);
  untilPose(newest(Chara::kAcidDripper), 3);
  EXPECT_EQ(hero().hp, kFullLife - 10);
  untilCount(Chara::kAcidDripper, 1);
  untilCount(Chara::kAcidDripper, 2);
}

TEST_F(Hazards, TheThrowerLobsFireballsAndKeepsTheDarkAway) {
  begin();
  const GT_PARAM& thrower = place(Chara::kThrower, 40);
  untilCount(Chara::kThrowerShot, 1);
  EXPECT_NEAR(oldest(Chara::kThrowerShot).vx, px(88 - 14) / 8.0, px(10) / 8.0);
  untilPose(thrower, 0);
  EXPECT_NEAR(untilPose(thrower, 1), 11, 5);
  // Time is stopped as well, to show that the thrower clears the dark even while frozen.
  applet().darkOn = applet().timeStopOn = true;
  step();
  EXPECT_FALSE(applet().darkOn);
}

TEST_F(Hazards, SpikesAreAsWideAsTheirPlacementSays) {
  struct Case {
    int doubled, distance;
    bool deadly;
  };
  // The distances bracket the edge of the spikes, and doubling them moves that edge 8 pixels
  // outwards.
  for (const auto [doubled, distance, deadly] :
       {Case{0, 16, false}, {0, 13, true}, {1, 24, false}, {1, 21, true}}) {
    begin();
    place(Chara::kSpikes, kHeroX + distance, kFloorY, doubled);
    step();
    step(Key::kRight);
    EXPECT_EQ(hero().hp == 0, deadly) << distance;
  }
}

}  // namespace
