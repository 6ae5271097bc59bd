/*
 * Fires each special weapon and support item and checks its path, damage, cost and end. arm()
 * starts a stage with a full gauge, fire() presses the key for one frame and hands back the new
 * actor, and the test then waits for a pose or for the tally to fall to zero. Two books are kept
 * apart throughout: the number of actors alive and playerShotCount, which limits further shots and
 * has to return to zero however a shot ends. The support items also carry the hero, so their tests
 * put him on board and check his position along with theirs.
 */
#include "actors/core/shared_words.h"
#include "actors/enemy_test.h"
#include "applet/stage/test_stages.h"
#include "data/weapon_menu.h"

namespace {

using testing::ElementsAre;

class Weapons : public EnemyTest {
 protected:
  static int shots() { return applet().playerShotCount; }
  // Returns a reference into the gauge of the weapon now chosen, so a change of weapon changes
  // what it and spent() refer to.
  static int16_t& energy() { return applet().WeaponEnergy[applet().curWeapon]; }
  static int spent() { return kFullEnergy - energy(); }

  void arm(int weapon, const TestStage& stage = room(), int x = kHeroX) {
    begin(stage, {.x = x});
    // The weapon has to be set before the gauge, because energy() looks up curWeapon.
    applet().curWeapon = weapon;
    energy() = kFullEnergy;
  }

  GT_PARAM& fire(Keys aim = Key::kNone) {
    step(Key::kShot | aim);
    // Relies on the shot actors being numbered in the order of the weapons. If nothing was fired,
    // newest() finds no entry and fails.
    return newest(Chara::kVoltShot + applet().curWeapon);
  }

  int untilNoShots() {
    // Waits for the tally, not for the actors: the bomb's actors, for example, may still be there
    // when it reaches zero.
    return stepUntil([] { return shots() == 0; });
  }

  static GT_PARAM& target(int chara, int x, int y = kFloorY) {
    // A stand-still body without the enemy's own script. The chara still matters, since damage
    // depends on it.
    return *dummy(Group::kEnemy, chara, HitSide::kEnemy, EventBit::kHittable, kChipRect, x, y)
                .param;
  }

