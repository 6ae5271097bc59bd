// The rabbit hops towards the hero and fires aimed darts after each landing.

#include "actors/enemies/enemy.h"

namespace {

constexpr fix8 kHopSpeed = px(4);
constexpr fix8 kHopLift = px(-20);
constexpr fix8 kGravity = px(4);

struct Rabbit : Enemy {
  using Enemy::Enemy;

  enum Pose { kHopping, kLanding, kShooting };
  int32_t& started = p.work[0];
  // Tells the two grounded cases of kHopping apart: zero means that it still waits to take off,
  // one that it has been in the air and has now landed.
  int32_t& airborne = p.work[1];

  void start() override { self.faceHero(); }

  void act() {
    switch (p.reqAnim) {
      case kHopping:
        hop();
        break;
      case kLanding:
        if (p.takeActionPoint()) p.reqAnim = kShooting;
        break;
      case kShooting:
        shoot();
        break;
    }
    self.Common03();
  }

  void hop() {
    if (airborne && p.onGround()) {
      p.StopMove();
      p.reqAnim = kLanding;
      airborne = 0;
      return;
    }
    if (!airborne) {
      if (!p.takeActionPoint()) return;
      // Within a hop the facing is chosen only here. The forward speed below is renewed from it in
      // every airborne frame, so the rabbit does not turn in mid-air.
      self.faceHero();
      p.vy = kHopLift;
      airborne = 1;
    }
    p.vx = p.forward(kHopSpeed);
    fall(kGravity);
    moveThroughTerrain();
  }

  void shoot() {
    // The dart leaves at the action point, but the pose lasts until its animation ends. hop() then
    // waits for an action point of its own.
    if (p.takeActionPoint()) {
      self.faceHero();
      makeShot(Chara::kRabbitShot, 0, -8);
    }
    if (p.animEnded()) p.reqAnim = kHopping;
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Rabbit() { return enemyFrame(Rabbit{*this}); }
