// The hard hat hides under its helmet, pops up to fire three ways, and scuttles a few steps.

#include "actors/enemies/enemy.h"

namespace {

// Cycles through hiding, firing and walking, with the guard up only while it hides. Each frame the
// pose sets the speed, then the terrain is applied, and last stepDown looks for ground just below.
constexpr fix8 kAlertRange = px(64);
constexpr fix8 kGravity = px(5);
constexpr int kWalkFrames = 3;
constexpr int kRectLift = -4;
constexpr int kStepDown = 3;

struct HardHat : Enemy {
  using Enemy::Enemy;

  enum Pose { kHiding, kOpen, kWalking };
  int32_t& started = p.work[0];
  // Counts down the wait under the helmet, but counts up the steps of a walk; each pose leaves it
  // ready for the next.
  int32_t& timer = p.work[1];
  int32_t& airFrames = p.work[3];
  int32_t& leftLedge = p.work[4];

  void start() override {
    p.guard = 1;
    p.rectOffY = kRectLift;
  }

  void act() {
    switch (p.reqAnim) {
      case kHiding:
        hide();
        break;
      case kOpen:
        fire();
        break;
      case kWalking:
        walk();
        break;
    }
    moveThroughTerrain();
    stepDown();
    self.Common03();
  }

  void hide() {
    self.faceHero();
    fallUnlessGrounded(kGravity);
    if (heroDistance() >= kAlertRange) {
      // With the hero out of range the wait is dropped, so it opens at once when he comes back.
      timer = 0;
    } else if (timer >= 1) {
      --timer;
    } else {
      p.guard = 0;
      p.reqAnim = kOpen;
    }
  }

  void fire() {
    if (p.takeActionPoint()) {
      makeShot(Chara::kHardHatShot, -2, -4, px(6), px(-5));
      makeShot(Chara::kHardHatShot, -2, -4, px(6), px(5));
      makeShot(Chara::kHardHatShot, -2, -4, px(8), 0);
      self.playSound(Sound::kEnemyShot);
    }
    if (p.animEnded()) {
      self.faceHero();
      p.reqAnim = kWalking;
      timer = 0;
    }
  }

  void walk() {
    p.vx = p.forward(px(13));
    // Falls hard until it first leaves the ground, then with normal gravity until it hides again.
    fallUnlessGrounded(leftLedge ? kGravity : px(12));
    if (!p.onGround()) leftLedge = 1;
    if (timer >= kWalkFrames) {
      p.guard = 1;
      p.reqAnim = kHiding;
      leftLedge = 0;
      p.y -= p.onGround() ? px(10) : px(7);
      p.StopMove();
      // Sets 5 to 20, and the increment below makes it 6 to 21 frames of hiding.
      timer = self.randomBelow(16) + 5;
    }
    ++timer;
  }

  // In the air it feels for ground a little lower, and settles on it if there is any.
  void stepDown() {
    if (p.onGround()) return settle();
    // Shifts only once per fall, or the offsets would grow every frame. drawOffY is fixed point,
    // rectOffY whole pixels.
    if (airFrames == 0) {
      p.drawOffY += px(kStepDown);
      p.rectOffY += kStepDown;
    }
    p.y += px(kStepDown);
    self.TikeiCheck();
    if (p.onGround()) {
      settle();
    } else {
      // No ground there, so the trial step is taken back.
      p.y -= px(kStepDown);
    }
    ++airFrames;
  }

  void settle() {
    airFrames = 0;
    p.drawOffY = 0;
    p.rectOffY = kRectLift;
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_HardHat() { return enemyFrame(HardHat{*this}); }
