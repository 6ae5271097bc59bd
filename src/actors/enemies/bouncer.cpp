// The bouncer drops in from above, bounces three times and waddles after the hero.

#include "actors/enemies/enemy.h"

namespace {

struct Bouncer : Enemy {
  using Enemy::Enemy;

  enum Step { kDropping, kHighBounce, kMiddleBounce, kLowBounce, kWalking, kFalling };
  int32_t& step = p.work[0];
  int32_t& started = p.work[3];
  const fix8 gravity = p.inWater ? px(2) : px(3);
  const fix8 spring = p.inWater ? px(20) : px(18);

  // Leaves invTimer alone, unlike the shared step, so a hit starts no spell of invulnerability.
  void hurt() override {}
  // The top edge is left out because it drops in from above.
  bool outside() override { return self.ScreenOutCheck(Edge::kSides | Edge::kBottom); }
  void leave() override {}
  void gone() override { --game.genCount7; }

  void act() {
    if (step == kWalking) walk();
    // Not an else: when walk() finds no floor it changes the step, and the fall begins in the same
    // frame.
    if (step != kWalking) {
      if (step == kDropping) {
        p.vy = px(7);
      } else {
        fall(gravity);
      }
      if (p.onGround()) bounce();
    }
    p.Move();
    self.LandHit();
    self.Common03();
  }

  void walk() {
    p.vy = px(1);
    p.vx = p.onGround() ? p.forward(px(4)) : 0;
    if (!p.onGround()) step = kFalling;
  }

  void bounce() {
    switch (step) {
      case kHighBounce:
        p.vy = -spring / 2;
        step = kMiddleBounce;
        break;
      case kMiddleBounce:
        p.vy = -spring / 4;
        step = kLowBounce;
        break;
      case kLowBounce:
        step = kWalking;
        break;
      default:
        // With a spring of 18 px the three bounces start at 13.5, 9 and 4.5 px a frame; in water,
        // with 20, at 15, 10 and 5. A landing after a fall from a ledge also comes here, and so
        // bounces three times again.
        p.vy = spring / 4 - spring;
        self.faceHero();
        step = kHighBounce;
        break;
    }
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Bouncer() { return enemyFrame(Bouncer{*this}); }
