// The fish leaps from below the screen and falls back.

#include "actors/enemies/enemy.h"

namespace {

// Cycles between a random rest at restY, a rise at constant speed and an accelerating fall back to
// restY.
constexpr fix8 kLeapHeight = px(152);

struct Fish : Enemy {
  using Enemy::Enemy;

  int32_t& started = p.work[0];
  int32_t& restTimer = p.work[1];
  int32_t& falling = p.work[2];
  int32_t& restY = p.work[3];

  // It rests 72 pixels below its placed position, so only the sides may remove it.
  bool outside() override { return self.ScreenOutCheck(Edge::kSides); }

  void start() override {
    restY = p.y + px(72);
    rest();
  }

  void rest() {
    p.y = restY;
    p.vy = 0;
    falling = 0;
    // Rests for 5 to 15 frames.
    restTimer = 5 + self.randomBelow(11);
  }

  void act() {
    if (restTimer >= 1) {
      --restTimer;
    } else if (falling) {
      fall(px(3));
      if (p.y + p.vy > restY) rest();
    } else {
      p.vy = px(-8);
      // At 8 pixels a frame, 19 steps reach the full 152; the 20th frame starts the fall.
      if (p.y + p.vy < restY - kLeapHeight) {
        p.vy = 0;
        falling = 1;
      }
    }
    p.Move();
    self.Common03();
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Fish() { return enemyFrame(Fish{*this}); }
