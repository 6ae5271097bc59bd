/*
 * Implements the steps that shots and support items share: replacing a shot that has left the
 * screen, feeling for terrain and draining the gauge.
 */
#include "actors/player/weapons/weapon.h"

uint16_t WeaponShot::refireIfOutside() const {
  if (finishIfOutside() == kStay) return kStay;
  self.refire(p.chara - Chara::kVoltShot);
  return kRemove;
}

bool SupportItem::probe(void (GENERAL_TASK::*test)(), fix8 dx, fix8 dy) const {
  const fix8 x = p.x;
  const fix8 y = p.y;
  p.x += dx;
  p.y += dy;
  (self.*test)();
  // Only the position is put back. The touch flags still describe the shifted place, and callers
  // read them.
  p.x = x;
  p.y = y;
  return p.onGround() || p.touchingWall() || p.touchingCeiling();
}

bool SupportItem::drain(int32_t& timer) const {
  if (timer % 5 == 4) pay();
  timer = (timer + 1) % 256;
  int16_t& energy = game.WeaponEnergy[game.curWeapon];
  if (energy >= 1) return false;
  energy = 0;
  return true;
}
