/*
 * Gives the actors their fixed combat numbers as compile-time tables: hit rectangles, an enemy's
 * set-up row, the damage of each weapon, shot limits and the speeds of a burst. The character
 * number ties the two largest tables together, with enemyRow finding what an enemy starts with and
 * weaponDamage what a hit costs it. Both subtract 1 because character 0 is the hero, who has no
 * row. Rows are matched to characters by position alone, so a change to the numbering in Chara
 * means moving rows in both tables. Nothing here changes at run time, and the lookups can be
 * called in any order.
 */
#pragma once

#include <array>
#include <cstdint>

#include "data/actor_names.h"

/// A hit rectangle in pixels, centred on the actor's x and standing on its y.
struct HitSize {
  // A byte caps each side at 255 pixels, and entry 17 of RectDataTbl, {255, 16}, already uses the
  // full width. With y growing downwards, entry 16, {20, 12}, on an actor at x 100, y 192 spans x
  // 90 to 110 and y 180 to 192. An odd width such as 13 has no whole half, so halving it in
  // integers gives 6. The number after each line of the table is the index of that line's first
  // entry, which makes {38, 56} entry 12.
  uint8_t w, h;
};

// clang-format off
inline constexpr std::array<HitSize, 40> RectDataTbl = {{
    {0, 0},    {13, 22},  {13, 22},  {13, 22},  {13, 22},  // 0
    {13, 20},  {8, 8},    {6, 6},    {8, 8},    {15, 8},   // 5
    {15, 16},  {15, 24},  {38, 56},  {9, 13},   {15, 31},  // 10
    {23, 24},  {20, 12},  {255, 16}, {44, 44},  {7, 17},   // 15
    {7, 12},   {23, 32},  {24, 8},   {64, 64},  {85, 76},  // 20
    {22, 13},  {13, 14},  {47, 22},  {15, 12},  {63, 42},  // 25
    {31, 15},  {7, 24},   {31, 16},  {20, 18},  {7, 2},    // 30
    {127, 42}, {57, 96},  {27, 28},  {39, 40},  {16, 18},  // 35
}};
// clang-format on

struct EnemyRow {
  // The rows fill these five fields by position and all are int16_t, so two swapped numbers still
  // compile. imageSet is a resource entry, and less kFirstSheet it indexes kSheets: the frog's 12
  // gives sheet 1. The spikes and the explosion hold kNone, -1, which must not be used as an index
  // that way. Several characters may share a kind, as the three Gorm rows do, so a kind does not
  // lead back to one character. The array's length comes from Chara::kEnemyExplosion; if a row
  // were left out, the last one would be filled with zeros, and kind 0 is Kind::kPlayerStand.
  int16_t imageSet, contactDamage, score, firstAnim, kind;
};

