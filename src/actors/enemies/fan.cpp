// The fan blows a hero on its left away. All fans share one wind: the latch tells the others that
// one of them is blowing in this frame.

#include "actors/enemies/enemy.h"

namespace {

constexpr fix8 kReach = px(128);

struct Fan : Enemy {
  using Enemy::Enemy;

  int32_t& started = p.work[0];

  void die() override {
    game.windLatch = false;
    Enemy::die();
  }
  void gone() override { calmUnlessLatched(); }

  bool holdsStill() override {
    calmUnlessLatched();
    return Enemy::holdsStill();
  }

  void act() {
    if (heroIsLeft() && heroDistance() < kReach) {
      game.windPush = Wind::kLeft;
      game.windLatch = true;
    }
    self.Common03();
  }

  void calmUnlessLatched() {
    if (!game.windLatch) game.windPush = Wind::kNone;
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Fan() { return enemyFrame(Fan{*this}); }
