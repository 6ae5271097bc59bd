#pragma once

// The numbering shared by the actors, their animation scripts and the stage files.

/// The pool's lists, stepped in this order.
namespace Group {
enum : int { kPlayer, kEnemy, kShot, kItem, kEffect, kObject, kCompanion, kCount };
}

/// Actors are drawn in ascending priority.
namespace DrawPri {
enum : int {
  kNotDrawn = -1,
  kObject = 1,
  kItem = 2,
  kEnemy = 3,
  kEffect = 4,
  kEnemyShot = 5,
  kPlayer = 6,
  kFrontEffect = 7,
  kPlayerShot = 8,
  kStar = 9,
};
}

/// Only actors of different sides touch.
namespace HitSide {
enum : int { kPlayer, kEnemy, kItem };
}

/// Bits of an actor record's `flags`.
namespace TaskFlag {
enum : int {
  kLive = 0x01,
  kDelete = 0x02,  ///< Freed by the next pool step.
  kKilled = 0x04,
  kInactive = 0x10,
  kHidden = 0x40,
  kProtected = 0x80,  ///< Left alone by StateChange.
};
}

/// Bits of `stateBits`.
namespace StateBit {
enum : int {
  kOnGround = 0x1,
  kWallRight = 0x2,
  kWallLeft = 0x4,
  kWall = kWallRight | kWallLeft,
  kHurt = 0x8,
  kShooting = 0x10,
  kDeathBegun = 0x20,
  kOnLadder = 0x80,
  kLadderTop = 0x100,  ///< The hero is stepping down onto a ladder.
  kDropped = 0x100,    ///< A pick-up left by an enemy.
  kTaken = 0x200,
  kDeathDone = 0x800,
  kCeiling = 0x1000,
  kRiding = 0x4000,
  kEnemySide = 0x8000,  ///< One of the hero's shots, fired by a boss.
};
}

/// Bits of `eventBits`. They pile up over an animation's frames until another animation starts.
namespace EventBit {
enum : int {
  kEnded = 0x1,
  kHurts = 0x2,
  kHittable = 0x4,
  kAction = 0x10,
  kSticky = 0x40,  ///< Never raised by a script, and survives a change of animation.
};
}

/// Bits of `invBits`.
namespace InvBit {
enum : int { kInvincible = 0x1, kBlinkedOff = 0x2 };
}

/// Bits of `dir`.
namespace Dir {
enum : int { kRight = 0, kLeft = 1, kUpsideDown = 2 };
}

/// The edges of the view that ScreenOutCheck tests.
namespace Edge {
enum : int { kSides = 0x1, kTop = 0x2, kBottom = 0x4, kAny = 0x7 };
}

/// A pick-up's type is also its animation.
namespace ItemType {
enum : int {
  kNone = -1,
  kSmallLife,
  kLargeLife,
  kSmallWeapon,
  kLargeWeapon,
  kEnergyTank,
  kExtraLife,
};
}

namespace WaterAnim {
enum : int { kBubble, kSplash };
}

/// The hero's animations.
namespace HeroAnim {
enum : int {
  kStand,
  kRun,
  kJump,
  kClimb,
  kLadderTop,
  kHurt,
  kBeam,
  kBeamIn,
  kWarpOut = 9,
  kWarpIn,
  kBeamOut,
};
}

/// The patterns of the hero's sheet that the rules look at.
namespace HeroPattern {
enum : int {
  kStand = 0,
  kAir = 6,
  kLadder = 7,
  kLadderTop = 8,
  kPlainCount = 9,  ///< Plain pose n fires as pattern n + 9.
  kThrowGround = 25,
  kThrowLadder = 26,
  kThrowAir = 27,
  kBeamFirst = 30,
  kBeamLast = 32,
};
}

