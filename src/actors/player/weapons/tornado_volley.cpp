// Duz Ivavazi: three whirlwinds that climb ever more steeply.

#include "actors/player/weapons/weapon.h"

uint16_t GENERAL_TASK::GTS_S_Tornado_Volley() {
  constexpr fix8 kLift = 400;

  if (applet->ShotDie()) return kRemove;
  const WeaponShot shot{*this};
  // A deflected whirlwind stops moving and lasts until its animation ends.
  if (param->reqAnim == TornadoAnim::kDeflected) {
    if (param->animEnded()) return shot.finish();
  } else if (shot.step == 0) {
    shot.step = 1;
  } else {
    // The lift adds up: after three moving frames vy is 1200 less than at the throw.
    param->vy -= kLift;
    param->Move();
  }
  shot.animateAndAttack();
  return shot.finishIfOutside();
}