/// Row `chara` - 1, for every character up to the enemy-side explosion.
inline constexpr std::array<EnemyRow, Chara::kEnemyExplosion> EnemyData = {{
    {ImageSet::kFrog, 4, 500, 0, Kind::kFrog},
    {ImageSet::kSnail, 4, 100, 0, Kind::kSnail},
    {ImageSet::kShrimp, 2, 200, 0, Kind::kShrimp},
    {ImageSet::kAngler, 7, 1000, 0, Kind::kAngler},
    {ImageSet::kAngler, 7, 0, 0, Kind::kAnglerBody},
    {ImageSet::kJellyfish, 2, 100, 0, Kind::kJellyfish},
    {ImageSet::kBouncer, 4, 100, 0, Kind::kBouncer},
    {ImageSet::kGoblin, 0, 0, 0, Kind::kGoblin},
    {ImageSet::kCloud, 0, 0, 0, Kind::kCloud},
    {ImageSet::kWormPipe, 2, 500, 0, Kind::kWormPipe},
    {ImageSet::kFan, 6, 300, 0, Kind::kFan},
    {ImageSet::kSpring, 2, 300, 0, Kind::kSpring},
    {ImageSet::kArmour, 4, 1000, 0, Kind::kArmour},
    {ImageSet::kPropeller, 4, 300, 0, Kind::kPropeller},
    {ImageSet::kFlier, 2, 100, 0, Kind::kFlier},
    {ImageSet::kBat, 4, 100, 0, Kind::kBat},
    {ImageSet::kRabbit, 4, 500, 0, Kind::kRabbit},
    {ImageSet::kFireDog, 8, 1000, 0, Kind::kFireDog},
    {ImageSet::kMonkey, 4, 300, 0, Kind::kMonkey},
    {ImageSet::kPress, 8, 0, 0, Kind::kPress},
    {ImageSet::kGear, 4, 300, 0, Kind::kGear},
    {ImageSet::kBlockStack, 8, 300, 0, Kind::kBlockStack},
    {ImageSet::kMortar, 4, 300, 0, Kind::kMortar},
    {ImageSet::kHardHat, 4, 300, 0, Kind::kHardHat},
    {ImageSet::kFish, 0, 500, 0, Kind::kFish},
    {ImageSet::kLaser, 28, 0, 0, Kind::kLaserLeft},
    {ImageSet::kLaser, 28, 0, 0, Kind::kLaserRight},
    {ImageSet::kRhythmBlock, 0, 0, 0, Kind::kRhythmBlock},
    {ImageSet::kRideBlock, 0, 0, 0, Kind::kRideBlock},
    {ImageSet::kBombBlock, 0, 0, 0, Kind::kBombBlock},
    {ImageSet::kDragonBlock, 0, 0, 0, Kind::kDragonBlock},
    {ImageSet::kLift, 0, 0, 0, Kind::kLift},
    {ImageSet::kAcidDripper, 10, 0, 0, Kind::kAcidDripper},
    {ImageSet::kNone, 28, 0, 0, Kind::kSpikes},
    {ImageSet::kArmour, 4, 500, 0, Kind::kSoldier},
    {ImageSet::kThrower, 8, 1000, 0, Kind::kThrower},
    {ImageSet::kBird, 4, 500, 0, Kind::kBird},
    {ImageSet::kRunner, 4, 500, 0, Kind::kRunner},
    {ImageSet::kMole, 4, 200, 0, Kind::kMole},
    {ImageSet::kMarineBoss, 4, 0, 0, Kind::kMarineBoss},
    {ImageSet::kSwiftBoss, 4, 0, 0, Kind::kSwiftBoss},
    {ImageSet::kLavaBoss, 4, 0, 0, Kind::kLavaBoss},
    {ImageSet::kFernBoss, 4, 0, 0, Kind::kFernBoss},
    {ImageSet::kSteelBoss, 6, 0, 0, Kind::kSteelBoss},
    {ImageSet::kSkyBoss, 8, 0, 0, Kind::kSkyBoss},
    {ImageSet::kPrismBoss, 4, 0, 0, Kind::kPrismBoss},
    {ImageSet::kBlastBoss, 3, 0, 0, Kind::kBlastBoss},
    {ImageSet::kDragon, 10, 0, 0, Kind::kDragon},
    {ImageSet::kBlockPair, 4, 0, 0, Kind::kBlockPair},
    {ImageSet::kTurret, 4, 0, 0, Kind::kTurret},
    {ImageSet::kTank, 4, 0, 0, Kind::kTank},
    {ImageSet::kHologram, 0, 0, 0, Kind::kHologram},
    {ImageSet::kGorm, 10, 0, 0, Kind::kGorm},
    {ImageSet::kGorm, 10, 0, 0, Kind::kGorm},
    {ImageSet::kGorm, 10, 0, 0, Kind::kGorm},
    {ImageSet::kFrog, 1, 100, 0, Kind::kFrogMini},
    {ImageSet::kGoblin, 2, 0, 0, Kind::kGoblinHorn},
    {ImageSet::kGoblin, 2, 100, 0, Kind::kGoblinMini},
    {ImageSet::kCloud, 4, 300, 0, Kind::kCloudRider},
    {ImageSet::kWormPipe, 2, 500, 0, Kind::kWorm},
    {ImageSet::kBird, 2, 300, 0, Kind::kBirdEgg},
    {ImageSet::kBird, 2, 100, 0, Kind::kBirdMini},
    {ImageSet::kSkyBoss, 4, 0, 0, Kind::kSkyTornado},
    {ImageSet::kFernBoss, 4, 0, 0, Kind::kFernShield},
    {ImageSet::kGear, 4, 100, 0, Kind::kGearRider},
    {ImageSet::kBlockStack, 8, 0, 0, Kind::kBlockStackBody},
    {ImageSet::kBlockStack, 4, 0, 0, Kind::kBlockStackShard},
    {ImageSet::kHardHat, 4, 0, 0, Kind::kTankHelmet},
    {ImageSet::kMarineShots, 4, 0, 0, Kind::kMarineBubble},
    {ImageSet::kMarineShots, 4, 0, 0, Kind::kMarineShot},
    {ImageSet::kCloud, 2, 0, 0, Kind::kCloudShot},
    {ImageSet::kThrower, 3, 0, 0, Kind::kThrowerShot},
    {ImageSet::kArmour, 2, 0, 0, Kind::kSoldierShot},
    {ImageSet::kArmour, 2, 0, 0, Kind::kSoldierShot},
    {ImageSet::kSwiftBoss, 2, 0, 0, Kind::kSwiftShot},
    {ImageSet::kLavaBoss, 2, 0, 0, Kind::kLavaShot},
    {ImageSet::kFireDog, 4, 0, 0, Kind::kFireDogShot},
    {ImageSet::kRabbit, 2, 0, 0, Kind::kRabbitShot},
    {ImageSet::kFernBoss, 4, 0, 0, Kind::kFernShot},
    {ImageSet::kSteelBoss, 3, 0, 0, Kind::kSteelShot},
    {ImageSet::kArmour, 2, 0, 0, Kind::kMortarShot},
    {ImageSet::kArmour, 3, 0, 0, Kind::kPrismShot},
    {ImageSet::kArmour, 2, 0, 0, Kind::kHardHatShot},
    {ImageSet::kBlastBoss, 4, 0, 0, Kind::kBlastShot},
    {ImageSet::kExplosion, 4, 0, 0, Kind::kBlastExplosion},
    {ImageSet::kDragon, 4, 0, 0, Kind::kDragonShot},
    {ImageSet::kTurret, 4, 0, 0, Kind::kTurretShot},
    {ImageSet::kArmour, 2, 0, 0, Kind::kTankShot},
    {ImageSet::kWeapons, 6, 0, 0, Kind::kGormMachineShot},
    {ImageSet::kArmour, 4, 0, 0, Kind::kGormPhantomShot},
    {ImageSet::kNone, 0, 0, 0, Kind::kExplosion},
}};

