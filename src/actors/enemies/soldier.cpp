// The soldier waits behind a shield that deflects every shot, and lowers it only to fire.

#include "actors/enemies/enemy.h"

namespace {

constexpr int kShieldFrames = 28;

struct Soldier : Enemy {
  using Enemy::Enemy;

  enum Pose { kShielded, kShooting };
  enum Start { kNew, kAboutToHop, kSettled };
  int32_t& isPilot = p.work[0];
  int32_t& started = p.work[1];
  int32_t& shieldTimer = p.work[2];

  void start() override { p.guard = 1; }
  // A pilot is not removed for leaving the view; other soldiers follow the usual rule.
  bool outside() override { return !isPilot && Enemy::outside(); }

  void act() {
    self.faceHero();
    fall(px(5));
    // Both poses advance only on the ground. In the air the shield time does not run and no shot
    // is fired.
    if (p.onGround()) p.reqAnim == kShielded ? shield() : shoot();
    moveThroughTerrain();
    self.Common03();
  }

  void shield() {
    if (!waited(shieldTimer, kShieldFrames)) return;
    // Guard and pose change together, here and at the end of shoot(): guarded while shielded, open
    // while shooting.
    p.guard = 0;
    p.reqAnim = kShooting;
  }

  void shoot() {
    if (p.takeActionPoint()) makeShot(Chara::kSoldierShot, 0, -6, px(9), 0);
    if (p.animEnded()) {
      p.guard = 1;
      p.reqAnim = kShielded;
    }
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Soldier() {
  Soldier soldier{*this};
  if (soldier.started == Soldier::kAboutToHop) {
    // The word moves on before the frame runs, so the hop is given once. act() then already falls
    // and moves with this upward speed.
    soldier.started = Soldier::kSettled;
    param->vy = px(-16);
  }
  return enemyFrame(soldier);
}
