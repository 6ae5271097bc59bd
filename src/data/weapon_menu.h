// Which weapons are owned, and where the weapon overlay lists them.
#pragma once

#include <array>
#include <cstdint>

#include "data/resources.h"
#include "data/weapons.h"

/// A cell of the overlay, two to a row. The last one is the energy tank.
using WeaponSlot = int;
inline constexpr WeaponSlot kTankSlot = 12;

inline constexpr std::array<int32_t, kWeaponSlots> SlotToWeapon{
    Weapon::kBuster,    Weapon::kTimeFreeze, Weapon::kFlame,     Weapon::kBlade,  Weapon::kTornado,
    Weapon::kBomb,      Weapon::kShield,     Weapon::kItem1,     Weapon::kBubble, Weapon::kItem2,
    Weapon::kBoomerang, Weapon::kItem3,      Weapon::kEnergyTank};

inline constexpr std::array<int32_t, kWeaponSlots> WeaponToSlot = [] {
  std::array<int32_t, kWeaponSlots> slots{};
  for (WeaponSlot slot = 0; slot < kWeaponSlots; ++slot) slots[SlotToWeapon[slot]] = slot;
  return slots;
}();

/// Each weapon's bit in ownedWeapons. An item shares the bit of the weapon it comes with, and the
/// tank that of the buster.
inline constexpr std::array<int32_t, kWeaponSlots> WeaponNom2{1,   2,   4,  8, 16,  32, 64,
                                                              128, 256, 16, 4, 128, 1};

constexpr int weaponOfStage(int bossStage) { return bossStage + 1; }

/// What can be won, by stage and then by item: first the picture slots of the icons, and from
/// kWonBits on the bits in ownedWeapons.
inline constexpr int kWonBits = kWeaponSlots - 1;
inline constexpr std::array<int32_t, 2 * kWonBits> WeaponNom = [] {
  std::array<int32_t, 2 * kWonBits> table{};
  for (int prize = 0; prize < kWonBits; ++prize) {
    table[prize] = slot::kWeaponIcons + weaponOfStage(prize);
    table[kWonBits + prize] = WeaponNom2[weaponOfStage(prize)];
  }
  return table;
}();
