// The thrower lobs fireballs. Its flame lights the dark for as long as it lives.

#include "actors/enemies/enemy.h"

namespace {

struct Thrower : Enemy {
  using Enemy::Enemy;

  enum Pose { kWaiting, kThrowing };
  int32_t& started = p.work[0];
  int32_t& countdown = p.work[1];

  void start() override { chooseWait(); }
  void chooseWait() { countdown = 5 + self.randomBelow(11); }

  void act() {
    if (p.reqAnim == kThrowing) {
      if (p.takeActionPoint()) makeShot(Chara::kThrowerShot, 0, -14);
      if (p.animEnded()) p.reqAnim = kWaiting;
    } else if (countdown-- < 1) {
      p.reqAnim = kThrowing;
      chooseWait();
    }
    self.faceHero();
    self.Common03();
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Thrower() {
  applet->darkOn = false;
  return enemyFrame(Thrower{*this});
}