  // A wall four chips high, from x 208.
  static TestStage walledRoom() {
    // Seven rows place the wall's top at y 128 and the floor at 192.
    TestStage::Picture picture(4, ".............###");
    picture.resize(7, "################");
    return room(picture);
  }
};

TEST_F(Weapons, EachHurtsItsPreyAndIsTurnedByAGuardAndIsThenGivenBack) {
  struct Case {
    int weapon, damage, cost;
  };
  for (const auto [weapon, damage, cost] : {Case{Weapon::kBubble, 8, 4},
                                            {Weapon::kTornado, 8, 16},
                                            {Weapon::kBoomerang, 8, 1},
                                            {Weapon::kFlame, 2, 8},
                                            {Weapon::kShield, 10, 24},
                                            {Weapon::kBlade, 4, 2},
                                            {Weapon::kBomb, 4, 32}}) {
    for (const bool guarded : {false, true}) {
      SCOPED_TRACE(testing::Message() << "weapon " << weapon << (guarded ? ", guarded" : ""));
      arm(weapon);
      GT_PARAM& soldier = target(Chara::kSoldier, 188);
      soldier.guard = guarded;
      const GT_PARAM& shot = fire();
      if (weapon == Weapon::kShield) {
        // The shield first has to finish forming; the step to the right then throws it at the
        // soldier.
        untilPose(shot, 1);
        step(Key::kRight);
      }
      // A guarded target leaves its mark on the shot, whose guard is set when it is turned away;
      // an open one shows it in its hit points.
      stepUntil([&] { return guarded ? shot.guard : soldier.hp < 20; }, Key::kNone, 20);
      EXPECT_EQ(soldier.hp, guarded ? 20 : 20 - damage);
      untilCount(Chara::kVoltShot + weapon, 0);
      // What is given back is the place in the tally. The energy stays spent, as the next check
      // shows.
      EXPECT_EQ(shots(), 0);
      EXPECT_EQ(spent(), cost);
    }
  }
}

TEST_F(Weapons, AMissIsGivenBackEvenWhenThePoolHasRoomForNothingElse) {
  for (int weapon = Weapon::kBubble; weapon <= Weapon::kItem3; ++weapon) {
    for (const TestStage& stage : {room(), walledRoom()}) {
      SCOPED_TRACE(weapon);
      arm(weapon, stage);
      GT_MANAGER& pool = applet().gtManager;
      while (pool.liveCount() < GT_MANAGER::kPoolSize - 2) pool.Entry(Group::kEffect, nullptr);
      fire();
      // This frame has the key up, which is what releases an uncharged flame; without it no flame
      // would be in the tally yet.
      step();
      EXPECT_EQ(shots(), 1);
      // Down is held because a circling shield would otherwise stay with the hero and the wait
      // would not end.
      untilCount(Chara::kVoltShot + weapon, 0, Key::kDown);
      EXPECT_EQ(shots(), 0);
      EXPECT_GE(energy(), 0);
    }
  }
}

TEST_F(Weapons, OnlySoManyAreOutAtOnceAndAFlipTakesThemAway) {
  for (const auto& [weapon, most] : {std::pair<int, int>{Weapon::kBubble, 2},
                                     {Weapon::kTornado, 3},
                                     {Weapon::kBoomerang, 4},
                                     {Weapon::kShield, 1},
                                     {Weapon::kBlade, 3},
                                     {Weapon::kBomb, 1},
                                     {Weapon::kItem1, 1},  // three, but only one to a press
                                     {Weapon::kItem2, 1},
                                     {Weapon::kItem3, 1}}) {
    SCOPED_TRACE(weapon);
    arm(weapon, room(test_stages::kHole).screen(0, 1, 1), 20);
    // With automatic fire the held key asks again and again, so the highest tally seen is the
    // limit.
    applet().NV_DATA[Save::kAutoFire] = true;
    EXPECT_EQ(std::ranges::max(trace(Key::kShot, 8, shots)), most);
    ASSERT_GT(count(Chara::kVoltShot + weapon), 0);

    // Sets him over the hole near the bottom of the screen, so that he drops into the one below
    // and a flip begins.
    hero().x = px(176);
    hero().y = px(kBlockHeight - 2);
    stepUntil([] { return applet().udScrollFlag != Flip::kNone; }, Key::kNone, 5);
    step();
    EXPECT_EQ(count(Chara::kVoltShot + weapon), 0);
    stepUntil([] { return applet().udScrollFlag == Flip::kNone; });
    // The actors are gone one frame into the flip, but the tally is checked after it has ended.
    EXPECT_EQ(shots(), 0);
  }
}

TEST_F(Weapons, APressRefusedAsAShotLeavesTheViewFiresAllTheSame) {
  for (const auto& [weapon, cost] :
       {std::pair<int, int>{Weapon::kBubble, 4}, {Weapon::kBlade, 2}}) {
    SCOPED_TRACE(weapon);
    arm(weapon, TestStage().corridor(3));
    GT_PARAM& leaving = fire();
    step(Key::kNone, 3);
    // Fills the tally by hand, so the next press can succeed only if the leaving shot gives its
    // place back in that same frame.
    applet().playerShotCount = WeaponShotMaxTbl[weapon];
    // Outside the 256-pixel view but still inside the corridor.
    leaving.x = px(400);
    step(Key::kShot);
    EXPECT_EQ(spent(), 2 * cost);
    // One left and one came, so the tally is at its limit again.
    EXPECT_EQ(shots(), WeaponShotMaxTbl[weapon]);
    EXPECT_LT(newest(Chara::kVoltShot + weapon).pixelX(), kHeroX + 24);
  }
}

TEST_F(Weapons, TheBubbleHopsRollsDropsOffALedgeAndBurstsOnAWall) {
  // The floor goes down in steps at x 128 and 144, from y 192 to 208 to 224, and a wall stands at
  // x 240.
  arm(Weapon::kBubble, room({"########.......#", "#########......#", "################"}), 30);
  const GT_PARAM& bubble = fire();
  std::vector<int> speeds = {toPixels(bubble.vx)};
  while (shots() > 0 && speeds.size() < 8) {
    // Only changes of speed are noted. After the launch at 20 and the hop at 6 it rolls at 10; the
    // first two zeros are the drops at the steps and the third is the wall. The limit of eight
    // entries ends the loop if it does not burst.
    stepUntil([&] { return shots() == 0 || toPixels(bubble.vx) != speeds.back(); });
    speeds.push_back(toPixels(bubble.vx));
  }
  EXPECT_THAT(speeds, ElementsAre(20, 6, 10, 0, 10, 0, 10, 0));
  EXPECT_EQ(bubble.pixelX(), 240 - 7);
  EXPECT_EQ(untilNoShots(), 1);
}

TEST_F(Weapons, TheTornadoesFanOutAndClimbEverFaster) {
  arm(Weapon::kTornado);
  fire();
  step(Key::kNone, 3);
  // An equal climb with unequal forward speeds, 5, about 7.6 and 11 pixels a frame, is what opens
  // the fan.
  EXPECT_THAT(each(Chara::kTornadoVolley, &GT_PARAM::vx), ElementsAre(1280, 1936, 2816));
  EXPECT_THAT(each(Chara::kTornadoVolley, &GT_PARAM::vy), testing::Each(-1200));
  untilNoShots();
  EXPECT_EQ(count(Chara::kTornadoVolley), 0);
}

TEST_F(Weapons, TheBoomerangGoesOutAboveAndComesBackBelow) {
  arm(Weapon::kBoomerang);
  const GT_PARAM& boomerang = fire();
  const int throwY = boomerang.pixelY();
  // The second four offsets mirror the first four, so after eight frames it is back at the height
  // and the place it was thrown from.
  EXPECT_THAT(trace(Key::kNone, 8, [&] { return boomerang.pixelY() - throwY; }),
              ElementsAre(-7, -10, -9, -4, 7, 10, 9, 4));
  EXPECT_EQ(boomerang.pixelX(), kHeroX + 24);
  EXPECT_EQ(untilNoShots(), 1);
}

TEST_F(Weapons, TheFlameGrowsWhileTheKeyIsHeld) {
  struct Case {
    int frames, cost, damage;
  };
  for (const auto [frames, cost, damage] :
       {Case{11, 8, 2}, {12, 48, 5}, {21, 48, 5}, {22, 80, 20}}) {
    SCOPED_TRACE(frames);
    arm(Weapon::kFlame);
    const GT_PARAM& soldier = target(Chara::kSoldier, 200);
    step(Key::kShot, frames);
    // While the key is held the flame is neither paid for nor counted; both happen on release.
    EXPECT_EQ(spent() + shots(), 0);
    step();
    EXPECT_EQ(oldest(Chara::kChargedFlame).pixelX(), kHeroX + 16);
    untilNoShots();
    EXPECT_EQ(spent(), cost);
    EXPECT_EQ(soldier.hp, 20 - damage);
  }
}

TEST_F(Weapons, AChargeThatCannotBePaidForGoesOutUntilTheKeyIsPressedAgain) {
  arm(Weapon::kFlame);
  // One short of the 48 that the first charge level costs.
  energy() = 47;
  fire();
  EXPECT_EQ(untilCount(Chara::kChargedFlame, 0, Key::kShot), 12);
  // The key has stayed down since the flame went out, so it must not light a new one, and letting
  // go must not cost anything either.
  step(Key::kShot, 5);
  EXPECT_EQ(count(Chara::kChargedFlame), 0);
  step();
  EXPECT_EQ(energy(), 47);

  // Below the 8 of a plain flame, which is fired all the same and empties the gauge without going
  // below zero.
  energy() = 3;
  fire();
  step();
  EXPECT_EQ(shots(), 1);
  EXPECT_EQ(energy(), 0);
}

TEST_F(Weapons, AChargeGoesOutWhenAHelplessHeroChangesWeapon) {
  arm(Weapon::kFlame);
  // With two weapons owned, the weapon key can only lead from the flame to the buster.
  applet().ownedWeapons = WeaponNom2[Weapon::kBuster] | WeaponNom2[Weapon::kFlame];
  step(Key::kShot, 5);
  applet().playerFrozen = true;
  step(Key::kWeapon);
  ASSERT_NE(applet().curWeapon, Weapon::kFlame);
  applet().playerFrozen = false;
  step(Key::kNone, 2);
  EXPECT_EQ(count(Chara::kChargedFlame), 0);

  applet().curWeapon = Weapon::kFlame;
  // A charge left marked as burning would block this shot.
  fire();
  step();
  EXPECT_EQ(shots(), 1);
}

// Keys to hold and the direction expected from them: -1, 0 or 1 on each axis, with y growing
// downwards.
struct Aim {
  Keys keys;
  int dx, dy;
};

TEST_F(Weapons, TheShieldCirclesUntilADirectionThrowsIt) {
  for (const auto [keys, dx, dy] :
       {Aim{Key::kRight, 1, 0}, {Key::kLeft, -1, 0}, {Key::kUp, 0, -1}, {Key::kDown, 0, 1}}) {
    arm(Weapon::kShield);
    const GT_PARAM& shield = fire();
    step(Key::kNone, 30);
    EXPECT_EQ(shield.y, hero().y + px(12));
    step(keys);
    EXPECT_EQ(shield.vx, dx * px(20));
    EXPECT_EQ(shield.vy, dy * px(20));
    // Thrown straight up or down it faces left as well, so only a throw to the right gives false.
    EXPECT_EQ(shield.facingLeft(), dx <= 0);
    untilNoShots();
  }
}

TEST_F(Weapons, AroundTheHeroTheShieldIsKeptByWhatItCannotWoundAndUsedUpOnceByASurvivor) {
  struct Case {
    const char* what;
    int chara;
    bool guarded;
    int hpAfter;
    bool kept;
  };
  const Case cases[] = {
      {"guarded", Chara::kSoldier, true, 20, true},
      {"immune", Chara::kFrog, false, 20, true},
      {"destroyed", Chara::kBat, false, 0, true},
      {"survivor", Chara::kSoldier, false, 10, false},
  };
  for (const int pose : {ShieldAnim::kForming, ShieldAnim::kCircling}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << " met in pose " << pose);
      arm(Weapon::kShield);
      const GT_PARAM& shield = fire();
      untilPose(shield, pose);
      GT_PARAM& enemy = target(c.chara, kHeroX);
      enemy.guard = c.guarded;
      // Another shot out, so that a second count for the shield would show.
      ++applet().playerShotCount;
      step(Key::kNone, 30);
      EXPECT_EQ(enemy.hp, c.hpAfter);
      // A shield used up once takes the tally from 2 to 1. The survivor's 10 hit points likewise
      // show a single blow, as a second would leave 0.
      EXPECT_EQ(shots(), c.kept ? 2 : 1);
      const bool present = count(Chara::kOrbitShield) == 1;
      EXPECT_EQ(present, c.kept);
      // The shield reference no longer stands for a live shield here, so the checks below would
      // read a removed actor.
      if (!present) continue;
      // After the contact it must be back in its normal state, not left in the deflected pose or
      // with its guard set.
      EXPECT_EQ(shield.reqAnim, ShieldAnim::kCircling);
      EXPECT_FALSE(shield.guard);
      EXPECT_EQ(shield.y, hero().y + px(12));
    }
  }
}

