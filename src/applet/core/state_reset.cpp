// What is forgotten when a stage starts, restarts or moves on to another room.
#include "applet/core/applet.h"
#include "data/save_points.h"

void APPLET::GameInitSet() {
  static_cast<AttemptState&>(*this) = {};
  sceneCount = 0;
  darkOn = stageNo == Stage::kFortress6;
}

void APPLET::InitVoltData() {
  curWeapon = Weapon::kBuster;
  refillOn = false;
  lifeRefill = weaponRefill = 0;
  playerShotCount = 0;
  for (int recoloured : {slot::kHero, slot::kHeroMirrored, slot::kItems}) {
    dibManager.ReleasePalette(recoloured);
  }
}

void APPLET::InitVoltDataAll() {
  InitVoltData();
  WeaponEnergy.fill(kFullLife);
  scrollX = scrollY = 0;
  const SavePoint& start = kSavePoints[stageNo].front();
  startX = px(start.x);
  startY = px(start.y);
}

void APPLET::WeaponInit() {
  WeaponEnergy.fill(kFullEnergy);
  WeaponEnergy[0] = kFullLife;
  curWeapon = Weapon::kBuster;
}

void APPLET::ObjectInit() {
  gtManager.ClearLists();
  gtManager.AllDeleteExcept();

  for (auto& list : enemyList) {
    for (MAP_ENTRY& entry : list.entries) entry.flag = 0;
  }
  for (auto& list : exList) {
    for (MAP_EX_ENTRY& entry : list.entries) entry.state = 0;
  }
  restoreTakenItems();
  windPush = Wind::kNone;  // The fan that blew it gets no step in which to stop.

  playerShotCount = 0;
  if (curWeapon != Weapon::kTimeFreeze) hero().poseTimer = 0;
  media.ClearRequest();
  media.AllSeStop();
}

// Items that were only on screen come back; those taken during this visit do not.
void APPLET::restoreTakenItems() {
  for (int list = 0; list < std::ssize(itemList); ++list) {
    auto& entries = itemList[list].entries;
    for (int i = 0; i < std::ssize(entries); ++i) {
      const MAP_ENTRY* record = linkedEntry(itemTakenCopy, makeSpawnLink(list, i));
      entries[i].flag = record ? record->flag : 0;
    }
  }
}
