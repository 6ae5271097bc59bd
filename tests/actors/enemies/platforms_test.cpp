/*
 * Checks the things a hero can stand on, be blocked by or be carried away by. Some of them work
 * through the stage's chip attributes, turning chips solid and open again, and others carry the
 * hero through his riding state. The tests therefore read both the object's record and the map,
 * and drop the hero from just above a platform when he has to land on it.
 */
#include "actors/enemy_test.h"
#include "data/lift_tracks.h"

namespace {

using testing::ElementsAre;

// Adds the checks these tests share: whether the hero is being carried, and whether a chip of the
// first map block is solid.
class Platforms : public EnemyTest {
 protected:
  static bool riding() { return hero().has(StateBit::kRiding); }
  static bool solid(int column, int row) {
    return applet().attributeAt(0, row * kBlockColumns + column) == Chip::kSolid;
  }
  // The height given must be slightly above the platform, as the hero gets six frames to land.
  // From 108 over the rhythm block he comes to rest at 112.
  void dropHeroAt(int x, int y) {
    hero().x = px(x);
    hero().y = px(y);
    stepUntil(riding, Key::kNone, 6);
  }
};

TEST_F(Platforms, TheRhythmBlockBearsTheHeroForThirtyFramesInFifty) {
  begin();
  place(Chara::kRhythmBlock, 200, 128, 7);
  const auto hidden = [] { return bool(find(Chara::kRhythmBlock)->flags & TaskFlag::kHidden); };
  const auto shown = [&] { return !hidden(); };
  step();
  // The placement's last number delays the first appearance by 7 frames. After that the block
  // shows for 30 and hides for 20.
  EXPECT_EQ(stepUntil(shown), 7);
  EXPECT_EQ(stepUntil(hidden), 30);
  EXPECT_EQ(stepUntil(shown), 20);
  dropHeroAt(200, 108);
  EXPECT_EQ(heroY(), 112);
  stepUntil(hidden);
  stepUntil([] { return hero().onGround(); }, Key::kNone, 10);
}

TEST_F(Platforms, TheTrapPlatformFallsAfterThreeRiddenFrames) {
  begin();
  const GT_PARAM& trap = place(Chara::kRideBlock, 200, 128);
  dropHeroAt(200, 108);
  // The hero is already riding when the trace starts. The platform stays still for two frames,
  // then gains 9 pixels a frame in speed.
  EXPECT_THAT(trace(Key::kNone, 4, [&] { return toPixels(trap.vy); }), ElementsAre(0, 0, 9, 18));
  untilCount(Chara::kRideBlock, 0);
}

TEST_F(Platforms, TheBarrierYieldsOnlyToABombsBlastFromEitherSide) {
  // The columns lie on either side of the hero, who turns towards the barrier as he throws.
  for (const int column : {12, 3}) {
    begin(room(), {.stage = Stage::kFortress4, .x = kHeroX});
    const GT_PARAM& barrier = place(Chara::kBombBlock, column * kChipSize + 8);
    step();
    EXPECT_TRUE(solid(column, 10) && solid(column, 11));
    EXPECT_EQ(shoot(barrier), kDeflected);
    // The deflected shot must leave the count before the weapon is changed.
    stepUntil([] { return applet().playerShotCount == 0; });

    applet().curWeapon = Weapon::kBomb;
    applet().WeaponEnergy[Weapon::kBomb] = kFullEnergy;
    step(Key::kShot | (column > 8 ? Key::kRight : Key::kLeft));
    untilCount(Chara::kBombBlock, 0);
    EXPECT_FALSE(solid(column, 10) || solid(column, 11));
    EXPECT_EQ(oldest(Chara::kItem).reqAnim, ItemType::kLargeWeapon);
    untilCount(Chara::kStickyBomb, 0);
    EXPECT_EQ(applet().playerShotCount, 0);
  }
}

TEST_F(Platforms, TheDragonSweepsAwayTheStonesItReaches) {
  begin();
  const GT_PARAM& reached = place(Chara::kDragonBlock, 72, 128);
  place(Chara::kDragonBlock, 104, 128);
  applet().bossTask = &dummy(Group::kEnemy, Chara::kDragon, HitSide::kEnemy, 0, 0, 80, 160);
  step();
  EXPECT_TRUE(solid(4, 7));
  applet().dragonFight = true;
  step();
  EXPECT_EQ(reached.vx, px(9));
  EXPECT_FALSE(solid(4, 7));
  EXPECT_TRUE(solid(6, 7));
  untilCount(Chara::kDragonBlock, 1);
}

TEST_F(Platforms, TheLiftCarriesTheHeroRoundItsTrackEitherWayWithoutOvershooting) {
  for (const int stage : {Stage::kBlast, Stage::kFortress4}) {
    begin(room(), {.stage = stage, .x = kHeroX});
    BlockChips& chips = applet().chipNo[0];
    chips.fill(0);
    const auto& corners = Rihuto_ChipType[liftTrackSet(stage)];
    // The corner chips go clockwise from the top left, marking a track from x 32 to 96 and y 64 to
    // 144.
    chips[4 * kBlockColumns + 2] = corners[0];
    chips[4 * kBlockColumns + 6] = corners[1];
    chips[9 * kBlockColumns + 6] = corners[2];
    chips[9 * kBlockColumns + 2] = corners[3];

    const GT_PARAM& lift = place(Chara::kLift, 2 * kChipSize + 8, 112);
    step();
    EXPECT_EQ(lift.vy, stage == Stage::kBlast ? px(5) : px(-5));
    dropHeroAt(lift.pixelX(), lift.pixelY() - 24);
    // The circuit is 288 pixels long, about 58 frames at the 5 pixels a frame seen on its upright
    // sides, so a 70-frame trace should take in all four corners. An extreme beyond the corner
    // chips would mean an overshoot.
    const std::vector<int> xs = trace(Key::kNone, 70, [&] { return lift.pixelX(); });
    const std::vector<int> ys = trace(Key::kNone, 70, [&] { return lift.pixelY(); });
    EXPECT_THAT(std::ranges::minmax(xs), testing::FieldsAre(32 + 8, 96 + 8));
    EXPECT_THAT(std::ranges::minmax(ys), testing::FieldsAre(64 + 11, 144 + 11));
    EXPECT_TRUE(riding());

    // Without its track it runs out of the screen, past the last row of chips.
    hero().x = px(220);
    // The track is removed while the lift is heading down, so that it carries on out of the
    // screen.
    stepUntil([&] { return lift.vx == 0 && lift.vy == px(5); });
    chips.fill(0);
    untilCount(Chara::kLift, 0);
  }
}

TEST_F(Platforms, AStarBrightensTwiceAndWrapsWithinItsScreen) {
  begin(TestStage().corridor(3), {.x = 384});
  GT_PARAM& star =
      *applet().ObjCreate(Kind::kStar, Chara::kStar, ImageSet::kStar, 256 + 232, 40, 0)->param;
  star.vx = px(8);
  // From 232 the star moves 8 pixels a frame to 248, and the next step to 256 wraps to 0 of its
  // own screen, the second one.
  EXPECT_THAT(trace(Key::kNone, 4, [&] { return star.pixelX() - 256; }),
              ElementsAre(240, 248, 0, 8));
  step(Key::kNone, 20);
  EXPECT_EQ(star.reqAnim, 2);
  applet().starsOff = true;
  EXPECT_EQ(untilCount(Chara::kStar, 0), 1);
}

TEST_F(Platforms, ATeleporterTakesOnlyAHeroInItsMiddle) {
  begin();
  applet().ObjCreate(Kind::kTeleporter, Chara::kTeleporter, ImageSet::kTeleporter, 40, kFloorY - 32,
                     0);
  for (const auto& [x, taken] : {std::pair{46, false}, {54, false}, {47, true}, {53, true}}) {
    hero().x = px(x);
    // A request from the previous position would otherwise hide a missing one.
    applet().warpRequest = false;
    step();
    EXPECT_EQ(applet().warpRequest, taken) << x;
    // Positions 47 to 53 are accepted and pull the hero to the centre at 50, and anything further
    // out leaves him alone.
    EXPECT_EQ(heroX(), taken ? 50 : x);
  }
}

}  // namespace
