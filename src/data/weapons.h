// The hero's weapons and gauges.
#pragma once

#include <cstdint>

namespace Weapon {
enum Number : int8_t {
  kBuster,
  kBubble,      // Vadaze Vedi
  kTornado,     // Duz Ivavazi
  kBoomerang,   // Vezor Aruzaruvo
  kFlame,       // Rerive Duro
  kShield,      // Ride Dirade
  kBlade,       // Vezez Uvavi
  kTimeFreeze,  // Rovi Devavuv
  kBomb,        // Zuziz Irodaz
  kItem1,
  kItem2,
  kItem3,
  kEnergyTank,  // only in the weapon menu
};
inline constexpr uint8_t kNone = 255;  // in hitWeapon: not hit
}  // namespace Weapon

inline constexpr int kWeaponSlots = 13;

// A gauge has one tick for each hit point, or for each eight units of weapon energy.
inline constexpr int kFullLife = 28;
inline constexpr int kEnergyPerTick = 8;
inline constexpr int kFullEnergy = kFullLife * kEnergyPerTick;
inline constexpr int kMaxEnergyTanks = 4;