/// The character's row of EnemyData, or null when it has none.
constexpr const EnemyRow* enemyRow(int chara) {
  // Row 0 belongs to character 1, so the frog (1) gets index 0 and the enemy explosion (91) index
  // 90. The hero (0), kNone (-1) and everything from kSkyController (92) upwards give null, which
  // a caller has to test for before reading a field. std::ssize is signed, so the int is compared
  // without a conversion to unsigned. The pointer leads into a constant table that lives as long
  // as the program, so it may be kept and must not be freed.
  return chara >= 1 && chara <= std::ssize(EnemyData) ? &EnemyData[chara - 1] : nullptr;
}

/// Columns 0 to 8 of DamageDataTbl are the weapons; these follow them.
namespace DamageColumn {
// kFlameLevel1 must stay 9, straight after weapon column 8, with kFlameLevel2 at 10 and kBombBlast
// at 11. kCount comes out as 12 and is also the width of DamageDataTbl, so a name added just
// before it widens every row, and the new column reads 0 until it is filled in. The flame thus has
// three columns, 4, 9 and 10, which for the frog hold 2, 5 and 20. A higher level need not hurt
// more: the fan's row has 4, 10 and 0. The bomb has two, 8 and 11.
enum : int { kFlameLevel1 = 9, kFlameLevel2, kBombBlast, kCount };
}

