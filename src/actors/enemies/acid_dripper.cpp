// A leak in the ceiling gathers a drop of acid, which falls and splashes.

#include "actors/enemies/enemy.h"

namespace {

constexpr int kGatherFrames = 11;

enum Pose { kGathering, kDripping, kFalling, kSplashing };

struct Leak : Enemy {
  using Enemy::Enemy;

  int32_t& started = p.work[0];
  int32_t& timer = p.work[1];

  void start() override {
    p.x += px(1);
    p.y -= px(4);
  }

  void act() {
    if (p.reqAnim == kGathering) {
      if (waited(timer, kGatherFrames)) p.reqAnim = kDripping;
    } else {
      if (p.takeActionPoint()) makePart(Chara::kAcidDripper, kFalling, 0, 8);
      if (p.animEnded()) p.reqAnim = kGathering;
    }
    animateAndAttack();
  }
};

struct Drop : Enemy {
  using Enemy::Enemy;

  int32_t& started = p.work[0];
  const bool spent = p.reqAnim == kSplashing && p.animEnded();

  bool outside() override { return (spent && !game.timeStopOn) || Enemy::outside(); }

  void act() {
    if (p.reqAnim == kFalling) {
      fall(px(3));
      moveThroughTerrain();
      if (p.onGround()) {
        p.reqAnim = kSplashing;
        self.playSound(Sound::kDrip);
      }
    }
    animateAndAttack();
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Akaieki() {
  return param->reqAnim < kFalling ? enemyFrame(Leak{*this}) : enemyFrame(Drop{*this});
}
