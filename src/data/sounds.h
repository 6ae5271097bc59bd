// Sound numbers. Music n is the stream "sound/<n + 1>.cks"; effect n is entry n - 100 of the bank.
#pragma once

#include <cstdint>

namespace Music {

inline constexpr int16_t kNone = -1;
inline constexpr int16_t kOpening = 0;
inline constexpr int16_t kTitle = 1;  // Also the ending's roll call.
inline constexpr int16_t kStageSelect = 2;
inline constexpr int16_t kLava = 3;
inline constexpr int16_t kFern = 4;
inline constexpr int16_t kSky = 5;
inline constexpr int16_t kSwift = 6;
inline constexpr int16_t kSteel = 7;
inline constexpr int16_t kPrism = 8;
inline constexpr int16_t kMarine = 9;
inline constexpr int16_t kBlast = 10;
inline constexpr int16_t kFortressOuter = 11;
inline constexpr int16_t kFortressInner = 12;
inline constexpr int16_t kBoss = 13;
inline constexpr int16_t kWeaponGet = 14;
inline constexpr int16_t kEnding = 15;
inline constexpr int16_t kBossIntro = 16;
inline constexpr int16_t kStageClear = 17;
inline constexpr int16_t kFortressMap = 18;
inline constexpr int16_t kVictory = 19;
inline constexpr int16_t kContinue = 20;
inline constexpr int16_t kGameOver = 21;
inline constexpr int kCount = 22;

// Has no file, and must not get one: scenes request it looping, then wait for the music to end.
inline constexpr int16_t kSilence = 63;

}  // namespace Music

namespace Sound {

inline constexpr int16_t kNone = -1;
inline constexpr int16_t kConfirm = 100;   // A choice is taken; the hero beams out.
inline constexpr int16_t kCursor = 101;    // A cursor moves; back.
inline constexpr int16_t kMenuOpen = 102;  // Pause, weapon menu, options, quit menu.
inline constexpr int16_t kTeleport =
    103;  // The hero takes shape; a weapon is chosen; play resumes.
inline constexpr int16_t kLand = 104;
inline constexpr int16_t kBuster = 105;
inline constexpr int16_t kHurt = 106;
inline constexpr int16_t kSplash = 107;
inline constexpr int16_t kRefill = 108;     // One tick of a filling gauge.
inline constexpr int16_t kDeath = 109;      // The hero or a stage boss bursts.
inline constexpr int16_t kExtraLife = 110;  // Also an energy tank.
inline constexpr int16_t kChargeLow = 111;
inline constexpr int16_t kChargeMid = 112;
inline constexpr int16_t kChargeFull = 113;
inline constexpr int16_t kFlame = 114;  // A charged shot is let go; the flame dash.
inline constexpr int16_t kGust = 115;
inline constexpr int16_t kShield = 116;
inline constexpr int16_t kThud = 117;  // Something heavy lands; time stops.
inline constexpr int16_t kBlade = 118;
inline constexpr int16_t kBombStick = 119;
inline constexpr int16_t kBombBlast = 120;
inline constexpr int16_t kEnemyHit = 121;  // Also each explosion of a dying machine.
inline constexpr int16_t kDeflect = 122;
inline constexpr int16_t kEnemyShot = 123;
inline constexpr int16_t kHop = 124;
inline constexpr int16_t kBlockAppear = 125;
inline constexpr int16_t kCuttingBeam = 126;
inline constexpr int16_t kDoor = 127;
inline constexpr int16_t kCraftHum = 128;  // Gorm's craft; played looping.
inline constexpr int16_t kMapPath = 129;
inline constexpr int16_t kMapArrive = 130;
inline constexpr int16_t kRoar = 131;  // The dragon rises, or spits fire.
inline constexpr int16_t kDrip = 132;
inline constexpr int16_t kPowerDown = 133;  // The last boss is unmasked.

inline constexpr int16_t kFirst = kConfirm;
inline constexpr int kCount = 34;

}  // namespace Sound
