/*
 * Plays the stage bosses frame by frame and checks their poses, shots, weak points and what they
 * do to the room and the hero. A test puts a boss in place, with enterStageBoss or by hand, then
 * steps or watches frames until a wanted pose or condition comes up. Watching fills shared
 * records: made counts the characters created, poses holds the states seen, and harmful the
 * characters that could hurt. They go on growing during a fight, so a test clears one just before
 * the stretch it wants to judge.
 */
#include "actors/bosses/boss_test.h"
#include "actors/core/shared_words.h"
#include "data/boss_rooms.h"

namespace {

using testing::ElementsAre;
using testing::Pair;
using StageBosses = BossTest;

TEST_F(StageBosses, EachGoesThroughAllItsStatesAndFallsToItsWeakness) {
  struct Case {
    int stage;
    int states;  // with those of its introduction; Lava's weave has a test of its own
    // What the boss must create in every bout, and what must also turn up among the harmful
    // characters.
    std::vector<int> shots;
    // The finishing weapon with its charge level, and the life that one such hit must take. Fern's
    // 14 agrees with the Collision table, where a flame of charge 2 leaves 6 of 20.
    int weakness, charge, damage;
  };
  using namespace Chara;
  for (const Case& c : {
           Case{Stage::kMarine, 5, {kMarineBubble, kMarineShot}, Weapon::kBlade, 0, 5},
           Case{Stage::kSky, 5, {kSkyTornado}, Weapon::kShield, 0, 8},
           Case{Stage::kSwift, 7, {kSwiftShot}, Weapon::kFlame, 2, 10},
           Case{Stage::kLava, 9, {kLavaShot}, Weapon::kBubble, 0, 8},
           Case{Stage::kFern, 6, {kFernShield, kFernShot}, Weapon::kFlame, 2, 14},
           Case{Stage::kSteel, 6, {kSteelShot}, Weapon::kBlade, 0, 14},
           Case{Stage::kPrism, 6, {kPrismShot}, Weapon::kBlade, 0, 6},
           Case{Stage::kBlast, 5, {kBlastShot, kBlastExplosion}, Weapon::kTornado, 0, 10},
       }) {
    SCOPED_TRACE(c.stage);
    enterStageBoss(c.stage);

    // The hero paces, hops and fires, and the boss is hit, harmfully and not. It must keep
    // attacking and stay in its room.
    for (int bout = 0; bout < 4; ++bout) {
      // Only made starts afresh for each bout: the shots must appear in all four, while a state or
      // a harmful character need turn up just once in the whole fight.
      made.clear();
      for (int i = 0; i < 20; ++i) {
        // A bout is 20 rounds of 4 + 8 = 12 frames, 240 in all. The hero heads right for five
        // rounds and left for five, twice over, and presses fire in rounds 0, 5, 10 and 15.
        watch(4, Key::kJump | (i % 10 < 5 ? Key::kRight : Key::kLeft));
        watch(8, i % 5 ? Key::kNone : Key::kShot);
        // Round 9 strikes with the buster and round 19 with the blade, which is the weakness of
        // some bosses and not of others.
        if (i % 10 == 9) strikeBoss(i == 9 ? Weapon::kBuster : Weapon::kBlade);
        // Life is restored every round, or the blows would end the fight before all the states
        // were seen.
        boss().hp = kFullLife;
        ASSERT_FALSE(applet().bossTask->ScreenOutCheck(Edge::kAny));
      }
      for (const int shot : c.shots) EXPECT_GT(made[shot], 0) << shot << " in bout " << bout;
    }
    EXPECT_EQ(std::ssize(poses), c.states) << testing::PrintToString(poses);
    EXPECT_THAT(harmful, testing::IsSupersetOf(c.shots));
    EXPECT_THAT(harmful, testing::Contains(boss().chara));

    // A strike on a guarding or still invincible boss would take nothing, so the measured blow
    // waits until both have passed.
    watch(20);
    watchUntil([] { return !boss().guard && !boss().invincible(); });
    // Full life is more than the largest damage listed, 14, so this blow leaves a boss for
    // beatWith to finish.
    boss().hp = kFullLife;
    EXPECT_EQ(strikeBoss(c.weakness, c.charge), c.damage);
    beatWith(c.weakness, c.charge);
    EXPECT_EQ(sceneAfterPlay(), "WeaponGetInit");
  }
}

TEST_F(StageBosses, OnShowEachDropsInAndStrikesItsPose) {
  start(room());
  for (const BossEntrance& entrance : kStageBosses) {
    SCOPED_TRACE(entrance.chara);
    applet().createBoss(entrance.chara, heroX(), 0, Dir::kLeft);
    // Wanting the end of the animation as well as its number makes sure that the pose has been
    // played through, not merely requested.
    watchUntil([&] { return boss().reqAnim == entrance.poseAnim && boss().animEnded(); },
               Key::kNone, 30);
    EXPECT_EQ(boss().pixelY(), 128);
  }
}

TEST_F(StageBosses, TheirOwnElementRefillsThem) {
  for (const auto& [stage, weapon] : {std::pair{Stage::kMarine, Weapon::kBubble},
                                      {Stage::kLava, Weapon::kFlame},
                                      {Stage::kLava, Weapon::kBomb},
                                      {Stage::kFern, Weapon::kShield}}) {
    enterStageBoss(stage);
    // Starting from 3 tells a refill from a hit that does nothing. The boss must also stay open to
    // the next hit, unlike after a blow that hurts.
    boss().hp = 3;
    strikeBoss(weapon);
    step();
    EXPECT_EQ(boss().hp, kFullLife) << stage;
    EXPECT_FALSE(boss().invincible()) << stage;
  }
}

TEST_F(StageBosses, StoppedTimeHoldsThemAllDrainsSwiftAndRefillsPrism) {
  for (int stage = 0; stage < kBossStageCount; ++stage) {
    SCOPED_TRACE(stage);
    enterStageBoss(stage);
    step(Key::kNone, 10);
    boss().hp = 20;
    fireTimeFreeze();
    // A copy, taken once time has stopped; a reference would follow the boss and the comparisons
    // below would prove nothing.
    const GT_PARAM before = boss();
    step(Key::kNone, 30);
    EXPECT_EQ(boss().x, before.x);
    EXPECT_EQ(boss().y, before.y);
    EXPECT_EQ(boss().scriptIndex, before.scriptIndex);
    // Swift loses 5 of its 20 points while time stands still, Prism fills up, and the others keep
    // what they had.
    EXPECT_EQ(boss().hp, stage == Stage::kSwift ? 15 : stage == Stage::kPrism ? kFullLife : 20);
  }

  // At the rate seen above, 5 points in some 30 frames, the last 2 run out in about 12. Death by
  // draining must clear the stage and set time going again.
  enterStageBoss(Stage::kSwift);
  boss().hp = 2;
  fireTimeFreeze();
  stepUntil([] { return applet().stageClearState; }, Key::kNone, 13);
  EXPECT_FALSE(applet().timeStopOn);
}

TEST_F(StageBosses, AHitShieldsThemForEightFramesAndTheLastBurstsThem) {
  enterStageBoss(Stage::kMarine);
  std::vector<int> damage;
  damage.reserve(10);
  // The first blow takes 3, the next eight take nothing, and the tenth takes 3 again.
  for (int i = 0; i < 10; ++i) damage.push_back(strikeBoss(Weapon::kBuster));
  EXPECT_THAT(damage, ElementsAre(3, 0, 0, 0, 0, 0, 0, 0, 0, 3));

  beatWith(Weapon::kBlade);
  // The number of explosions present after each of the five frames that follow the defeat; by the
  // last of them the boss itself is gone.
  EXPECT_THAT(trace(Key::kNone, 5, [] { return count(Chara::kExplosion); }),
              ElementsAre(2, 2, 2, 8, 12));
  EXPECT_EQ(count(Chara::kMarineBoss), 0);
}

TEST_F(StageBosses, MarineWaitsForTheHerosLevelThenFloatsOverHimAndSinks) {
  enterStageBoss(Stage::kMarine);
  watchUntilPose(2);
  EXPECT_EQ(made[Chara::kMarineShot], 1);
  // Downward speed marks the start of the sinking, so the height and the column are read while it
  // is still over the hero.
  watchUntil([] { return boss().vy > 0; });
  EXPECT_EQ(boss().pixelY(), applet().viewTop() + 80 + 3);
  EXPECT_NEAR(boss().pixelX(), heroX(), 1);

  watchUntilPose(0);
  // Positions are in fixed point, so this lifts the boss by a fraction of a pixel. That is enough
  // to put it off the hero's level and keep it in pose 0 for the 30 frames.
  boss().y -= 1;
  poses.clear();
  watch(30);
  EXPECT_THAT(poses, ElementsAre(0));
}

TEST_F(StageBosses, SkyBlowsThreeVolleysFromEachSideAndItsWindDiesWithIt) {
  enterStageBoss(Stage::kSky);
  for (const int wind : {Wind::kLeft, Wind::kRight}) {
    made.clear();
    watchUntil([] { return applet().windPush != Wind::kNone; });
    EXPECT_EQ(applet().windPush, wind);
    // The wind blows left when the boss is in the right half of the 256-pixel view, and right when
    // it is in the left half.
    EXPECT_EQ(boss().pixelX() - applet().viewLeft() > 128, wind == Wind::kLeft);
    watchUntilPose(0);
    EXPECT_EQ(made[Chara::kSkyTornado], 3 * 6);
    EXPECT_EQ(applet().windPush, Wind::kNone);
    // Waiting for pose 3 also lets the last tornadoes go, so that the next side starts with none.
    watchUntilPose(3);
    EXPECT_EQ(count(Chara::kSkyTornado), 0);
  }
  watchUntil([] { return applet().windPush != Wind::kNone; });
  // Life is emptied in the middle of a gust, and a single step must stop the wind.
  boss().hp = 0;
  step();
  EXPECT_EQ(applet().windPush, Wind::kNone);
}

TEST_F(StageBosses, LavaDashesAtWhoeverHitsItAndWeavesIfABombMeetsTheDash) {
  enterStageBoss(Stage::kLava);
  strikeBoss(Weapon::kBuster);
  watchUntilPose(8);
  EXPECT_NEAR(boss().pixelX(), heroX(), 12);
  // The bubble is its weakness and takes 8 in the table above, but nothing in pose 8.
  EXPECT_EQ(strikeBoss(Weapon::kBubble), 0);

  // The dash has just ended within 12 pixels of the hero, so he runs off before the next one is
  // provoked.
  step(Key::kRight, 35);
  strikeBoss(Weapon::kBuster);
  watchUntilPose(7);
  strikeBoss(Weapon::kBomb);
  // Pose 9 comes between two dashes in pose 7, and the direction must have changed after each of
  // the three turns.
  for (int turn = 0; turn < 3; ++turn) {
    watchUntilPose(9);
    const int dir = boss().dir;
    watchUntilPose(7);
    EXPECT_NE(boss().dir, dir);
  }
  watchUntilPose(4);
  EXPECT_EQ(strikeBoss(Weapon::kBubble), 8);
}

TEST_F(StageBosses, FernWaitsForItsFourLeavesToFall) {
  enterStageBoss(Stage::kFern);
  watchUntilPose(4);
  std::vector<int> columns;
  for (const GENERAL_TASK* leaf : findAll(Chara::kFernShot)) {
    // The offset of 7 pixels is taken backwards along the leaf's own direction, so leaves facing
    // either way give columns 50 apart.
    columns.push_back(leaf->param->pixelX() + leaf->param->forward(-7) - applet().viewLeft());
  }
  EXPECT_THAT(columns, ElementsAre(53, 103, 153, 203));
  watchUntilPose(3);
  EXPECT_EQ(count(Chara::kFernShot), 0);
  // Counted since the fight began: three thrown earlier and the four that fell.
  EXPECT_EQ(made[Chara::kFernShot], 3 + 4);
}

TEST_F(StageBosses, SteelJumpsAtAShotAndTurnsItsConveyorEvery62Frames) {
  enterStageBoss(Stage::kSteel);
  watch(5);
  EXPECT_TRUE(boss().onGround());
  watch(1, Key::kShot);
  EXPECT_FALSE(boss().onGround());

  ASSERT_EQ(count(Chara::kSteelLift), 2);
  EXPECT_GE(find(Chara::kSteelController)->param->pixelY(), applet().viewTop() + 256)
      << "the conveyor's keeper stays out of sight";
  // A reference, so that the conditions below see the gear change.
  const GT_PARAM& gear = *find(Chara::kSteelLift)->param;
  // Waiting for the change to 1 first makes the count cover a whole turn and not the rest of one
  // already under way.
  watchUntil([&] { return gear.reqAnim == 1; });
  EXPECT_EQ(watchUntil([&] { return gear.reqAnim == 0; }), 62);
}

// Heights count from the stage's start row, which need not be the top row of its grid, and the room
// need not be in the start row either.
TEST_F(StageBosses, FernsLeavesAndSteelsGearsKeepToTheRoomWhereverTheStageStarts) {
  struct Case {
    int stage;
    int row;  // of the room, counted from the start row
  };
  for (const Case c : {Case{Stage::kFern, 0}, Case{Stage::kFortress4, 0},
                       Case{Stage::kFortress4, 1}, Case{Stage::kFortress4, -1}}) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", room row " << c.row);
    // Row 1 lies one block height below the start row, and row -1 gives a height above it.
    const int floorY = c.row * kBlockHeight + kFloorY;
    start(TestStage().screen(0, c.row, c.row == 0 ? 0 : 1), {.stage = c.stage, .y = floorY});
    // Checks the premise: the fortress stage starts below the top of its grid and Fern's does not.
    ASSERT_EQ(applet().GetStartYPos() > 0, c.stage == Stage::kFortress4);
    applet().playerNoHit = true;
    const int left = applet().viewLeft();
    const int top = applet().viewTop();
    ASSERT_EQ(top, c.row * kBlockHeight);

