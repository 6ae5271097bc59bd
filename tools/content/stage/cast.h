// The names by which a stage's source asks for enemies, objects and items.
#pragma once

#include <algorithm>
#include <string_view>

#include "data/actor_names.h"
#include "data/spawn_tables.h"

namespace content::stages {

struct Role {
  enum Trait {
    kItem = 1,
    kSwarm = 2,       // Comes from a generator, not from a place.
    kHarmless = 4,    // May stand beside a restart point.
    kLingers = 8,     // Stays in the pool when the view has left it behind.
    kRowZero = 16,    // Reckons heights from the top of the grid.
    kMakesWall = 32,  // Turns chips solid, and looks their block up one chip to its left.
  };

  std::string_view name;
  int number;  // Its character, or its item type.
  int traits = 0;
  int actors = 1;  // In the pool, with its parts and young.

  bool is(int trait) const { return (traits & trait) != 0; }
  bool plays(int chara) const { return !is(kItem) && number == chara; }
};

inline constexpr Role kSpikes{"spikes", Chara::kSpikes};

inline constexpr Role kCast[] = {
    {"frog", Chara::kFrog, 0, 4},
    {"snail", Chara::kSnail},
    {"shrimp", Chara::kShrimp},
    {"angler", Chara::kAngler, 0, 4},
    {"goblin", Chara::kGoblin, Role::kLingers, 3},
    {"cloud", Chara::kCloud, Role::kLingers, 2},
    {"wormpipe", Chara::kWormPipe, 0, 2},
    {"fan", Chara::kFan},
    {"spring", Chara::kSpring},
    {"armour", Chara::kArmour},
    {"propeller", Chara::kPropeller, 0, 3},
    {"flier", Chara::kFlier, 0, 4},
    {"bat", Chara::kBat, Role::kRowZero},
    {"rabbit", Chara::kRabbit},
    {"firedog", Chara::kFireDog, Role::kRowZero | Role::kMakesWall, 2},
    {"monkey", Chara::kMonkey, Role::kRowZero},
    {"press", Chara::kPress, 0, 3},
    {"gear", Chara::kGear, Role::kRowZero, 3},
    {"blockstack", Chara::kBlockStack, 0, 4},
    {"mortar", Chara::kMortar},
    {"hardhat", Chara::kHardHat},
    {"fish", Chara::kFish},
    {"beamleft", Chara::kLaserLeft, Role::kLingers, 2},
    {"beamright", Chara::kLaserRight, Role::kLingers, 2},
    {"dripper", Chara::kAcidDripper, 0, 2},
    {"soldier", Chara::kSoldier},
    {"thrower", Chara::kThrower},

    {"rhythmblock", Chara::kRhythmBlock, Role::kHarmless},
    {"fallblock", Chara::kRideBlock, Role::kHarmless | Role::kLingers},
    {"bombblock", Chara::kBombBlock, Role::kHarmless | Role::kMakesWall},
    {"dragonblock", Chara::kDragonBlock, Role::kHarmless | Role::kLingers | Role::kMakesWall},
    {"lift", Chara::kLift, Role::kHarmless},

    {"jellyfish", Chara::kJellyfish, Role::kSwarm},
    {"bouncer", Chara::kBouncer, Role::kSwarm},
    {"bird", Chara::kBird, Role::kSwarm},
    {"runner", Chara::kRunner, Role::kSwarm},
    {"mole", Chara::kMole, Role::kSwarm},

    {"life", ItemType::kSmallLife, Role::kItem | Role::kHarmless},
    {"biglife", ItemType::kLargeLife, Role::kItem | Role::kHarmless},
    {"energy", ItemType::kSmallWeapon, Role::kItem | Role::kHarmless},
    {"bigenergy", ItemType::kLargeWeapon, Role::kItem | Role::kHarmless},
    {"tank", ItemType::kEnergyTank, Role::kItem | Role::kHarmless},
    {"extralife", ItemType::kExtraLife, Role::kItem | Role::kHarmless},
};

// With the spikes, that is every kind that a stage file can name.
static_assert(std::size(kCast) + 1 == EnemyCharaTbl.size() + ItemDataTbl.size());

inline const Role* findRole(std::string_view name) {
  const Role* found = std::ranges::find(kCast, name, &Role::name);
  return found == std::end(kCast) ? nullptr : found;
}

}  // namespace content::stages
