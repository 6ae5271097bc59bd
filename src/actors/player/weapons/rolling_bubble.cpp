// Vadaze Vedi: a bubble that hops out, rolls along the ground and drops straight off ledges.

#include "actors/player/weapons/weapon.h"

namespace {

constexpr fix8 kRollSpeed = px(10);

struct RollingBubble : WeaponShot {
  using enum BubbleStep::Step;
  int32_t& hasRolled = p.work[1];
  int32_t& deflected = p.work[Work::kBubbleDeflected];

  uint16_t frame() {
    if (game.ShotDie()) return kRemove;
    if (step == kFired) {
      step = kHopping;
      ++p.reqAnim;
      // A burst of speed for this one frame. The next frame cuts it to 6 and adds the hop.
      p.vx = p.forward(px(20));
    } else if (step == kHopping) {
      step = kLoose;
      p.vx = p.forward(px(6));
      p.vy = p.inWater ? px(-9) : px(-13);
    } else if (!deflected) {
      // Both flags come from the terrain check at the end of the last frame. A wall met in the air
      // does not end the bubble.
      if (p.onGround() && p.touchingWall()) return finish();
      roll();
    }
    animateAndAttack();
    p.Move();
    // A deflected bubble is no longer tested against terrain, so it passes through walls with the
    // velocity it was given.
    if (!deflected) {
      self.TikeiCheck();
      self.WaterCheck();
    }
    return refireIfOutside();
  }

  void roll() {
    if (p.onGround()) {
      hasRolled = 1;
      p.vx = p.forward(kRollSpeed);
      p.vy = 0;
    } else if (hasRolled) {
      p.vx = 0;
      p.vy = kRollSpeed;
    } else {
      fall(p.inWater ? px(2) : px(5));
    }
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_S_Rolling_Bubble() { return RollingBubble{*this}.frame(); }