/// Characters: which animation scripts an actor plays, and its row of the enemy and damage tables.
namespace Chara {
enum : int {
  kNone = -1,
  kPlayer = 0,
  kFrog = 1,
  kSnail = 2,
  kShrimp = 3,
  kAngler = 4,
  kAnglerBody = 5,
  kJellyfish = 6,
  kBouncer = 7,
  kGoblin = 8,
  kCloud = 9,
  kWormPipe = 10,
  kFan = 11,
  kSpring = 12,
  kArmour = 13,
  kPropeller = 14,
  kFlier = 15,
  kBat = 16,
  kRabbit = 17,
  kFireDog = 18,
  kMonkey = 19,
  kPress = 20,
  kGear = 21,
  kBlockStack = 22,
  kMortar = 23,
  kHardHat = 24,
  kFish = 25,
  kLaserLeft = 26,
  kLaserRight = 27,
  kRhythmBlock = 28,
  kRideBlock = 29,
  kBombBlock = 30,
  kDragonBlock = 31,
  kLift = 32,
  kAcidDripper = 33,
  kSpikes = 34,
  kSoldier = 35,
  kThrower = 36,
  kBird = 37,
  kRunner = 38,
  kMole = 39,
  kMarineBoss = 40,
  kSwiftBoss = 41,
  kLavaBoss = 42,
  kFernBoss = 43,
  kSteelBoss = 44,
  kSkyBoss = 45,
  kPrismBoss = 46,
  kBlastBoss = 47,
  kDragon = 48,
  kBlockPair = 49,
  kTurret = 50,
  kTank = 51,
  kHologram = 52,
  kGormMachine = 53,
  kGormMachine2 = 54,
  kGormPhantom = 55,
  kFrogMini = 56,
  kGoblinHorn = 57,
  kGoblinMini = 58,
  kCloudRider = 59,
  kWorm = 60,
  kBirdEgg = 61,
  kBirdMini = 62,
  kSkyTornado = 63,
  kFernShield = 64,
  kGearRider = 65,
  kBlockStackBody = 66,
  kBlockStackShard = 67,
  kTankHelmet = 68,
  kMarineBubble = 69,
  kMarineShot = 70,
  kCloudShot = 71,
  kThrowerShot = 72,
  kArmourShot = 73,
  kSoldierShot = 74,
  kSwiftShot = 75,
  kLavaShot = 76,
  kFireDogShot = 77,
  kRabbitShot = 78,
  kFernShot = 79,
  kSteelShot = 80,
  kMortarShot = 81,
  kPrismShot = 82,
  kHardHatShot = 83,
  kBlastShot = 84,
  kBlastExplosion = 85,
  kDragonShot = 86,
  kTurretShot = 87,
  kTankShot = 88,
  kGormMachineShot = 89,
  kGormPhantomShot = 90,
  kEnemyExplosion = 91,
  kSkyController = 92,
  kSteelController = 93,
  kBlockPairController = 94,
  kTurretController = 95,
  kVoltShot = 96,
  kRollingBubble = 97,
  kTornadoVolley = 98,
  kBoomerang = 99,
  kChargedFlame = 100,
  kOrbitShield = 101,
  kAimedBlade = 102,
  kTimeFreeze = 103,
  kStickyBomb = 104,
  kItem1 = 105,
  kItem2 = 106,
  kItem3 = 107,
  kExplosion = 108,
  kSpark = 109,
  kDeathOrb = 110,
  kWater = 111,
  kStar = 112,
  kPressBlock1 = 113,
  kPressBlock2 = 114,
  kSteelLift = 115,
  kTitleHero = 116,
  kEndingHero = 117,
  kEndingObject = 118,
  kTeleporter = 119,
  kItem = 120,
  kCount = 121,
};
}