/// Hit points a shot takes from character row + 1. 0 bounces the shot off; below 0 heals.
// clang-format off
inline constexpr int16_t DamageDataTbl[Chara::kTankHelmet][DamageColumn::kCount] = {
  // volt bubl torn boom flam shld blad frez bomb flm1 flm2 blast
    {  5,  10,   0,   5,   2,   0,   4,   0,   0,   5,  20,   0},  // Frog
    { 10,   0,   0,   4,  10,  20,   4,   0,  20,  20,  20,  20},  // Snail
    { 10,  20,   0,   5,   7,  20,  20,   0,  20,  20,  20,  20},  // Shrimp
    {  3,   0,   0,   4,   2,  10,   5,   0,   0,   5,  20,   0},  // Angler
    {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},  // AnglerBody
    { 20,   0,  20,  20,  20,  20,  20,   0,  20,  20,  20,  20},  // Jellyfish
    { 20,  20,  20,   7,  20,  20,  20,   0,  20,  20,  20,  20},  // Bouncer
    {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},  // Goblin
    {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},  // Cloud
    { 20,  20,  20,  20,  20,  20,  20,   0,  20,  20,  20,  20},  // WormPipe
    {  4,   7,   0,   4,   4,   7,   4,   0,   7,  10,   0,  20},  // Fan
    {  0,   7,   0,   7,  10,  20,   0,   0,   7,  20,  20,  20},  // Spring
    {  2,   0,   7,   4,   1,   7,   0,   0,   4,   3,  20,  20},  // Armour
    {  5,   0,  20,   4,   4,   7,  20,   0,  20,  10,  20,  20},  // Propeller
    { 20,   0,  20,  20,  20,  20,  20,   0,  20,  20,  20,  20},  // Flier
    { 20,   0,  20,  20,  10,  20,  20,   0,  20,  20,  20,  20},  // Bat
    {  4,   7,   0,   4,   2,  20,   4,   0,  20,   5,  20,  20},  // Rabbit
    {  2,   0,   0,   4,   1,  20,   6,   0,   0,   3,  20,   0},  // FireDog
    {  7,   0,   0,   7,   7,  20,   7,   0,  20,  20,  20,  20},  // Monkey
    {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},  // Press
    {  5,   0,   0,   7,   5,   7,   0,   0,  20,  10,  20,  20},  // Gear
    { 10,   0,   0,  10,  10,   0,  10,   0,  20,  20,  20,  20},  // BlockStack
    {  6,   2,   7,   4,   4,  20,   6,   0,   4,  10,  20,  20},  // Mortar
    { 20,  20,   0,  20,  20,  20,  20,   0,  20,  20,  20,  20},  // HardHat
    {  0,   0,   0,  20,   0,   0,   0,   0,  20,   0,   0,  20},  // Fish
    {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},  // LaserLeft
    {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},  // LaserRight
    {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},  // RhythmBlock
    {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},  // RideBlock
    {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  20},  // BombBlock
    {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},  // DragonBlock
    {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},  // Lift
    {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},  // AcidDripper
    {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},  // Spikes
    {  4,   8,   8,   8,   2,  10,   4,   0,   4,   5,  20,  10},  // Soldier
    {  4,   7,  20,   2,   2,  10,   5,   0,   0,   5,   0,   0},  // Thrower
    { 20,  20,  20,  20,  20,  20,  20,   0,  20,  20,  20,  20},  // Bird
    {  5,   0,   0,   2,   2,  20,   0,   0,  20,   7,  20,  20},  // Runner
    {  4,   0,   7,   4,   4,  20,   7,   0,   4,  10,  20,  20},  // Mole
    {  3, -28,   0,   3,   0,   0,   5,   0,   2,   0,   0,   2},  // MarineBoss
    {  3,   0,   4,   0,   2,   0,   0,   1,   4,   6,  10,   4},  // SwiftBoss
    {  4,   8,   4,   4, -28,   0,   2,   0, -28, -28, -28, -28},  // LavaBoss
    {  2,   0,   4,   0,   1, -28,   2,   0,   2,   3,  14,   2},  // FernBoss
    {  2,   0,   0,   4,   1,   0,  14,   0,   0,   3,   4,   0},  // SteelBoss
    {  3,   0,   0,   3,   2,   8,   0,   0,   0,   6,   6,   0},  // SkyBoss
    {  2,   2,   0,   0,   2,   0,   6, -28,   3,   6,   6,   3},  // PrismBoss
    {  3,   1,  10,   1,   1,   0,   0,   0,   0,   3,   6,   0},  // BlastBoss
    {  1,   0,   0,   3,   1,   0,   0,   0,   1,   3,   8,   1},  // Dragon
    { 10,  28,   0,  10,  10,   0,  10,   0,   0,  28,  28,   0},  // BlockPair
    {  0,   0,   0,   0,   0,   0,   0,   0,  28,   0,   0,  28},  // Turret
    {  1,   1,   0,   4,   1,   0,   0,   0,   1,   3,   8,   1},  // Tank
    {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},  // Hologram
    {  1,   0,   0,   0,   1,   0,   1,   0,   4,   3,  14,   4},  // GormMachine
    {  1,   0,   1,   1,   0,   0,   1,   0,   4,   0,   0,   4},  // GormMachine2
    {-28,   1, -28, -28, -28, -28, -28, -28, -28, -28, -28, -28},  // GormPhantom
    { 20,  20,  20,  20,  20,  20,  20,   0,  20,  20,  20,  20},  // FrogMini
    {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},  // GoblinHorn
    { 20,   0,  20,  20,  20,  20,  20,   0,  20,  20,  20,  20},  // GoblinMini
    { 10,  20,  20,   7,   7,  20,   7,   0,  20,  20,   0,  20},  // CloudRider
    { 20,  20,  20,  20,  20,  20,  20,   0,  20,  20,  20,  20},  // Worm
    { 20,  20,  20,  20,  20,  20,  20,   0,  20,  20,  20,  20},  // BirdEgg
    { 20,  20,  20,  20,  20,  20,  20,   0,  20,  20,  20,  20},  // BirdMini
    {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},  // SkyTornado
    {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},  // FernShield
    { 20,   0,  20,   7,  20,  20,  20,   0,  20,  20,  20,  20},  // GearRider
    {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},  // BlockStackBody
    {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},  // BlockStackShard
    { 20,  20,  20,  20,  20,  20,  20,   0,  20,  20,  20,  20},  // TankHelmet
};
// clang-format on

