/*
 * Checks what enemies have in common: the items they drop, the shots they fire and the sparks they
 * give off. Most tests open a plain room, create the object straight through the applet and keep a
 * reference to its parameter record, then step frames and read positions or speeds from it. Time
 * is frozen where a test must tell frames that count from frames that don't. Random results are
 * drawn many times and compared with shares or ranges.
 */
#include <set>

#include "actors/core_test.h"

namespace {

using testing::ElementsAre;
using EnemyCommon = CoreTest;

TEST_F(EnemyCommon, DropsFavourLargeCapsulesWhenLifeIsLow) {
  start(room());
  // The two values straddle the threshold: at 9 the large life capsule has a 10% share and the
  // small one 3%, and at 10 these swap, while the weapon shares stay put.
  for (const int hp : {9, 10}) {
    hero().hp = hp;
    std::map<int, int> drops;
    for (int i = 0; i < 100'000; ++i) ++drops[applet().playerTask->GetDropItemNo()];
    EXPECT_NEAR(drops[ItemType::kLargeLife], hp == 9 ? 10'000 : 3'000, 400);
    EXPECT_NEAR(drops[ItemType::kSmallLife], hp == 9 ? 3'000 : 10'000, 400);
    EXPECT_NEAR(drops[ItemType::kSmallWeapon], 30'000, 400);
    EXPECT_NEAR(drops[ItemType::kLargeWeapon], 5'000, 400);
  }
}

TEST_F(EnemyCommon, ADroppedItemHopsLandsAndLastsSeventyUnfrozenFrames) {
  start(room());
  const GT_PARAM& item = *applet().ItemCreate2(ItemType::kSmallLife, 40, 180)->param;
  EXPECT_THAT(trace(Key::kNone, 9, [&] { return item.pixelY(); }),
              ElementsAre(162, 150, 144, 144, 150, 162, 180, 192, 192));
  applet().timeStopOn = true;
  step(Key::kNone, 100);
  applet().timeStopOn = false;
  // The nine traced frames count towards the item's life but the hundred frozen ones do not, so 62
  // frames remain.
  EXPECT_EQ(stepUntil([] { return count(Chara::kItem) == 0; }), 71 - 9);
}

TEST_F(EnemyCommon, AMapItemReturnsUntilItIsTaken) {
  start(TestStage().corridor(3).item(ItemType::kEnergyTank, 200, 64));
  const auto leaveAndReturn = [&] {
    step(Key::kRight, 45);
    EXPECT_EQ(count(Chara::kItem), 0);
    step(Key::kLeft, 45);
  };
  leaveAndReturn();
  ASSERT_EQ(count(Chara::kItem), 1);
  // Laying the item on the hero makes him take it in the next step, and the flag then keeps it
  // from coming back.
  find(Chara::kItem)->param->x = hero().x;
  find(Chara::kItem)->param->y = hero().y;
  step();
  EXPECT_EQ(applet().energyTanks, 1);
  leaveAndReturn();
  EXPECT_EQ(count(Chara::kItem), 0);
  EXPECT_EQ(applet().itemTakenCopy[0].entries[0].flag, 1);
}

TEST_F(EnemyCommon, PlainShotsFlyTheirArcsAndHangWhileTimeStands) {
  struct Case {
    int chara;
    fix8 dx, dy;  // After two frames.
  };
  start(room());
  for (const Case& c :
       {Case{Chara::kCloudShot, -1216, px(-20)}, Case{Chara::kFireDogShot, px(-30), px(35)},
        Case{Chara::kRabbitShot, px(-20), 0}}) {
    // The shot is made while time stands, so the three frozen steps must add nothing and its
    // displacement comes from exactly two frames.
    applet().timeStopOn = true;
    const GT_PARAM& shot = *applet().EnemyShotCreate(c.chara, 220, kFloorY - 4, Dir::kLeft)->param;
    step(Key::kNone, 3);
    applet().timeStopOn = false;
    step(Key::kNone, 2);
    EXPECT_EQ(shot.x - px(220), c.dx) << c.chara;
    EXPECT_EQ(shot.y - px(kFloorY - 4), c.dy) << c.chara;
    stepUntil([&] { return count(c.chara) == 0; }, Key::kNone, 30);
  }
}

TEST_F(EnemyCommon, ASparkOutlivesItsParentInPlace) {
  start(room());
  GENERAL_TASK& enemy = dummy(Group::kEnemy, Chara::kFrog, HitSide::kEnemy, 0, 0, 50, 50);
  const GT_PARAM& spark = *enemy.createHitSpark()->param;
  enemy.param->vx = px(5);
  step();
  applet().gtManager.Delete(&enemy);
  dummy(Group::kEnemy, Chara::kFrog, HitSide::kEnemy, 0, 0, 200, 50);  // Takes over the record.
  step();
  // The spark followed its parent from 50 to 55 and must stay there, not jump to 200 with the
  // record's new owner.
  EXPECT_EQ(spark.pixelX(), 55);
}

TEST_F(EnemyCommon, LobbedShotsScatterWithinTheirRanges) {
  struct Case {
    int chara, highArc;
    fix8 slowest, fastest, rise;
  };
  start(room());  // The hero is 100 pixels to the left.
  for (const Case& c : {Case{Chara::kMortarShot, 0, px(-18), px(-20), px(-13)},
                        Case{Chara::kMortarShot, 1, px(-2), px(-4), px(-22)},
                        Case{Chara::kThrowerShot, 0, px(-76) / 8, px(-96) / 8, px(-13)}}) {
    std::set<fix8> speeds;
    for (int i = 0; i < 300; ++i) {
      GENERAL_TASK* shot = applet().EnemyShotCreate(c.chara, heroX() + 100, 100, Dir::kLeft);
      shot->param->work[2] = c.highArc;
      // The high arc is chosen after creation, so it is this first control call that must read it
      // and pick the speed.
      shot->Ctrl();
      speeds.insert(shot->param->vx);
      ASSERT_EQ(shot->param->vy, c.rise);
      applet().gtManager.Delete(shot);
    }
    // Leftward speeds are negative, so the smallest in the set is the fastest. Equality also
    // demands that both ends of the range turn up within 300 throws.
    EXPECT_EQ(*speeds.begin(), c.fastest);
    EXPECT_EQ(*speeds.rbegin(), c.slowest);
  }
}

}  // namespace
