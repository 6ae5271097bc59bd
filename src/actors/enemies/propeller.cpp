// An unseen nest drops propeller hoppers, which spin up, hover and come down on the hero.

#include "actors/enemies/enemy.h"

namespace {

constexpr int kMostHoppers = 2;
constexpr int kRiseFrames = 13;

enum Pose { kNest, kSpinningUp, kRising, kLeaping };

struct Nest : Enemy {
  using Enemy::Enemy;

  int32_t& started = p.work[0];
  int32_t& timer = p.work[1];

  void start() override { timer = 3; }
  bool holdsStill() override { return self.FreezeEnemy2(); }
  void act() { tendNest(timer, game.propellerCount, kMostHoppers, kLeaping, -32); }
};

struct Hopper : Enemy {
  using Enemy::Enemy;

  int32_t& started = p.work[0];
  int32_t& riseTimer = p.work[1];

  // Frees a place under kMostHoppers, the limit that the nest hands to tendNest() together with
  // this count.
  void gone() override { --game.propellerCount; }

  // The poses run in a ring: spin up until the action point, rise at a steady five pixels a frame
  // with no gravity added, leap, and spin up again after landing.
  void act() {
    if (p.reqAnim == kLeaping) {
      comeDown();
    } else if (p.reqAnim == kRising) {
      if (waited(riseTimer, kRiseFrames)) leap();
    } else if (p.takeActionPoint()) {
      p.reqAnim = kRising;
      p.vy = px(-5);
    }
    moveThroughTerrain();
    self.Common03();
  }

  void leap() {
    p.reqAnim = kLeaping;
    self.faceHero();
    // Spreads the distance over ten frames: a hero 80 pixels away gives 8 pixels a frame. The
    // speed is fixed here, so a hero who moves on is not followed.
    p.vx = p.forward(heroDistance() / 10);
    p.vy = px(-13);
  }

  void comeDown() {
    fall(px(5));
    if (!p.onGround()) return;
    p.StopMove();
    p.reqAnim = kSpinningUp;
    self.playSound(Sound::kHop);
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Propeller() {
  return param->reqAnim == kNest ? enemyFrame(Nest{*this}) : enemyFrame(Hopper{*this});
}
