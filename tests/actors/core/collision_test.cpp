#include "actors/core_test.h"

namespace {

class Collision : public CoreTest {
 protected:
  void SetUp() override { start(room()); }

  // It can be hit but does no harm, and stands at (100, 60) with 20 points of life, where shot()
  // also aims by default.
  static GT_PARAM& target(int chara, int rect = kChipRect) {
    return *dummy(Group::kEnemy, chara, HitSide::kEnemy, EventBit::kHittable, rect, 100, 60).param;
  }
  // Sets the weapon and raises the shot count as real firing would, since a shot that is used up
  // lowers the count again. The character numbers of the shots must follow the order of the
  // weapons.
  static GENERAL_TASK& shot(int weapon, int x = 100) {
    applet().curWeapon = weapon;
    ++applet().playerShotCount;
    return dummy(Group::kShot, Chara::kVoltShot + weapon, HitSide::kPlayer, EventBit::kHurts,
                 kSmallRect, x, 60);
  }
  // Can still be read after a step, because a removed actor is freed a frame late.
  static bool usedUp(const GENERAL_TASK& task) { return task.flags & TaskFlag::kDelete; }
  static void clearRoom() {
    for (int group : {Group::kEnemy, Group::kShot, Group::kItem})
      applet().gtManager.AllDelete(group);
    applet().playerShotCount = 0;
  }
  // Puts an item on the hero, its type given as the animation number. The refill runs on for some
  // frames after the touch, so this waits for its end and the caller can read the final amount.
  void pickUp(int type) {
    GT_PARAM& item = *dummy(Group::kItem, Chara::kItem, HitSide::kItem, EventBit::kHurts,
                            kSmallRect, heroX(), heroY())
                          .param;
    item.reqAnim = type;
    step();
    EXPECT_TRUE(item.has(StateBit::kTaken));
    clearRoom();
    stepUntil([] { return !applet().refillOn; });
  }
};

TEST_F(Collision, ShotsDamageHealOrBounceByTheTable) {
  struct Case {
    int weapon, charge, chara, hp, hitWeapon;
    bool usedUp, bounced;
  };
  // From 20 points the buster takes 5 off a frog, and a flame takes 3 off Fern at charge 1 and 14
  // at charge 2. A healing shot is used up but leaves no hit mark; a bounced one still counts as
  // being out.
  const Case cases[] = {
      {Weapon::kBuster, 0, Chara::kFrog, 15, Weapon::kBuster, true, false},
      {Weapon::kBuster, 0, Chara::kBat, 0, Weapon::kBuster, true, false},
      {Weapon::kBlade, 0, Chara::kBat, 0, Weapon::kBlade, false, false},
      {Weapon::kFlame, 1, Chara::kFernBoss, 17, Weapon::kFlame, true, false},
      {Weapon::kFlame, 2, Chara::kFernBoss, 6, Weapon::kFlame, true, false},
      {Weapon::kFlame, 0, Chara::kLavaBoss, kFullLife, Weapon::kNone, true, false},
      {Weapon::kBuster, 0, Chara::kSpring, 20, Weapon::kNone, false, true},
      {Weapon::kBuster, 0, Chara::kTurretController, 20, Weapon::kNone, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    const GT_PARAM& enemy = target(c.chara);
    const GENERAL_TASK& fired = shot(c.weapon);
    // The shot carries its charge level here.
    fired.param->work[3] = c.charge;
    step();
    EXPECT_EQ(enemy.hp, c.hp);
    EXPECT_EQ(enemy.hitWeapon, c.hitWeapon);
    EXPECT_EQ(usedUp(fired), c.usedUp);
    EXPECT_EQ(applet().playerShotCount, c.usedUp ? 0 : 1);
    EXPECT_EQ(fired.param->guard, c.bounced);
    clearRoom();
  }
}

TEST_F(Collision, AGuardSendsTheShotBackHarmless) {
  target(Chara::kFrog).guard = 1;
  const GT_PARAM& behind = target(Chara::kFrog);
  // Starting at 82 with a speed of 18, it reaches 100 in this step, where both frogs stand. The
  // guard turns it back and upwards, and the second frog must not be hurt.
  GT_PARAM& fired = *shot(Weapon::kBuster, 82).param;
  fired.vx = px(18);
  step();
  EXPECT_EQ(fired.vx, px(-18));
  EXPECT_EQ(fired.vy, px(-18));
  EXPECT_EQ(behind.hp, 20);
}

TEST_F(Collision, RectanglesMustOverlapNowOrHalfWay) {
  struct Case {
    int x, speed;
    bool hit;
  };
  // Both boxes are 8 wide and the target is at 100, so a distance of 8 only touches and 7
  // overlaps. From 90 at speed 20 the shot ends at 110, too far, but its half-way point is 100.
  for (const auto& [x, speed, hit] : {Case{92, 0, false}, Case{93, 0, true}, Case{107, 0, true},
                                      Case{108, 0, false}, Case{90, 20, true}}) {
    const GT_PARAM& enemy = target(Chara::kFrog, kSmallRect);
    shot(Weapon::kBuster, x).param->vx = px(speed);
    step();
    EXPECT_EQ(enemy.wasHit(), hit) << x;
    clearRoom();
  }
}

TEST_F(Collision, ABossTakesOneHitAFrame) {
  for (const bool fight : {false, true}) {
    applet().bossFightOn = fight;
    const GT_PARAM& boss = target(Chara::kMarineBoss);
    shot(Weapon::kBuster);
    shot(Weapon::kBuster);
    step();
    // Each buster shot takes 3: both count outside a fight, 20 - 6 = 14, and one during it, 20 - 3
    // = 17.
    EXPECT_EQ(boss.hp, fight ? 17 : 14);
    clearRoom();
  }
}

TEST_F(Collision, ABombSticksToArmourButStopsAtAPart) {
  target(Chara::kFrog);
  const GT_PARAM& stuck = *shot(Weapon::kBomb).param;
  step();
  EXPECT_EQ(stuck.reqAnim, 1);
  EXPECT_EQ(stuck.pixelX(), 104);
  clearRoom();

  target(Chara::kFernShield);
  const GT_PARAM& stopped = *shot(Weapon::kBomb).param;
  step();
  EXPECT_EQ(stopped.reqAnim, 3);
  EXPECT_TRUE(stopped.guard);
}

TEST_F(Collision, ManyBlowsInOneFrameDoNotWrapRoundToLife) {
  // The sum of six blows must stay below zero; if it passed the low end of its integer type it
  // would come out as positive life.
  for (int i = 0; i < 6; ++i) hazardOnHero(Chara::kLaserLeft);
  step();
  EXPECT_LT(hero().hp, 0);
}

TEST_F(Collision, PickUpsRefillUpToTheirLimits) {
  hero().hp = 10;
  pickUp(ItemType::kSmallLife);
  EXPECT_EQ(hero().hp, 12);
  pickUp(ItemType::kLargeLife);
  EXPECT_EQ(hero().hp, 22);
  // 10 + 2 = 12 and 12 + 10 = 22, but the second large refill is cut off at full life.
  pickUp(ItemType::kLargeLife);
  EXPECT_EQ(hero().hp, kFullLife);

  applet().curWeapon = Weapon::kBlade;
  applet().WeaponEnergy[Weapon::kBlade] = 100;
  pickUp(ItemType::kLargeWeapon);
  EXPECT_EQ(applet().WeaponEnergy[Weapon::kBlade], 180);

  for (int i = 0; i < 10; ++i) {
    pickUp(ItemType::kEnergyTank);
    pickUp(ItemType::kExtraLife);
  }
  EXPECT_EQ(applet().energyTanks, 4);
  EXPECT_EQ(applet().livesLeft, 9);
}

TEST_F(Collision, ABombStokesTheLavaBossButBreaksHisDash) {
  GT_PARAM& boss = target(Chara::kLavaBoss);
  shot(Weapon::kBomb);
  step();
  EXPECT_EQ(boss.hp, kFullLife);
  EXPECT_EQ(boss.work[3], 18);

  // Dash and guard are set by hand. Though guarded, the boss does not bounce this bomb: it is used
  // up, and the boss goes to animation 5 with 8 frames of invincibility.
  boss.reqAnim = 7;
  boss.guard = 1;
  const GENERAL_TASK& bomb = shot(Weapon::kBomb);
  step();
  EXPECT_TRUE(usedUp(bomb));
  EXPECT_EQ(applet().playerShotCount, 0);
  EXPECT_EQ(boss.reqAnim, 5);
  EXPECT_EQ(boss.invTimer, 8);
  EXPECT_EQ(count(Chara::kSpark), 1);
}

}  // namespace
