/*
 * Plays the six fortress fights and checks how each boss attacks, what can wound it and which
 * scene follows its fall. enterFortressBoss() leaves the hero untouchable, so the tests can watch
 * attacks for hundreds of frames without losing him. The records made, poses and harmful keep
 * growing while frames are watched, so a test clears made before it counts over a set span. Most
 * fights end with beatWith() or single strikes, then sceneAfterPlay().
 */
#include <algorithm>
#include <cmath>

#include "actors/bosses/boss_test.h"

namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using FortressBosses = BossTest;

TEST_F(FortressBosses, EachCanHurtTheHeroAndStandsStillWithTime) {
  using namespace Chara;
  // One row per stage, in the order of the stages, as the loop picks it by distance from
  // kFortress1.
  const std::vector<int> kThreats[] = {{kDragon, kDragonShot},
                                       {kBlockPair},
                                       {kTank, kTankShot},
                                       {kTurret, kTurretShot},
                                       {kGormMachine, kGormMachineShot},
                                       {kGormPhantom, kGormPhantomShot}};
  for (int stage = Stage::kFortress1; stage < kStageCount; ++stage) {
    SCOPED_TRACE(stage);
    const std::vector<int>& threats = kThreats[stage - Stage::kFortress1];
    enterFortressBoss(stage);
    // harmful is not emptied between stages, but no character stands in two rows, so earlier
    // fights cannot satisfy this wait.
    watchUntil([&] { return testing::Value(harmful, IsSupersetOf(threats)); });

    const auto places = [&] {
      std::vector<std::pair<fix8, fix8>> all;
      for (const int chara : threats) {
        for (const auto* task : findAll(chara)) all.emplace_back(task->param->x, task->param->y);
      }
      return all;
    };
    fireTimeFreeze();
    step();
    const auto before = places();
    step(Key::kNone, 30);
    EXPECT_EQ(places(), before);
    EXPECT_EQ(boss().hp, kFullLife);
  }
}

TEST_F(FortressBosses, TheDragonBreathesAtItsMouthsLevelAndOnlyItsBodyIsHurt) {
  enterFortressBoss(Stage::kFortress1);
  const GENERAL_TASK* rider = applet().bossTask->child[0];
  EXPECT_EQ(rider->parent.get(), applet().bossTask);
  EXPECT_EQ(rider->param->vx, 0) << "it stopped with the body";
  const int home = boss().pixelX();
  int mostFireballs = 0;
  for (int i = 0; i < 400; ++i) {
    watch(1);
    mostFireballs = std::max(mostFireballs, count(Chara::kDragonShot));
    // The game's own count of fireballs must match the actors in the pool in every frame.
    ASSERT_EQ(applet().dragonShotCount, count(Chara::kDragonShot));
    // Lets the body sway from 23 pixels left of where it began to 33 right of it.
    ASSERT_NEAR(boss().pixelX(), home + 5, 25 + 3);
    if (boss().reqAnim == 2) {
      // In pose 2 the point 80 pixels above the boss's position has to be within 11 pixels of the
      // hero's height.
      ASSERT_NEAR(boss().pixelY() - 80, heroY(), 8 + 3);
    }
  }
  EXPECT_EQ(mostFireballs, 3);

  EXPECT_EQ(strike(applet().bossTask->child[0], Weapon::kBoomerang), 0);
  EXPECT_EQ(strikeBoss(Weapon::kBoomerang), 3);
  // This blow comes in the frame right after the last one and still counts in full.
  EXPECT_EQ(strikeBoss(Weapon::kFlame, 2), 8) << "it is never invincible";
  beatWith(Weapon::kBuster);
  EXPECT_EQ(sceneAfterPlay(), "GormStageSelectInit");
}

