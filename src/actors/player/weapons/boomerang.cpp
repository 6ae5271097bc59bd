// Vezor Aruzaruvo: a boomerang that arcs out above the line of the throw and back below it.

#include "actors/player/weapons/weapon.h"

namespace {

constexpr fix8 kSwing = px(7);
constexpr fix8 kCurve = px(4);

struct Boomerang : WeaponShot {
  using enum BoomerangStep::Step;
  int32_t& throwY = p.work[1];
  int32_t& returning = p.work[2];

  uint16_t frame() {
    if (game.ShotDie()) return kRemove;
    // Taken before step changes, because the frame of the throw must also skip the Move further
    // down.
    const bool justFired = step == kFired;
    if (justFired) {
      step = kThrown;
      throwY = p.y;
    } else if (p.reqAnim != BoomerangAnim::kSpinning) {
      fall(px(9));
    } else if (!returning) {
      flyOut();
    } else {
      p.vy -= kCurve;
      // Tests where the next move would end, so it is gone before it can rise above the line of
      // the throw.
      if (p.y + p.vy < throwY) return finish();
    }
    animateAndAttack();
    if (!justFired) p.Move();
    return finishIfOutside();
  }

  void flyOut() {
    // In pixels, vy runs -7, -3, 1, 5, which puts it 7, 10, 9 and 4 above throwY. The next 9 would
    // cross the line, so it turns there.
    p.vy += kCurve;
    if (step == kThrown) {
      step = kFlying;
      p.vy = -kSwing;
    } else if (p.y + p.vy > throwY) {
      returning = 1;
      p.y = throwY;
      p.vy = kSwing;
      p.vx = -p.vx;
    }
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_S_Boomerang() { return Boomerang{*this}.frame(); }
