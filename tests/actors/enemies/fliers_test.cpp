/*
 * Follows airborne and leaping enemies through their movement cycles, placing them at known spots
 * and counting the frames until a pose, position or number of offspring is reached. Poses are the
 * animation numbers that the enemies request, so the waits must come in the order in which the
 * enemy passes through them. Shots fired along the way tell whether it is hit, deflects or is
 * missed at that stage. Where a bite is expected, the hero's guard is cleared first so that the
 * damage shows.
 */
#include "actors/enemy_test.h"

namespace {

using testing::ElementsAre;
using Fliers = EnemyTest;

TEST_F(Fliers, TheShrimpDartsAndSinksAndSometimesSinksLonger) {
  begin();
  GT_PARAM& shrimp = place(Chara::kShrimp, 240, kFloorY - 8);
  step();
  EXPECT_EQ(shrimp.vx, px(-9));
  EXPECT_EQ(untilPose(shrimp, 1), 5);
  std::vector<int> sinks;
  while (sinks.size() < 11) {
    int32_t& randomExtra = shrimp.work[1];
    // Clearing the random part and restoring the height makes the rounds comparable, which leaves
    // the fixed pattern: the fifth and ninth sinks last 10 frames and the others 6.
    randomExtra = 0;
    shrimp.y = px(100);
    sinks.push_back(untilPose(shrimp, 0));
    EXPECT_EQ(untilPose(shrimp, 1), 6);
  }
  EXPECT_THAT(sinks, ElementsAre(6, 6, 6, 6, 10, 6, 6, 6, 10, 6, 6));
}

TEST_F(Fliers, TheJellyfishSinksToTheHeroThenBobsTowardsHim) {
  begin();
  const GT_PARAM& jellyfish = place(Chara::kJellyfish, 240, kFloorY - 30);
  EXPECT_EQ(stepUntil([&] { return jellyfish.pixelY() == kFloorY; }), 10);
  const std::vector<int> heights = trace(Key::kNone, 44, [&] { return jellyfish.pixelY(); });
  // The bob swings 32 pixels to either side of floor level, and over these 44 frames it brings the
  // jellyfish about 82 pixels to the left.
  EXPECT_NEAR(std::ranges::min(heights), kFloorY - 32, 1);
  EXPECT_NEAR(std::ranges::max(heights), kFloorY + 32, 1);
  EXPECT_NEAR(jellyfish.pixelX(), 240 - 82, 2);
}

TEST_F(Fliers, TheCloudCirclesAndCarriesTheHeroOnceItsRiderIsGone) {
  begin();
  const GT_PARAM& cloud = place(Chara::kCloud, 144, 40);
  step();
  EXPECT_EQ(untilPose(oldest(Chara::kCloudRider), 1), 40);
  untilCount(Chara::kCloudShot, 1);
  // The rider is shot once it is back in pose 0, and two hits finish it.
  untilPose(oldest(Chara::kCloudRider), 0);
  EXPECT_EQ(shoot(oldest(Chara::kCloudRider)), kHit);
  EXPECT_EQ(shoot(oldest(Chara::kCloudRider)), kHit);
  EXPECT_EQ(count(Chara::kCloudRider), 0);

  hero().x = cloud.x;
  // Starting 30 pixels above the cloud lets the hero fall onto it within ten frames.
  hero().y = cloud.y - px(30);
  stepUntil([] { return hero().has(StateBit::kRiding); }, Key::kNone, 10);
  const std::vector<int> path = trace(Key::kNone, 171, [&] { return cloud.pixelX(); });
  // The circle is centred on x 128 with a radius of 60, so the path runs from 68 to 188.
  EXPECT_NEAR(std::ranges::min(path), 128 - 60, 1);
  EXPECT_NEAR(std::ranges::max(path), 128 + 60, 1);
  EXPECT_TRUE(hero().has(StateBit::kRiding));
}

TEST_F(Fliers, NestsLetOneOutEveryTwentyOneFramesUpToTheirLimit) {
  for (const auto& [chara, most] : {std::pair{Chara::kPropeller, 2}, {Chara::kFlier, 3}}) {
    begin();
    const GT_PARAM& nest = place(chara, 220, 96);
    for (int young = 1; young <= most; ++young) {
      // Nest and young share a character number, hence the extra one in the count. The first young
      // comes after 4 frames and later ones after 21.
      EXPECT_EQ(untilCount(chara, 1 + young), young == 1 ? 4 : 21);
    }
    // Fifty frames cover two more intervals of 21, so a nest that ignored its limit would show it
    // here.
    step(Key::kNone, 50);
    EXPECT_EQ(count(chara), 1 + most);
    EXPECT_EQ(shoot(nest), kMissed);
    kill(newest(chara));
    EXPECT_EQ(untilCount(chara, 1 + most), 21);
  }
}

TEST_F(Fliers, ThePropellerRisesAndComesDownOnTheHero) {
  begin();
  place(Chara::kPropeller, 228, 160);
  untilCount(Chara::kPropeller, 2);
  const GT_PARAM& hopper = newest(Chara::kPropeller);
  untilPose(hopper, 2);
  EXPECT_EQ(hopper.vy, px(-5));
  // The hopper climbs at 5 pixels a frame for 14 frames, then heads left at 10.
  EXPECT_EQ(untilPose(hopper, 3), 14);
  EXPECT_EQ(hopper.vx, px(-10));
  untilPose(hopper, 1);
  EXPECT_NEAR(hopper.pixelX(), kHeroX, 10);
}

TEST_F(Fliers, TheFlierKeepsLevelUntilItIsNearlyOverTheHero) {
  begin();
  place(Chara::kFlier, 200, 96);
  untilCount(Chara::kFlier, 2);
  const GT_PARAM& flier = newest(Chara::kFlier);
  EXPECT_EQ(flier.vx, -400);
  stepUntil([&] { return flier.vy > 0; });
  EXPECT_NEAR(flier.pixelX(), kHeroX + 35, 1);
}

TEST_F(Fliers, TheBatIsProofWhileItHangsAndGoesBackUpAfterABite) {
  begin();
  const GT_PARAM& bat = place(Chara::kBat, 220, 88);
  step();
  EXPECT_EQ(bat.pixelY(), 100);
  EXPECT_EQ(shoot(bat), kDeflected);
  untilPose(bat, 2);
  step();
  EXPECT_EQ(bat.vx, -576);
  EXPECT_EQ(bat.vy, 576);
  hero().guard = 0;
  // The upward speed of 12 pixels a frame marks the retreat, which must come with the bite's 4
  // points already taken.
  stepUntil([&] { return bat.vy == px(-12); });
  EXPECT_EQ(hero().hp, kFullLife - 4);
  untilPose(bat, 0);
  EXPECT_EQ(bat.pixelY(), 8);
  EXPECT_TRUE(bat.guard);
}

TEST_F(Fliers, TheBatSleepsUntilTheHeroIsWithinHalfAScreen) {
  begin(room(), {.x = 92});
  const GT_PARAM& bat = place(Chara::kBat, 92 + 128, 88);
  step(Key::kNone, 100);
  EXPECT_EQ(bat.reqAnim, 0);
  // At 128 pixels apart the bat sleeps on, and one pixel nearer is enough to wake it.
  hero().x += px(1);
  untilPose(bat, 2);
}

TEST_F(Fliers, TheFishLeapsFromBelowTheViewAgainAndAgain) {
  begin();
  const GT_PARAM& fish = place(Chara::kFish, 200, 224);
  for (int leap = 0; leap < 2; ++leap) {
    // The fish starts 72 pixels below its placement, at 296, and its leap peaks 152 higher, at
    // 144.
    stepUntil([&] { return fish.pixelY() == 224 + 72 - 152; });
    EXPECT_EQ(shoot(fish), kDeflected);
    stepUntil([&] { return fish.pixelY() == 224 + 72; });
  }
}

TEST_F(Fliers, TheBirdsEggHatchesEightChicksThatTurnOnTheHero) {
  begin();
  applet().EneExCreate(0, 0, Chara::kBird);
  EXPECT_EQ(untilCount(Chara::kBirdEgg, 1), 15);
  EXPECT_EQ(oldest(Chara::kBird).pixelX(), 264 - 11);
  untilCount(Chara::kBirdMini, 8);
  // The two remaining egg objects are the halves of the shell, flying apart at equal speeds.
  EXPECT_THAT(each(Chara::kBirdEgg, &GT_PARAM::vx), ElementsAre(px(-5), px(5)));
  hero().guard = 0;
  hero().x = px(220);
  stepUntil([] { return hero().hp == kFullLife - 2; }, Key::kNone, 40);
  untilCount(Chara::kBirdMini, 0);
}

TEST_F(Fliers, AnEggBurstsWithItsBird) {
  begin();
  applet().EneExCreate(0, 0, Chara::kBird);
  untilCount(Chara::kBirdEgg, 1);
  kill(oldest(Chara::kBird));
  // An egg lost with its bird must not leave chicks behind, and the two explosions are the bird's
  // and the egg's.
  EXPECT_EQ(count(Chara::kBirdEgg) + count(Chara::kBirdMini), 0);
  EXPECT_EQ(count(Chara::kExplosion), 2);
  EXPECT_EQ(applet().genDelay, 35);
}

}  // namespace