TEST_F(Weapons, AThrownShieldGlancesOffWhatItCannotWoundAndFallsAway) {
  for (const bool guarded : {false, true}) {
    SCOPED_TRACE(guarded ? "guarded" : "immune");
    arm(Weapon::kShield);
    const GT_PARAM& shield = fire();
    untilPose(shield, ShieldAnim::kCircling);
    GT_PARAM& enemy = target(guarded ? Chara::kSoldier : Chara::kFrog, 188);
    enemy.guard = guarded;
    step(Key::kRight);
    stepUntil([&] { return shield.guard; }, Key::kNone, 20);
    EXPECT_EQ(shield.reqAnim, ShieldAnim::kDeflected);
    const int y = shield.pixelY();
    step();
    // A greater y is lower on the screen, so it falls from the first frame after the contact.
    EXPECT_GT(shield.pixelY(), y);
    untilNoShots();
    EXPECT_EQ(enemy.hp, 20);
  }
}

TEST_F(Weapons, TheBladeFliesTheWayThatIsHeld) {
  for (const auto [keys, dx, dy] : {Aim{Key::kNone, 1, 0},
                                    {Key::kUp, 0, -1},
                                    {Key::kDown, 0, 1},
                                    {Key::kUp | Key::kRight, 1, -1},
                                    {Key::kDown | Key::kLeft, -1, 1}}) {
    arm(Weapon::kBlade);
    const GT_PARAM& blade = fire(keys);
    // It starts at 22 and goes on at 16 pixels a frame. On a diagonal each axis gets two thirds:
    // 5632 becomes 3754 and 4096 becomes 2730.
    for (const fix8 speed : dx&& dy ? std::array{3754, 2730} : std::array{px(22), px(16)}) {
      EXPECT_EQ(blade.vx, dx * speed);
      EXPECT_EQ(blade.vy, dy * speed);
      step();
    }
    untilNoShots();
  }
}

