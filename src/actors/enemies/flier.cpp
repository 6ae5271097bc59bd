// A nest lets out slow fliers that home in on the hero through any wall.

#include "actors/enemies/enemy.h"

namespace {

constexpr int kMostFliers = 3;
constexpr fix8 kSpeed = 400;
constexpr fix8 kHomingRange = px(37);

enum Pose { kNest, kFlying };

struct Nest : Enemy {
  using Enemy::Enemy;

  int32_t& started = p.work[0];
  int32_t& timer = p.work[1];

  void start() override { timer = 3; }
  void act() {
    tendNest(timer, game.flierCount, kMostFliers, kFlying, 0);
    self.ActionSub();
  }
};

struct Flier : Enemy {
  using Enemy::Enemy;

  int32_t& started = p.work[0];

  void gone() override { --game.flierCount; }
  void act() {
    closeInOnHero(kHomingRange, kSpeed);
    p.Move();
    self.Common03();
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Flier() {
  return param->reqAnim == kNest ? enemyFrame(Nest{*this}) : enemyFrame(Flier{*this});
}