/// Kinds: which state function an actor starts in.
namespace Kind {
enum : int {
  kPlayerStand = 0,
  kPlayerMove = 1,
  kPlayerJump = 2,
  kPlayerLadder = 3,
  kPlayerScroll = 4,
  kPlayerDamage = 5,
  kPlayerDie = 6,
  kPlayerAppear = 7,
  kPlayerWarp = 8,
  kPlayerWarpEnd = 9,
  kPlayerClear = 10,
  kPlayerCarrier = 12,
  kVoltShot = 13,
  kRollingBubble = 14,
  kTornadoVolley = 15,
  kBoomerang = 16,
  kChargedFlame = 17,
  kOrbitShield = 18,
  kAimedBlade = 19,
  kTimeFreeze = 20,
  kStickyBomb = 21,
  kItem1 = 22,
  kItem2 = 23,
  kItem3 = 24,
  kFrog = 25,
  kFrogMini = 26,
  kSnail = 27,
  kShrimp = 28,
  kAngler = 29,
  kAnglerBody = 30,
  kGoblin = 31,
  kGoblinHorn = 32,
  kGoblinMini = 33,
  kCloud = 34,
  kCloudRider = 35,
  kCloudShot = 36,
  kWormPipe = 37,
  kWorm = 38,
  kFan = 39,
  kSpring = 40,
  kArmour = 41,
  kSoldierShot = 42,
  kPropeller = 43,
  kFlier = 44,
  kBat = 45,
  kRabbit = 46,
  kRabbitShot = 47,
  kFireDog = 48,
  kFireDogShot = 49,
  kMonkey = 50,
  kPress = 51,
  kGear = 52,
  kGearRider = 53,
  kBlockStack = 54,
  kBlockStackBody = 55,
  kBlockStackShard = 56,
  kMortar = 57,
  kMortarShot = 58,
  kHardHat = 59,
  kHardHatShot = 60,
  kFish = 61,
  kLaserLeft = 62,
  kLaserRight = 63,
  kRhythmBlock = 64,
  kRideBlock = 65,
  kBombBlock = 66,
  kDragonBlock = 67,
  kLift = 68,
  kAcidDripper = 69,
  kSpikes = 70,
  kSoldier = 71,
  kThrower = 72,
  kThrowerShot = 73,
  kBird = 74,
  kBirdEgg = 75,
  kBirdMini = 76,
  kRunner = 77,
  kMole = 78,
  kJellyfish = 79,
  kBouncer = 80,
  kExplosion = 83,
  kExplosion2 = 84,
  kMarineBoss = 85,
  kMarineBubble = 86,
  kMarineShot = 87,
  kSwiftBoss = 88,
  kSwiftShot = 89,
  kLavaBoss = 90,
  kLavaShot = 91,
  kFernBoss = 92,
  kFernShield = 93,
  kFernShot = 94,
  kSteelBoss = 95,
  kSteelController = 96,
  kSteelLift = 97,
  kSteelShot = 98,
  kSkyBoss = 99,
  kSkyTornado = 100,
  kSkyController = 101,
  kPrismBoss = 102,
  kPrismShot = 103,
  kBlastBoss = 104,
  kBlastShot = 105,
  kBlastExplosion = 106,
  kDragon = 107,
  kDragonShot = 108,
  kBlockPair = 109,
  kBlockPairController = 110,
  kTurret = 111,
  kTurretController = 112,
  kTurretShot = 113,
  kTank = 114,
  kTankHelmet = 115,
  kTankShot = 116,
  kHologram = 117,
  kGorm = 118,
  kGormMachineShot = 119,
  kGormPhantomShot = 120,
  kSpark1 = 121,
  kSpark2 = 122,
  kDeathOrb = 123,
  kSplinter = 124,
  kWater = 125,
  kItem = 126,
  kBossItem = 127,
  kStar = 129,
  kPressBlock1 = 130,
  kPressBlock2 = 131,
  kTitleHero = 132,
  kGormBowing = 133,
  kEndingHero = 134,
  kEndingObject = 135,
  kTeleporter = 136,
  kCount = 137,
};
}

/// Sprite sheets, by resource entry.
namespace ImageSet {
enum : int {
  kNone = -1,
  kPlayer = 11,
  kFrog = 12,
  kSnail = 13,
  kShrimp = 14,
  kAngler = 15,
  kJellyfish = 16,
  kBouncer = 17,
  kGoblin = 18,
  kCloud = 19,
  kWormPipe = 20,
  kFan = 21,
  kSpring = 22,
  kArmour = 23,
  kPropeller = 24,
  kFlier = 25,
  kBat = 26,
  kRabbit = 27,
  kFireDog = 28,
  kMonkey = 29,
  kPress = 30,
  kGear = 31,
  kBlockStack = 32,
  kMortar = 33,
  kHardHat = 34,
  kFish = 35,
  kLaser = 36,
  kRhythmBlock = 37,
  kRideBlock = 38,
  kBombBlock = 39,
  kDragonBlock = 40,
  kLift = 41,
  kAcidDripper = 42,
  kThrower = 43,
  kBird = 44,
  kRunner = 45,
  kMole = 46,
  kFernBoss = 47,
  kLavaBoss = 48,
  kMarineBoss = 49,
  kSkyBoss = 50,
  kSteelBoss = 51,
  kSwiftBoss = 52,
  kPrismBoss = 53,
  kBlastBoss = 54,
  kDragon = 55,
  kBlockPair = 56,
  kTurret = 57,
  kTank = 58,
  kHologram = 59,
  kGorm = 60,
  kMarineShots = 61,
  kExplosion = 62,
  kWeapons = 63,
  kItems = 64,
  kWater = 65,
  kStar = 66,
  kPressBlock1 = 67,
  kPressBlock2 = 68,
  kSteelLift = 69,
  kTitleHero = 70,
  kEndingHero = 71,
  kEndingObject = 72,
  kTeleporter = 73,
};
}