TEST_F(Weapons, AFullGaugeStopsTimeForEightyFourFrames) {
  arm(Weapon::kTimeFreeze);
  const GT_PARAM& snail = place(Chara::kSnail, 200);
  fire();
  EXPECT_EQ(count(Chara::kTimeFreeze), 1 + 8);
  // The 1 is the frame that fire() used, on which time already stood still.
  EXPECT_EQ(1 + stepUntil([] { return !applet().timeStopOn; }), 84);
  EXPECT_EQ(snail.pixelX(), 200);
  EXPECT_EQ(energy() + shots(), 0);
  untilCount(Chara::kTimeFreeze, 0);
  // The snail has waited at 200 and walks on once time runs again.
  EXPECT_LT(snail.pixelX(), 200);
}

TEST_F(Weapons, TheBombSticksBurnsItsFuseAndGoesOffForTwelveFrames) {
  for (const bool pointBlank : {false, true}) {
    arm(Weapon::kBomb, walledRoom(), pointBlank ? 200 : kHeroX);
    const GT_PARAM& bomb = fire();
    // From x 200 the bomb starts against the wall at 208 and sticks in the frame it is fired; from
    // 128 it needs three more.
    EXPECT_EQ(untilPose(bomb, 1), pointBlank ? 0 : 3);
    untilPose(bomb, 2);
    EXPECT_EQ(untilPose(bomb, 3), 20);
    step();
    EXPECT_EQ(count(Chara::kStickyBomb), 1 + 4);
    EXPECT_EQ(untilNoShots(), 12);
    untilCount(Chara::kStickyBomb, 0);
  }
}