TEST_F(FortressBosses, FourteenPairsOfBlocksJoinAndHuntOneAfterAnother) {
  enterFortressBoss(Stage::kFortress2);
  for (int pair = 0; pair < 14; ++pair) {
    SCOPED_TRACE(pair);
    // 28 blocks at first, and two fewer for each pair destroyed; the gauge falls by 2 with each
    // pair as well.
    ASSERT_EQ(count(Chara::kBlockPair), 2 * (14 - pair));
    EXPECT_EQ(boss().hp, kFullLife - 2 * pair);
    GENERAL_TASK* block = applet().pairBlock[pair];
    const GT_PARAM& p = *block->param;
    watchUntil([&] { return p.reqAnim == 3; });
    EXPECT_NEAR(p.pixelX(), applet().viewLeft() + 128, 80);
    EXPECT_NEAR(p.pixelY(), applet().viewTop() + 128, 70);
    // A joined pair that has not set off yet takes no harm; the same shot destroys it once it
    // moves.
    EXPECT_EQ(strike(block, Weapon::kBubble), 0);

    watchUntil([&] { return p.vx != 0; });
    // The speed is measured along the flight, whatever its direction. Whole division raises it
    // every four pairs: 6 pixels a frame for pairs 0 to 3, 7 for 4 to 7, 8 for 8 to 11 and 9 for
    // the last two.
    EXPECT_NEAR(std::hypot(p.vx, p.vy), px(6 + pair / 4), 8);
    EXPECT_EQ(strike(block, Weapon::kBubble), kFullLife);
    watch(2);
  }
  watchUntil([] { return boss().has(StateBit::kDeathBegun); });
  EXPECT_FALSE(applet().stageClearState);
  watch(1);
  EXPECT_TRUE(boss().has(StateBit::kDeathDone));
  EXPECT_TRUE(applet().stageClearState) << "the room goes down in its second frame of shaking";
  EXPECT_EQ(sceneAfterPlay(), "GormStageSelectInit");
}

TEST_F(FortressBosses, TheTankShellsAHeroInFrontAndDropsHelmetsOnOneBehind) {
  enterFortressBoss(Stage::kFortress3);
  watchUntil([] { return boss().pixelX() < 2040; });
  EXPECT_EQ(strikeBoss(Weapon::kBoomerang), 0) << "it is still rolling in";
  watchUntil([] { return !applet().tankEntering; });
  // Ten shells in 140 frames, one every 14.
  watch(10 * 14);
  EXPECT_EQ(made[Chara::kTankShot], 10);
  EXPECT_EQ(made[Chara::kTankHelmet], 0);

  watchUntil([] { return boss().pixelX() == 1934; });
  // Puts the hero above the deck, 50 pixels to the right of the tank's position, and lets him drop
  // onto it; he comes to rest 48 pixels above that position.
  hero().x = boss().x + px(50);
  hero().y = boss().y - px(70);
  watchUntil([] { return hero().has(StateBit::kRiding); });
  made.clear();
  watch(2 * 14);
  EXPECT_NEAR(heroY(), boss().pixelY() - 48, 1);
  EXPECT_NEAR(heroX() - boss().pixelX(), 50, 4) << "the deck carries him";
  EXPECT_EQ(made[Chara::kTankShot], 0);
  EXPECT_EQ(made[Chara::kTankHelmet], 2);
  EXPECT_EQ(applet().bossTask->child[2]->param->y, boss().y - px(25));

  // Held by an ActorRef, which turns false once the actor is gone, as is checked below.
  const ActorRef helmet = findAll(Chara::kTankHelmet).back();
  EXPECT_GT(strike(helmet, Weapon::kBuster), 0);
  watch(2);
  EXPECT_FALSE(helmet);

  EXPECT_EQ(strikeBoss(Weapon::kBoomerang), 4);
  beatWith(Weapon::kBuster);
  watch(45);
  EXPECT_EQ(count(Chara::kTank), 1);
  // 2112 is the floor of the room that enterFortressBoss() builds for this stage.
  EXPECT_EQ(heroY(), 2112) << "the deck is gone";
  EXPECT_EQ(sceneAfterPlay(), "GormStageSelectInit");
}

TEST_F(FortressBosses, TheTurretsFireTogetherAndOnlyBombsBreakThem) {
  enterFortressBoss(Stage::kFortress4);
  watchUntil([&] { return made[Chara::kTurretShot] > 0; });
  // The wait ends in the first frame with any shot, so five here means that all turrets fired in
  // the same frame.
  EXPECT_EQ(made[Chara::kTurretShot], 5);
  EXPECT_EQ(count(Chara::kBombBlock), 5);

  std::vector<int> gauge;
  for (GENERAL_TASK* turret : findAll(Chara::kTurret)) {
    EXPECT_EQ(strike(turret, Weapon::kFlame, 2), 0);
    EXPECT_FALSE(applet().stageClearState);
    strike(turret, Weapon::kBomb);
    watch(2);
    gauge.push_back(boss().hp);
  }
  // Each bombed turret takes 6 off the one gauge they share, and only the fifth brings it below 1.
  EXPECT_THAT(gauge, ElementsAre(22, 16, 10, 4, -2));
  EXPECT_EQ(sceneAfterPlay(), "GormStageSelectInit");
}

