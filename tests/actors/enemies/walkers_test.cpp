/*
 * Puts ground enemies into small drawn rooms and steps the game until their scripts reach a pose,
 * speed or count, checking the frames, positions and speeds met on the way. begin() starts the
 * stage and shields the hero, so it comes before place(), which adds actors to the running stage.
 * The references place() returns are read again after later steps, so the order of steps is part
 * of what a test measures. Rooms are drawn in 16-pixel chips with the last row at the bottom of a
 * 240-pixel screen, and speeds count 256 to the pixel.
 */
#include "actors/enemy_test.h"

namespace {

using testing::ElementsAre;
using Walkers = EnemyTest;

TEST_F(Walkers, FrogsShareOneBroodOfThree) {
  begin();
  const GT_PARAM& frog = place(Chara::kFrog, 230);
  const GT_PARAM& neighbour = place(Chara::kFrog, 30);
  untilCount(Chara::kFrogMini, 3);
  // Three young for two adults shows that the brood is shared. Their speeds, about 13.8, 8.6 and
  // 5.2 pixels a frame, make the three spread out.
  EXPECT_THAT(each(Chara::kFrogMini, &GT_PARAM::vx), ElementsAre(-3536, -2192, -1328));

  const GT_PARAM& young = newest(Chara::kFrogMini);
  untilPose(young, 0);
  EXPECT_EQ(untilPose(young, 1), 31);
  // A sum of 0 stands for both adults resting in pose 0 while young are alive. Once the loop below
  // has killed the last one, the frog needs a single frame to start again.
  EXPECT_EQ(frog.reqAnim + neighbour.reqAnim, 0);
  while (find(Chara::kFrogMini)) kill(oldest(Chara::kFrogMini));
  EXPECT_EQ(untilPose(frog, 1), 1);
}

TEST_F(Walkers, TheSnailKeepsToItsLedgeAndRunsOnceItsShellIsOff) {
  // Seven rows put the top one at y 128, and its chips 10 to 13 make a ledge from x 160 to 224.
  // The snail has to turn about 7 pixels short of either end.
  begin(room({"..........####..", "", "", "", "################", "", ""}));
  const GT_PARAM& snail = place(Chara::kSnail, 200, 128);
  const std::vector<int> path = trace(Key::kNone, 60, [&] { return snail.pixelX(); });
  EXPECT_EQ(path[1], 194);
  EXPECT_NEAR(std::ranges::min(path), 160 + 7, 3);
  EXPECT_NEAR(std::ranges::max(path), 224 - 7, 3);

  EXPECT_EQ(shoot(snail), kHit);
  EXPECT_FALSE(snail.invincible());
  // The shell is a second kSnail actor, hence newest(), and it flies off backwards from the way
  // the snail faces.
  EXPECT_EQ(newest(Chara::kSnail).vx, snail.forward(px(-6)));
  untilCount(Chara::kSnail, 1);  // The shell falls through the floor.
  EXPECT_EQ(std::abs(snail.vx), px(6));
  EXPECT_EQ(snail.pixelY(), 128);
}

TEST_F(Walkers, TheSnailTurnsAtWalls) {
  // The two blocks leave a gap from x 160 to 224, the same span as the ledge above, so the same
  // limits apply.
  begin(room({".........#....#.", "################", "", ""}));
  const GT_PARAM& snail = place(Chara::kSnail, 200);
  step(Key::kNone, 30);
  const std::vector<int> path = trace(Key::kNone, 60, [&] { return snail.pixelX(); });
  EXPECT_NEAR(std::ranges::min(path), 160 + 7, 3);
  EXPECT_NEAR(std::ranges::max(path), 224 - 7, 3);
}

TEST_F(Walkers, AFrozenOneStillHurtsAndCanBeHurt) {
  begin();
  applet().timeStopOn = true;
  const GT_PARAM& rabbit = place(Chara::kRabbit, 200);
  EXPECT_EQ(shoot(rabbit), kHit);
  // begin() left the hero guarded; without this line the touch would cost him nothing and the last
  // check would fail.
  hero().guard = 0;
  hero().x = rabbit.x;
  step();
  EXPECT_EQ(hero().hp, kFullLife - 4);
}

TEST_F(Walkers, TheSpringRushesAHeroOnItsLevelAndBouncesUntilHeGoes) {
  begin();
  const GT_PARAM& spring = place(Chara::kSpring, 170);
  // It covers 10 pixels a frame and stops at 140, which is 12 short of the hero at 128. It stays
  // there in pose 1 until he is moved away.
  EXPECT_THAT(trace(Key::kNone, 4, [&] { return spring.pixelX(); }),
              ElementsAre(160, 150, 140, 140));
  EXPECT_EQ(shoot(spring), kDeflected);
  EXPECT_THAT(trace(Key::kNone, 30, [&] { return spring.reqAnim; }), testing::Each(1));
  hero().x = px(60);
  untilPose(spring, 0);
}

TEST_F(Walkers, TheRabbitHopsThenShootsAtTheHero) {
  begin();
  const GT_PARAM& rabbit = place(Chara::kRabbit, 240);
  untilPose(rabbit, 1);
  // Nine frames of 4 pixels each bring it from 240 to 204 before it shoots.
  EXPECT_EQ(rabbit.pixelX(), 240 - 9 * 4);
  untilCount(Chara::kRabbitShot, 1);
  // An aimed speed need not come out exact, so an eighth of a pixel (32 of 256) is allowed either
  // way.
  EXPECT_NEAR(oldest(Chara::kRabbitShot).vx, px(-10), 32);
  untilPose(rabbit, 0);
}

TEST_F(Walkers, TheMonkeyWaitsUnseenThenClimbsAndPounces) {
  begin();
  const GT_PARAM& monkey = place(Chara::kMonkey, kHeroX + 72, 96);
  step(Key::kNone, 5);
  EXPECT_TRUE(find(Chara::kMonkey)->flags & TaskFlag::kHidden);
  // At 72 pixels it stays hidden; this one pixel makes the distance 71 and wakes it. It then
  // appears at the bottom of the screen and climbs to the y it was placed at.
  hero().x += px(1);
  step();
  EXPECT_EQ(monkey.pixelY(), 240 - 16);
  untilPose(monkey, 2);
  EXPECT_EQ(monkey.pixelY(), 96);
  untilPose(monkey, 4);
  EXPECT_EQ(monkey.pixelY(), kFloorY);
  EXPECT_EQ(untilPose(monkey, 3), 12);
  EXPECT_EQ(monkey.vy, px(-13));
}

TEST_F(Walkers, ThoseThatEnterFromAScreensEdgeFindItInAStageThatStartsLow) {
  begin(room(), {.stage = Stage::kBlast, .x = kHeroX});
  const GT_PARAM& monkey = place(Chara::kMonkey, 160, 96);
  const GT_PARAM& dog = place(Chara::kFireDog, 220);
  step();
  // The same row as in the test before, now in a stage with another starting height.
  EXPECT_EQ(monkey.pixelY(), 240 - 16);
  EXPECT_EQ(dog.pixelY(), -16 + 56);
}

TEST_F(Walkers, TheRunnerHopsAcrossAtNinePixelsAFrame) {
  begin();
  applet().EneExCreate(0, 0, Chara::kRunner);
  const GT_PARAM& runner = oldest(Chara::kRunner);
  untilPose(runner, 1);
  untilPose(runner, 0);
  EXPECT_EQ(runner.vx, px(-9));
  EXPECT_EQ(runner.vy, px(-18));
  untilCount(Chara::kRunner, 0);
}

TEST_F(Walkers, TheBouncerBouncesThreeTimesThenWalksAtTheHero) {
  begin();
  const GT_PARAM& bouncer = place(Chara::kBouncer, 200, 150);
  // The rebounds are 13.5, 9 and 4.5 pixels a frame, so each bounce loses 4.5. The extra step is
  // needed because the new speed shows one frame after the landing.
  for (const fix8 rebound : {-3456, -2304, -1152}) {
    stepUntil([&] { return bouncer.onGround(); });
    step();
    EXPECT_EQ(bouncer.vy, rebound);
  }
  stepUntil([&] { return bouncer.vx == px(-4); });
}

TEST_F(Walkers, TheMoleBoresFastBreaksOutSlowlyAndRisesClear) {
  begin();
  const GT_PARAM& digger = place(Chara::kMole, 200, 240);
  std::vector<int> speeds = trace(Key::kNone, 40, [&] { return toPixels(-digger.vy); });
  // Only neighbouring repeats are dropped, so a speed that came back later would still be listed.
  // What is left is the order of the phases: still, boring, breaking out, rising.
  speeds.erase(std::unique(speeds.begin(), speeds.end()), speeds.end());
  EXPECT_THAT(speeds, ElementsAre(0, 10, 2, 4));
  EXPECT_EQ(shoot(newest(Chara::kMole)), kHit);
  // The shot struck the other kMole actor; the two stay level, and the digger's own hit points are
  // untouched.
  EXPECT_THAT(each(Chara::kMole, &GT_PARAM::y), testing::Each(digger.y));
  EXPECT_EQ(digger.hp, 20);
}

TEST_F(Walkers, TheArmourFiresFiveShellsOnlyAtAHeroOnItsLevel) {
  // Nine rows put the block under the hero at y 96, far above the armour on the floor at 192.
  // There it goes back from pose 2 to pose 1 without firing.
  begin(room({"....#...........", "", "", "", "", "", "################", "", ""}),
        {.x = 72, .y = 96});
  GT_PARAM& armour = place(Chara::kArmour, 240);
  EXPECT_EQ(untilPose(armour, 1), 6);
  untilPose(armour, 2);
  EXPECT_EQ(untilPose(armour, 1), 12);

  hero().x = px(16);
  untilPose(armour, 2);
  for (int shell = 0; shell < 5; ++shell) {
    const auto fired = [&] {
      // newest() fails on an empty list, so find() has to be asked first. The shells go from (-16,
      // 15) to (-24, 3) in pixels a frame, each faster and flatter than the last.
      return find(Chara::kArmourShot) && newest(Chara::kArmourShot).vx == px(-16 - 2 * shell);
    };
    EXPECT_EQ(stepUntil(fired), shell == 0 ? 7 : 3);
    EXPECT_EQ(newest(Chara::kArmourShot).vy, px(15 - 3 * shell));
  }

  kill(armour);
  // 600 lies well outside the 256-pixel view, where the pilot has to survive being off screen.
  oldest(Chara::kSoldier).x = px(600);
  step(Key::kNone, 3);
  EXPECT_EQ(count(Chara::kSoldier), 1) << "the pilot outlasts the view";
}

TEST_F(Walkers, TheSoldierIsOpenOnlyWhileItShoots) {
  begin();
  const GT_PARAM& soldier = place(Chara::kSoldier, 220);
  step(Key::kNone, 10);
  EXPECT_EQ(shoot(soldier), kDeflected);
  untilCount(Chara::kSoldierShot, 1);
  EXPECT_EQ(oldest(Chara::kSoldierShot).vx, px(-9));
  EXPECT_EQ(shoot(soldier), kHit);
  EXPECT_EQ(soldier.hp, 16);
  untilPose(soldier, 0);
  EXPECT_EQ(untilPose(soldier, 1), 29);
}

TEST_F(Walkers, TheHardHatHidesUntilTheHeroIsNearThenFiresThreeWays) {
  begin();
  const GT_PARAM& hat = place(Chara::kHardHat, kHeroX + 64);
  step(Key::kNone, 5);
  EXPECT_EQ(shoot(hat), kDeflected);
  // The hat stays shut at 64 pixels and opens at 63, on the very next frame.
  hero().x += px(1);
  EXPECT_EQ(untilPose(hat, 1), 1);
  untilCount(Chara::kHardHatShot, 3);
  EXPECT_THAT(each(Chara::kHardHatShot, &GT_PARAM::vx), ElementsAre(px(-6), px(-6), px(-8)));
  EXPECT_THAT(each(Chara::kHardHatShot, &GT_PARAM::vy), ElementsAre(px(-5), px(5), 0));
  untilPose(hat, 0);
  EXPECT_EQ(hat.pixelX(), kHeroX + 64 - 3 * 13);
  EXPECT_EQ(shoot(hat), kDeflected);
}

TEST_F(Walkers, TheGearSlowsWithoutItsClownAndTheClownFallsWithoutItsGear) {
  begin();
  const GT_PARAM& wheel = place(Chara::kGear, 220, 128);
  stepUntil([&] { return wheel.vx == px(-5); });
  EXPECT_EQ(oldest(Chara::kGearRider).x, wheel.x);
  kill(oldest(Chara::kGearRider));
  step();
  EXPECT_EQ(wheel.vx, px(-2));
  untilCount(Chara::kGear, 0);

  const GT_PARAM& second = place(Chara::kGear, 220, 128);
  stepUntil([&] { return second.vx != 0; });
  // No other gear is left by now, so newest() is the second one; it is used because kill() needs a
  // reference that is not const.
  kill(newest(Chara::kGear));
  EXPECT_EQ(count(Chara::kGear), 0);
  EXPECT_LT(oldest(Chara::kGearRider).vy, 0);
  untilCount(Chara::kGearRider, 0);
}

TEST_F(Walkers, TheBlockStackFliesApartAndIsProofUntilItHasReformed) {
  begin();
  GT_PARAM& head = place(Chara::kBlockStack, 240);
  for (int round = 0; round < 2; ++round) {
    step();
    // Refilled so that the hit in the second round cannot kill the head. The second round proves
    // that reforming brings back the starting state.
    head.hp = 20;
    EXPECT_EQ(head.vx, px(-1));
    EXPECT_EQ(shoot(oldest(Chara::kBlockStackBody)), kDeflected);
    EXPECT_EQ(shoot(head), kHit);
    EXPECT_THAT(each(Chara::kBlockStackShard, &GT_PARAM::vx), ElementsAre(-1072, -2256, -3232));
    EXPECT_EQ(count(Chara::kBlockStackBody), 0);
    step(Key::kNone, 5);
    EXPECT_EQ(shoot(head), kDeflected);
    stepUntil([] {
      return count(Chara::kBlockStackShard) == 3 && newest(Chara::kBlockStackShard).vy == px(-19);
    });
    untilPose(head, 0);
    EXPECT_EQ(count(Chara::kBlockStackBody), 2);
  }
}

}  // namespace
