// The spring idles along the floor, rushes a hero on its level and bounces up under him.

#include <cstdlib>

#include "actors/enemies/enemy.h"

namespace {

constexpr fix8 kIdleSpeed = px(2);
constexpr fix8 kRushSpeed = px(10);
constexpr fix8 kSpringRange = px(18);
constexpr fix8 kKeepBouncingRange = px(21);

struct Spring : Enemy {
  using Enemy::Enemy;

  enum Pose { kWalking, kSprung };
  int32_t& started = p.work[1];

  void act() {
    if (p.reqAnim == kWalking) {
      walk();
    } else if (p.takeActionPoint() && (heroDistance() > kKeepBouncingRange || hero().y != p.y)) {
      p.reqAnim = kWalking;
    }
    // On the ramparts it ignores the terrain altogether.
    if (game.stageNo != Stage::kFortress1) {
      const fix8 step = p.vx;
      fall(px(6));
      self.TikeiCheck();
      turnAtEdges(step, Chip::kLadder);
    }
    self.Common03();
  }

  void walk() {
    const bool heroOnLevel = std::abs(p.y + px(5) - hero().y) < px(8);
    p.vx = p.forward(heroOnLevel ? kRushSpeed : kIdleSpeed);
    if (heroOnLevel && heroDistance() < kSpringRange) {
      p.reqAnim = kSprung;
      p.StopMove();
    }
    p.Move();
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Spring() { return enemyFrame(Spring{*this}); }
