// Vezez Uvavi: a blade thrown in any of eight directions.

#include "actors/player/weapons/weapon.h"

namespace {

struct Speed {
  // diagonal is the speed on each axis, not along the path: setSpeed gives vx and vy this same
  // size when the aim is diagonal.
  fix8 straight, diagonal;
};
constexpr Speed kLaunch = {px(22), 3754};
constexpr Speed kCruise = {px(16), 2730};

struct AimedBlade : WeaponShot {
  enum Step { kFired, kLaunched, kCruising };
  // The order matters. setSpeed takes every value from kUpAhead on as diagonal, so a new straight
  // aim has to go before it.
  enum Aim { kAhead, kUp, kDown, kUpAhead, kDownAhead };
  int32_t& aim = p.work[1];
  int32_t& deflected = p.work[Work::kBladeDeflected];

  uint16_t frame() {
    if (game.ShotDie()) return kRemove;
    if (!deflected && step != kCruising) {
      if (step == kFired) {
        ++p.reqAnim;
        aim = heldAim();
      }
      // The old step picks the speed: the first frame gets kLaunch, the second kCruise, and from
      // then on the velocity is left alone.
      setSpeed(step++ == kFired ? kLaunch : kCruise);
    }
    animateAndAttack();
    p.Move();
    return refireIfOutside();
  }

  Aim heldAim() const {
    const bool sideways = game.held(Action::kLeft) || game.held(Action::kRight);
    // Up wins over down when both are held.
    if (game.held(Action::kUp)) return sideways ? kUpAhead : kUp;
    if (game.held(Action::kDown)) return sideways ? kDownAhead : kDown;
    return kAhead;
  }

  void setSpeed(Speed speeds) {
    const fix8 speed = aim >= kUpAhead ? speeds.diagonal : speeds.straight;
    p.vx = aim == kUp || aim == kDown ? 0 : p.forward(speed);
    p.vy = aim == kAhead ? 0 : aim == kUp || aim == kUpAhead ? -speed : speed;
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_S_Aimed_Blade() { return AimedBlade{*this}.frame(); }