TEST_F(FortressBosses, GormsMachineMustBeBeatenTwice) {
  enterFortressBoss(Stage::kFortress5);
  const std::vector<int> xs = trace(Key::kNone, 100, [] { return boss().pixelX(); });
  // It ranges from 115 to about 208 pixels.
  EXPECT_EQ(std::ranges::min(xs), 176 - 64 + 3);
  EXPECT_NEAR(std::ranges::max(xs), 176 + 32, 2);
  EXPECT_EQ(strikeBoss(Weapon::kFlame, 2), 14);
  EXPECT_EQ(strikeBoss(Weapon::kFlame, 2), 14);

  watchUntilPose(12);
  made.clear();
  // Pose 14 opens the second fight, exactly 16 frames after pose 12, with a full gauge again and
  // no harm from the flame that took 14 before.
  EXPECT_EQ(watchUntilPose(14), 16);
  EXPECT_EQ(made[Chara::kGormMachine], 9) << "plates";
  EXPECT_EQ(boss().hp, kFullLife);
  EXPECT_FALSE(applet().stageClearState);
  EXPECT_EQ(strikeBoss(Weapon::kFlame, 2), 0);

  watchUntil([] { return find(Chara::kGormMachineShot) != nullptr; });
  const GT_PARAM& shot = *find(Chara::kGormMachineShot)->param;
  watchUntil([&] { return shot.vy < 0; });
  // Read in the first frame in which the shot moves upwards, so this is where it turned.
  EXPECT_EQ(shot.pixelY(), 428) << "it bounces";

  // Set beforehand so that the check at the end shows that winning clears them.
  applet().warpBossBeaten.fill(true);
  beatWith(Weapon::kBomb);
  EXPECT_EQ(sceneAfterPlay(), "GormStageSelectCtrl");
  EXPECT_EQ(applet().stageCleared[Stage::kFortress5], 1);
  EXPECT_THAT(applet().warpBossBeaten, testing::Each(false));
}

TEST_F(FortressBosses, OnlyBubblesHurtThePhantomAndItsFallLeadsToTheEnding) {
  enterFortressBoss(Stage::kFortress6);
  // These poses belong to the introduction; awaitFight() keeps them.
  EXPECT_THAT(poses, IsSupersetOf({2, 3, 4, 5, 6}));
  watch(2);
  // A copy, since boss() returns a reference that would move along with the boss.
  const GT_PARAM before = boss();
  made.clear();
  // 336 frames bring it back to where it was, with a shot every 12 frames, 28 in all.
  watch(3 * 16 * 7);
  EXPECT_NEAR(boss().x, before.x, px(1)) << "its path closes";
  EXPECT_NEAR(boss().y, before.y, px(1));
  EXPECT_EQ(made[Chara::kGormPhantomShot], 3 * 16 * 7 / 12);

  EXPECT_EQ(strikeBoss(Weapon::kBubble), 1);
  EXPECT_EQ(strikeBoss(Weapon::kBuster), -1);
  // Takes a point off first, so that the full gauge after the freeze shows that stopping time
  // gives life back.
  strikeBoss(Weapon::kBubble);
  fireTimeFreeze();
  EXPECT_EQ(boss().hp, kFullLife);
  watchUntil([] { return !applet().timeStopOn; });

  applet().energyTanks = 3;
  beatWith(Weapon::kBubble);
  EXPECT_EQ(sceneAfterPlay(), "EndingInit");
  EXPECT_THAT(poses, IsSupersetOf({7, 8, 9}));
  EXPECT_EQ(applet().progressWord(Save::kCompletion), 1);
  EXPECT_EQ(applet().progressWord(Save::kStageCleared + int{Stage::kFortress6}), 1);
  EXPECT_EQ(applet().progressWord(Save::kTanks), 3);
  stepUntilScene(scene<&APPLET::MenuCtrl>, Key::kNone, 1500);
}

}  // namespace
