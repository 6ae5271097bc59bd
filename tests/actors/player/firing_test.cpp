/*
 * Checks how a press of the shot key becomes shots: where they start, how many may be out, what
 * they cost and what happens when energy or pool space runs out. Some tests press keys through
 * step(), which runs a whole frame. Others call PlayerShot() directly, so that the tally and the
 * gauge can be read before anything moves. The tally, the latch and the gauges live in the applet
 * and carry over between two calls within a test.
 */
#include "actors/core_test.h"

namespace {

using testing::ElementsAre;

class HeroFiring : public CoreTest {
 protected:
  static int shots() { return applet().playerShotCount; }
  static void setAutoFire(bool on) { applet().NV_DATA[Save::kAutoFire] = on; }
};

TEST_F(HeroFiring, TheShotStartsAheadOfHimAndFliesEighteenPixelsAFrame) {
  start(room());
  setAutoFire(false);
  step(Key::kShot | Key::kLeft);
  const GT_PARAM& shot = *find(Chara::kVoltShot)->param;
  // His first running frame takes him one pixel, from 127 to 126, and the shot starts 24 ahead of
  // that, at 102. Later frames give 84 and 66.
  EXPECT_EQ(shot.pixelX(), 126 - 24);
  EXPECT_EQ(shot.pixelY(), kFloorY - 10);
  EXPECT_THAT(trace(Key::kShot, 2, [&] { return shot.pixelX(); }), ElementsAre(84, 66));
  EXPECT_THAT(trace(Key::kShot, 1, [] { return hero().pattern; }),
              ElementsAre(HeroPattern::kStand));
  EXPECT_EQ(shots(), 1);
  stepUntil([] { return shots() == 0; }, Key::kShot, 6);
}

TEST_F(HeroFiring, TheShotHitsAnEnemyAndNotTheHero) {
  start(room());
  const GT_PARAM& frog = *dummy(Group::kEnemy, Chara::kFrog, HitSide::kEnemy, EventBit::kHittable,
                                kChipRect, 200, kFloorY)
                              .param;
  step(Key::kShot);
  // Fired from 151, the shot is at 169 after the first of these frames and reaches the frog on the
  // second. The value then stays at 15, so one shot hurts once.
  EXPECT_THAT(trace(Key::kNone, 4, [&] { return frog.hp; }), ElementsAre(20, 15, 15, 15));
  EXPECT_EQ(shots(), 0);
  EXPECT_EQ(hero().hp, kFullLife);
}

TEST_F(HeroFiring, AutomaticFireKeepsThreeShotsInTheAir) {
  start(room(), {.x = 30});
  setAutoFire(true);
  // A new shot comes on every second frame until three are out. From x 30 they have far to fly, so
  // none has left yet.
  EXPECT_THAT(trace(Key::kShot, 8, shots), ElementsAre(1, 1, 2, 2, 3, 3, 3, 3));
  // A shot that leaves is replaced in the same frame.
  EXPECT_THAT(trace(Key::kShot, 30, [] { return count(Chara::kVoltShot); }), testing::Each(3));
}

TEST_F(HeroFiring, TheLastShotMayCostMoreThanIsLeft) {
  start(room());
  applet().curWeapon = Weapon::kTornado;
  applet().WeaponEnergy[Weapon::kTornado] = 1;
  applet().playerTask->PlayerShot(KEY_SHOT);
  EXPECT_EQ(count(Chara::kTornadoVolley), 3);
  EXPECT_EQ(shots(), 3);
  EXPECT_EQ(applet().WeaponEnergy[Weapon::kTornado], 0);

  // Both are cleared so that the empty gauge is the one thing left to refuse the second call.
  applet().playerShotCount = applet().fireLatch = false;
  applet().playerTask->PlayerShot(KEY_SHOT);
  EXPECT_EQ(shots(), 0);
}

TEST_F(HeroFiring, AFullChargeNeedsEightyEnergy) {
  start(room());
  applet().curWeapon = Weapon::kFlame;
  // 79 has to come first: no frame passes between the rounds, so a flame from 80 would still be
  // counted.
  for (const int energy : {79, 80}) {
    applet().WeaponEnergy[Weapon::kFlame] = energy;
    applet().fireLatch = false;
    applet().playerTask->PlayerShot(KEY_SHOT);
    ASSERT_TRUE(applet().flameCharging);
    // Sets the charge to its last level by hand instead of holding the key; the call with 0 below
    // is the release.
    applet().lastShot[0]->param->work[3] = 2;
    applet().playerTask->PlayerShot(0);
    EXPECT_FALSE(applet().flameCharging);
    EXPECT_EQ(count(Chara::kChargedFlame), energy == 80);
  }
}

TEST_F(HeroFiring, AFullPoolDoesNotStopTimeForGood) {
  start(room());
  while (applet().gtManager.Entry(Group::kObject, nullptr)) {
  }
  // The loop above ends when Entry() finds no free place, so the freeze cannot get an actor that
  // would later end it.
  applet().curWeapon = Weapon::kTimeFreeze;
  step(Key::kShot);
  EXPECT_FALSE(applet().timeStopOn);
  EXPECT_EQ(shots(), 0);
}

}  // namespace
