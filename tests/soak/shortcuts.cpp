/*
 * Changes the game's state directly to skip ahead: grants stages with their weapons, restarts at a
 * save point, or refills the gauges.
 */
#include "soak/shortcuts.h"

#include "applet/core/applet.h"
#include "data/save_points.h"
#include "data/weapon_menu.h"

namespace soak {

void grantStage(APPLET& game, int stage) {
  game.stageCleared[stage] = 1;
  game.ownedWeapons |= WeaponNom2[Weapon::kBuster];
  if (stage < kBossStageCount) game.ownedWeapons |= WeaponNom2[weaponOfStage(stage)];
}

void restartAt(APPLET& game, int savePoint) {
  const SavePoint& point = kSavePoints[game.stageNo][savePoint];
  // The pool is emptied before ReadyInit is set to run, so no actors of the old start are carried
  // over.
  game.emptyActorPool();
  game.startX = px(point.x);
  game.startY = px(point.y);
  game.startXOffset = point.correction;
  game.ctrlFunc = scene<&APPLET::ReadyInit>;
}

void refresh(APPLET& game) {
  if (game.hero().hp <= 0 || game.heroDying()) return;
  game.hero().hp = kFullLife;
  for (int weapon = Weapon::kBubble; weapon < Weapon::kEnergyTank; ++weapon) {
    // The weapon in use is not refilled while time is stopped.
    if (weapon != game.curWeapon || !game.timeStopOn) game.WeaponEnergy[weapon] = kFullEnergy;
  }
}

}  // namespace soak