/// A character without a row cannot be damaged.
constexpr int weaponDamage(int chara, int column) {
  // Both indices are checked because a plain array does no checking of its own, and reading
  // outside it is undefined. The upper bound is kTankHelmet (68), the number of rows in this
  // table, and not the 91 of EnemyData. Characters 69 to 91, mostly shots, therefore have an enemy
  // row but end up with 0 here.
  const bool listed =
      chara >= 1 && chara <= Chara::kTankHelmet && column >= 0 && column < DamageColumn::kCount;
  // The result is signed and callers must keep the sign. Character 42, the lava boss, with column
  // 4 reads DamageDataTbl[41][4], which is -28 and heals him, while column 1 gives 8. A 0 can mean
  // either a listed immunity or a character or column outside the table, and the two cannot be
  // told apart from the result.
  return listed ? DamageDataTbl[chara - 1][column] : 0;
}

/// The most shots of the hero's that may be alive when he fires each weapon.
inline constexpr std::array<uint8_t, 12> WeaponShotMaxTbl = {3, 2, 3, 4, 3, 1, 3, 1, 1, 3, 1, 1};

// One orb's velocity. The order of the entries in DeathEffect matters: the four straight
// directions come first, clockwise from up, because the first four are the ones that also fly at
// half speed. Moving a diagonal among them would change the shape of the slower ring.
struct OrbSpeed {
  // Positive vy points down the screen, so {0, -2048} rises. The diagonals use 1280 on both axes,
  // a combined speed of about 1810 against 2048 for the straight ones, so the ring is not quite
  // round. Half of 2048 is 1024, so the slower orbs lose nothing to rounding.
  int16_t vx, vy;
};

/// The ring of orbs that the hero and the bosses burst into. The first four also fly at half speed.
// clang-format off
inline constexpr std::array<OrbSpeed, 8> DeathEffect = {{
    {0, -2048},    {2048, 0},    {0, 2048},     {-2048, 0},
    {1280, -1280}, {1280, 1280}, {-1280, 1280}, {-1280, -1280},
}};
// clang-format on
