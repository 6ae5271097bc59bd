// The pipe lobs worms at a hero who comes close. They wriggle where they land, then burst.

#include "actors/enemies/enemy.h"

namespace {

constexpr fix8 kOpenRange = px(64);
constexpr int kMostWorms = 3;
constexpr int kWormLifeFrames = 30;

struct Worm : Enemy {
  using Enemy::Enemy;

  int32_t& started = p.work[0];
  int32_t& life = p.work[1];
  int32_t& throwSpeed = p.work[2];
  // Read when the view is built, before the frame can mark the worm as started. The view is built
  // anew for each frame, so this holds for the first one only.
  const bool justThrown = !started;
  bool burst = false;

  void start() override {
    p.vy = px(-15);
    life = kWormLifeFrames;
  }
  bool holdsStill() override { return !justThrown && Enemy::holdsStill(); }
  bool outside() override { return burst || Enemy::outside(); }
  void gone() override { --game.kuneCount; }

  void act() {
    if (!justThrown) {
      p.vx = p.onGround() ? 0 : throwSpeed;
      fall(px(4));
      // The old value is tested: thirty calls see 30 down to 1, and the next sees 0 and bursts.
      burst = life-- < 1;
    }
    if (burst) return self.Common01(0, 0);
    moveThroughTerrain();
    self.Common03();
  }
};

struct Pipe : Enemy {
  using Enemy::Enemy;

  enum Pose { kShut, kOpen };
  int32_t& started = p.work[3];

  // Even a destroyed pipe is back when the view returns.
  void leave() override {}
  void gone() override {
    settlePending();
    self.releaseSpawnEntry();
  }

  void act() {
    if (p.reqAnim == kOpen) {
      if (game.kuneCount < kMostWorms && p.takeActionPoint()) throwWorm();
      // Opening reserves a worm in kunePending, so that several pipes cannot open for the same
      // place. With two worms alive and one pending, another pipe stays shut.
      if (p.animEnded()) p.reqAnim = kShut;
    } else if (heroDistance() < kOpenRange && game.kuneCount + game.kunePending < kMostWorms) {
      p.reqAnim = kOpen;
      ++game.kunePending;
    }
    self.Common03();
  }

  void throwWorm() {
    // A sixteenth of the distance, varied by up to a pixel either way: at 48 pixels the speed is
    // 2, 3 or 4.
    const fix8 speed = towardsHero((heroDistance() >> 4) + px(self.randomBelow(3) - 1));
    if (GENERAL_TASK* worm = makeEnemy(Chara::kWorm, 0, -2)) {
      // Both are needed: vx serves the worm's first frame, in which act() leaves the speed alone,
      // and throwSpeed is what act() puts back into vx in later airborne frames.
      worm->param->vx = Worm{* worm}.throwSpeed = speed;
      ++game.kuneCount;
    }
    // The reservation ends whether or not a worm could be made.
    settlePending();
    p.reqAnim = kShut;
  }

  void settlePending() {
    if (game.kunePending > 0) --game.kunePending;
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_WormPipe() { return enemyFrame(Pipe{*this}); }
uint16_t GENERAL_TASK::GTS_E_WormPipe_Kune() { return enemyFrame(Worm{*this}); }