class SupportItems : public Weapons {
 protected:
  static bool riding() { return hero().has(StateBit::kRiding); }
  void board(const GT_PARAM& item) {
    // Sets his feet 20 pixels above the item, so that he falls onto it and boards as he would
    // after a jump.
    hero().x = item.x;
    hero().y = item.y - px(20);
    stepUntil(riding, Key::kNone, 5);
  }
};

TEST_F(SupportItems, TheFloaterLiftsTheHeroSixtySixPixelsAndDropsHim) {
  arm(Weapon::kItem1);
  const GT_PARAM& floater = fire();
  board(floater);
  untilPose(floater, 2);
  // It starts 4 pixels above the floor and rises 66, to y 122.
  EXPECT_EQ(floater.pixelY(), kFloorY - 4 - 66);
  EXPECT_TRUE(riding());
  untilNoShots();
  EXPECT_FALSE(riding());
  EXPECT_EQ(spent(), 16);
}

TEST_F(SupportItems, ThreeFloatersStandAtOnceAndEndWhereARiderWouldHitTheCeiling) {
  arm(Weapon::kItem1, room({"################", "", "", "", "", "################", "", ""}));
  const GT_PARAM& first = fire();
  // Three more presses after the first make four, but the tally stops at 3. The empty step between
  // them lets the key go, so that each one is a new press.
  for (int press = 0; press < 3; ++press) {
    step();
    step(Key::kShot);
  }
  EXPECT_EQ(shots(), 3);
  untilPose(first, 2);
  // The ceiling's underside is at 128. The sum is 166, so the floater stops 44 pixels below the
  // 122 it reaches in an open room.
  EXPECT_EQ(first.pixelY(), 128 + 13 + 34 - 1 - 8);
  untilNoShots();
}

TEST_F(SupportItems, AFloaterNeverPushesItsRiderIntoAnOverhang) {
  arm(Weapon::kItem1, room({"..........######", "", "", "", "################", "", ""}), 118);
  const GT_PARAM& floater = fire();
  board(floater);
  applet().windPush = Wind::kLeft;  // In a wind the carrier runs no terrain test of its own.
  constexpr int kOverhangBottom = 144;
  while (shots() > 0) {
    // Put back on each frame at the floater's right side, so that he stands under the overhang,
    // which begins at x 160, while the floater rises beside it.
    hero().x = floater.x + px(14);
    step();
    ASSERT_GE(hero().pixelY() - hero().hitSize().h, kOverhangBottom);
  }
}

TEST_F(SupportItems, AFloaterLevelWithALedgeDoesNotSinkTheHeroIntoIt) {
  constexpr int kLedgeX = 160, kLedgeY = kFloorY - 32;
  arm(Weapon::kItem1, room({"..........######", "..........######", "################", "", ""}),
      118);
  // The floater rises at x 150, beside the ledge, while he is held at 164 with his feet on its
  // top. Its lift must not leave him lower than that.
  fire().x = px(kLedgeX - 10);
  hero().y = px(kLedgeY);
  applet().windPush = Wind::kLeft;
  while (shots() > 0) {
    hero().x = px(kLedgeX + 4);
    step();
    ASSERT_LE(hero().pixelY(), kLedgeY);
  }
}

