/*
 * Checks how actors meet the map: floors, walls, ceilings, water and blocks that change the map
 * itself. Enemies go through moved(), which makes one move and then runs the checks. For the hero
 * a test sets the old and the new position by hand and calls a single check, since these rules
 * depend on the path between the two. Maps are drawn as text, one character for a chip of 16
 * pixels, and a short picture fills the screen from the bottom up.
 */
#include "actors/core_test.h"
#include "data/boss_rooms.h"

namespace {

class Terrain : public CoreTest {
 protected:
  // Where one frame's move takes an enemy.
  static GT_PARAM moved(int x, int y, int vx, int vy) {
    // The move comes before the checks, which judge where it led. The result is a copy, so later
    // calls do not change it.
    GENERAL_TASK& task = dummy(Group::kEnemy, Chara::kFrog, HitSide::kEnemy, 0, kChipRect, x, y);
    task.param->vx = px(vx);
    task.param->vy = px(vy);
    task.param->Move();
    task.TikeiCheck();
    task.WaterCheck();
    return *task.param;
  }
};

TEST_F(Terrain, AnEnemyLandsOnTheFirstFloorItCrossesAndKeepsItsSpeed) {
  start(room({"..##............", "................", "................", "....P.D.........",
              "################", "################", "################"}));
  // The way from 100 to 220 crosses the ledge at 128 and the floor below it; the first must win.
  // The ledge is the top of seven rows in a screen of 15, so it is chip row 8, and 8 x 16 = 128.
  const GT_PARAM faller = moved(48, 100, 0, 120);
  EXPECT_EQ(faller.pixelY(), 128);
  EXPECT_EQ(faller.vy, px(120));
  EXPECT_TRUE(faller.onGround());

  // It passes the hero's own wall, but a shutter stops it without opening.
  const GT_PARAM walker = moved(50, kFloorY, 60, 0);
  // The shutter is in column 6, whose left edge is 6 x 16 = 96. Half of the 15-pixel box is taken
  // off, and one more unit of fixed point keeps the box just clear of it.
  EXPECT_EQ(walker.x, px(96) - px(15) / 2 - 1);
  EXPECT_TRUE(walker.has(StateBit::kWallRight));
  EXPECT_FALSE(applet().doorMoving());
}

TEST_F(Terrain, ProbesOffTheMapFindNothing) {
  start(room(TestStage::Picture(3, "WWWWWWWWWWWWWWWW")));
  // The map is one screen of 256 pixels, so these lie off either side. The fall from 180 to 220
  // must go through, and no water may be found.
  for (const int x : {-600, -40, 600}) {
    const GT_PARAM lost = moved(x, 180, 5, 40);
    EXPECT_EQ(lost.pixelY(), 220) << x;
    EXPECT_FALSE(lost.inWater) << x;
  }
}

TEST_F(Terrain, InTheTankRoomOnlyTheFloorLineHoldsEnemies) {
  start(room({"..##............", "................", "................", "................",
              "################", "################", "################"}),
        {.stage = Stage::kFortress3});
  // With the fight on, the ledge at 128 that stopped the same fall in the first test is ignored:
  // 100 + 60 = 160 goes through, and the longer fall is held at 193 instead of reaching 220.
  applet().bossFightOn = true;
  EXPECT_EQ(moved(48, 100, 0, 60).pixelY(), 160);
  EXPECT_EQ(moved(48, 100, 0, 120).pixelY(), 193);
}

TEST_F(Terrain, AFastFallSlipsIntoAGapOfTwoChips) {
  start(room({"..........#", "..........#", "...........", "...........", "..........#",
              "..........#", "################", "################", "################"}));
  // The wall starts at 160, which x reaches from 153, and its gap runs from 128 to 160. Falling
  // from 140, the hero gets to 154 at speed 14 and is stopped; at 19 he gets to 159, just above
  // the floor of the gap, and slips in.
  for (const auto& [speed, slips] : {std::pair{14, false}, {19, true}}) {
    GT_PARAM& p = hero();
    p.oldX = px(153);
    p.oldY = px(140);
    p.x = p.oldX + (p.vx = px(7));
    p.y = p.oldY + (p.vy = px(speed));
    p.clear(StateBit::kOnGround);
    applet().playerTask->WallHit();
    EXPECT_EQ(p.touchingWall(), !slips);
  }
}

// The splash stands a chip above the water, where the hero sees it, also in a stage that does not
// start in its top row of screens.
TEST_F(Terrain, ASplashRisesFromTheWaterWhereverTheStageStarts) {
  const TestStage::Picture pool = {"########........", "................", "~~~~~~~~~~~~~~~~",
                                   "~~~~~~~~~~~~~~~~", "WWWWWWWWWWWWWWWW"};
  for (const int stage : {Stage::kMarine, Stage::kFortress4}) {
    start(room(pool), {.stage = stage, .y = 160});
    ASSERT_EQ(applet().GetStartYPos() > 0, stage == Stage::kFortress4);
    // Clears earlier effects and the record of a splash, so that the one found below comes from
    // this check.
    applet().gtManager.AllDelete(Group::kEffect);
    applet().splashDone = false;
    GT_PARAM& p = hero();
    p.x = p.oldX = px(200);
    // The surface is chip row 12, at 192, and the hero goes through it from 176 to 200.
    p.oldY = px(176);
    p.y = px(200);
    applet().playerTerrainPass = true;
    applet().playerTask->WaterCheck();
    applet().playerTerrainPass = false;

    const GENERAL_TASK* splash = find(Chara::kWater);
    ASSERT_NE(splash, nullptr) << stage;
    // Row 11, the chip above the surface, measured from the top of the view so that the start row
    // does not matter.
    EXPECT_EQ(splash->param->pixelY() - applet().viewTop(), 11 * kChipSize) << stage;
    EXPECT_TRUE(applet().playerInWater) << stage;
  }
}

TEST_F(Terrain, BlocksMakeTheirOwnChipsSolidEvenInAScreensFirstColumn) {
  start(TestStage().corridor(2));
  const auto before = applet().chipAtb;
  auto expected = before;
  // Chips are stored row by row for each screen: these are rows 10 and 11 of column 0 in screen 1.
  // The block at 264 is 8 pixels into that screen, the middle of its first column.
  expected[1][10 * kBlockColumns] = expected[1][11 * kBlockColumns] = Chip::kSolid;

  GENERAL_TASK& block = dummy(Group::kEnemy, Chara::kBombBlock, 1, 0, 0, 264, kFloorY);
  block.BlockAtbSet();
  // At 900 this block is beyond the two screens, which end at 512, and the dog is above the map.
  // Neither may change a chip.
  dummy(Group::kEnemy, Chara::kBombBlock, 1, 0, 0, 900, kFloorY).BlockAtbSet();
  dummy(Group::kEnemy, Chara::kFireDog, 1, 0, 0, 100, -100).BlockAtbSet_FireDog();
  EXPECT_EQ(applet().chipAtb, expected);
  block.BlockAtbReset();
  EXPECT_EQ(applet().chipAtb, before);
}

TEST_F(Terrain, OnlyTheSecondFortressShaftIsOpenAbove) {
  TestStage::Picture roofed(kBlockRows, "................");
  roofed[0] = roofed[12] = "################";
  for (const auto& [stage, bumps] :
       {std::pair{Stage::kFortress2, false}, {Stage::kFortress4, true}}) {
    // 1407 is 5 x 256 + 127, so the hero is in the roofed sixth screen, rising from 10 to 2
    // against its top row.
    start(TestStage().corridor(5).screen(5, 0, 5, roofed), {.stage = stage, .x = 1407});
    GT_PARAM& p = hero();
    p.oldY = px(10);
    p.y = p.oldY + (p.vy = px(-8));
    applet().playerTask->LandHit();
    EXPECT_EQ(p.touchingCeiling(), bumps) << stage;
  }
}

TEST_F(Terrain, InGormsRoomAWallStopsOnlyTheHeroGoingRight) {
  start(TestStage().screen(0, 0, 0).screen(
            1, 0, kGormRoomOrder,
            {"....#......#....", "################", "################", "################"}),
        {.stage = Stage::kFortress5});
  // The room is the second screen, so the game must be moved to it before its rule can apply.
  applet().playerTask->OrderMomentMove(kGormRoomOrder);
  // From 384 the hero gets to 334, inside the left block at 320, or to 434, inside the right one
  // at 432. Only the second counts as a wall, and an enemy making the same move passes it.
  for (const int speed : {-50, 50}) {
    GT_PARAM& p = hero();
    p.oldX = px(384);
    p.oldY = p.y = px(kFloorY);
    p.x = p.oldX + (p.vx = px(speed));
    applet().playerTask->WallHit();
    EXPECT_EQ(p.touchingWall(), speed > 0);
  }
  EXPECT_FALSE(moved(384, kFloorY, 50, 0).touchingWall());
}

}  // namespace