    applet().gtManager.Entry(Group::kEnemy, Chara::kSteelController, 200, floorY,
                             ImageSet::kSteelLift, 0, Kind::kSteelController, 0);
    step();
    std::vector<std::pair<int, int>> gears;
    for (const GENERAL_TASK* gear : findAll(Chara::kSteelLift)) {
      gears.emplace_back(gear->param->pixelX() - left, gear->param->pixelY() - top);
    }
    // Both gears lie 104 pixels from the middle of the view: 128 - 104 = 24 and 128 + 104 = 232.
    EXPECT_THAT(gears, ElementsAre(Pair(24, 207), Pair(232, 207)));
    ASSERT_NE(find(Chara::kSteelController), nullptr);
    EXPECT_EQ(find(Chara::kSteelController)->param->pixelY() - top, 256)
        << "the conveyor's keeper waits just under the room";

    applet().createBoss(Chara::kFernBoss, 200, floorY, Dir::kLeft);
    // These three settings put the boss straight into its fight, without the introduction.
    boss().work[Work::kBossRole] = 1;
    boss().reqAnim = kStageBosses[Stage::kFern].fightAnim;
    applet().bossFightOn = true;
    watchUntilPose(4);
    std::vector<int> leafHeights;
    for (const GENERAL_TASK* leaf : findAll(Chara::kFernShot)) {
      leafHeights.push_back(leaf->param->pixelY() - top);
    }
    EXPECT_THAT(leafHeights, ElementsAre(6, 6, 6, 6)) << "four leaves start down from the top";
  }
}

