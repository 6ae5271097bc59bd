// The trap platform drops away once the hero has stood on it for three frames running.

#include "actors/enemies/enemy.h"

namespace {

constexpr int kGraceFrames = 2;

struct RideBlock : Enemy {
  using Enemy::Enemy;

  int32_t& riddenFrames = p.work[1];
  int32_t& falling = p.work[2];

  uint16_t frame() {
    const auto [w, h] = p.hitSize();
    const bool ridden = self.RideOnCheck(p.x - px(w) / 2 - px(16), p.y - px(h) - px(16), 24,
                                         GENERAL_TASK::kRideLoose);
    if (self.FreezeEnemy()) {
      p.vy = 0;
      return leaveIfOutside();
    }
    if (falling) {
      fall(px(9));
    } else if (ridden) {
      falling = waited(riddenFrames, kGraceFrames);
    } else {
      riddenFrames = 0;
    }
    p.Move();
    self.ActionSub();
    return leaveIfOutside(Edge::kBottom);
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Ride_Block() { return RideBlock{*this}.frame(); }