TEST_F(SupportItems, AHeroWhoEndsUpOutsideTheStageLosesALife) {
  arm(Weapon::kItem2);
  // Far below the 240-pixel stage, where no floor could catch him.
  hero().y += px(300);
  step();
  EXPECT_TRUE(applet().heroDying());
}

TEST_F(SupportItems, TheSledCarriesTheHeroUntilItsGaugeIsEmpty) {
  arm(Weapon::kItem2, TestStage().corridor(6));
  const GT_PARAM& sled = fire();
  EXPECT_EQ(sled.pixelY(), kFloorY - 9);
  board(sled);
  // The first payment marks the start of the ride. The speed then grows by one pixel a frame up to
  // 8.
  stepUntil([] { return spent() == 8; });
  EXPECT_THAT(trace(Key::kNone, 9, [&] { return toPixels(sled.vx); }),
              ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 8));
  // The nine traced frames belong to the same ride, so they are added. The corridor has to be
  // long: at 8 pixels a frame the ride covers more than a thousand.
  EXPECT_EQ(9 + untilPose(sled, 1), 135);
  EXPECT_NEAR(heroX(), sled.pixelX(), 8);
  EXPECT_EQ(energy(), 0);
  untilNoShots();
}

TEST_F(SupportItems, TheSledWaitsTwelveFramesAndEndsShortOfAWall) {
  arm(Weapon::kItem2, walledRoom(), 60);
  const GT_PARAM& sled = fire();
  // The frame used by fire() is counted too; the sled costs nothing while it waits.
  EXPECT_EQ(1 + stepUntil([] { return spent() > 0; }), 12);
  untilPose(sled, 1);
  EXPECT_NEAR(sled.pixelX(), 208 - 12 - 4, 4);
  untilNoShots();
}

TEST_F(SupportItems, TheCrawlerHopsToAWallClimbsItAndRestsOnTop) {
  arm(Weapon::kItem3, walledRoom());
  const GT_PARAM& crawler = fire();
  EXPECT_EQ(crawler.vx, px(6));
  // The 1 stands for the step below, which lets the climbing speed of 2 pixels show. The frame
  // used by fire() is not counted.
  int frames = untilPose(crawler, 3) + 1;
  step();
  EXPECT_EQ(crawler.vy, px(-2));
  frames += untilPose(crawler, 1);
  EXPECT_NEAR(crawler.pixelY(), 128 + 12, 2);
  EXPECT_EQ(untilPose(crawler, 2), 12);
  // It pays 8 for each five full frames. The division drops the rest, so 62 frames would cost 12 *
  // 8 = 96.
  EXPECT_EQ(spent(), (frames + 12) / 5 * 8);
  untilNoShots();
}

TEST_F(SupportItems, ASledWithoutRoomAndACrawlerWithoutEnergyVanish) {
  arm(Weapon::kItem2, walledRoom(), 190);
  // At x 190 the wall at 208 is too near, so the sled is in its ending pose from its first frame
  // and costs nothing.
  EXPECT_EQ(fire().reqAnim, 1);
  untilNoShots();
  EXPECT_EQ(spent(), 0);

  arm(Weapon::kItem3);
  energy() = 3;
  // The first payment falls due after five frames. The 3 left do not cover it, so it takes what
  // there is and the crawler ends.
  EXPECT_EQ(untilPose(fire(), 2), 5);
  EXPECT_EQ(energy(), 0);
  untilNoShots();
}

TEST_F(SupportItems, TheCrawlerSlidesDownOnceItsRiderHasLeft) {
  arm(Weapon::kItem3, walledRoom());
  const GT_PARAM& crawler = fire();
  untilPose(crawler, 3);
  board(crawler);
  step(Key::kNone, 3);
  // Left makes the hero step off, after which the crawler goes from climbing at 2 pixels a frame
  // to sinking at the same speed.
  stepUntil([&] { return crawler.vy == px(2); }, Key::kLeft, 10);
  untilPose(crawler, 2);
  // It ends at the foot of the wall, 6 pixels above the floor.
  EXPECT_EQ(crawler.pixelY(), kFloorY - 6);
  untilNoShots();
}

}  // namespace