TEST_F(StageBosses, PrismHoldsTheHeroWithoutUsingHisWeaponAndLetsGoWhenItFalls) {
  enterStageBoss(Stage::kPrism);
  APPLET& game = applet();
  // Marked values for the weapon, its energy and the shot count, so that any use of the hero's own
  // weapon would show.
  game.curWeapon = Weapon::kBlade;
  game.WeaponEnergy[Weapon::kBlade] = 100;
  game.playerShotCount = 1;
  watchUntil([&] { return game.playerFrozen; });
  const int x = heroX();
  // The freeze effect is still there after 9 frames and gone after 15, yet the hero, pushing right
  // throughout, has not moved.
  watch(9, Key::kRight);
  EXPECT_GT(count(Chara::kTimeFreeze), 0);
  watch(6, Key::kRight);
  EXPECT_EQ(count(Chara::kTimeFreeze), 0);
  EXPECT_EQ(heroX(), x);
  EXPECT_EQ(game.WeaponEnergy[Weapon::kBlade], 100);
  EXPECT_EQ(game.playerShotCount, 1);
  // The hold works through playerFrozen, not through the stopped time of the hero's own weapon.
  EXPECT_FALSE(game.timeStopOn);

  watchUntil([&] { return !game.playerFrozen; }, Key::kNone, 5);
  watchUntil([&] { return game.playerFrozen; });
  boss().hp = 0;
  step();
  EXPECT_FALSE(game.playerFrozen);
}

TEST_F(StageBosses, BlastPacesUntilTheFirstShotAndHasOneChargeOutAtATime) {
  enterStageBoss(Stage::kBlast);
  const std::vector<int> xs =
      trace(Key::kNone, 100, [] { return boss().pixelX() - applet().viewLeft(); });
  // With no shot fired, the turning points must lie in 56 to 62 on the left and 194 to 200 on the
  // right.
  EXPECT_NEAR(std::ranges::min(xs), 56 + 3, 3);
  EXPECT_NEAR(std::ranges::max(xs), 200 - 3, 3);
  watchUntil([] { return boss().reqAnim == 0; }, Key::kShot, 1);

  for (int i = 0; i < 200; ++i) {
    // Fire is pressed on every other frame, because a new press needs a release before it.
    watch(1, i % 2 ? Key::kShot : Key::kNone);
    boss().hp = kFullLife;
    ASSERT_LE(count(Chara::kBlastShot), 1);
  }
  // Shows that the limit of one was tested on several charges and not on an empty room.
  EXPECT_GT(made[Chara::kBlastShot], 3);
}

}  // namespace
