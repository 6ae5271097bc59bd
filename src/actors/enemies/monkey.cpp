// The monkey lies in wait below the screen, climbs to its perch, then pounces again and again.

#include "actors/enemies/enemy.h"

namespace {

// Waits hidden until the hero is near, then climbs to its placed position, watches and leaps.
// After the first leap it only alternates between leaping and crouching and does not go back to
// its perch.
constexpr fix8 kWakeRange = px(72);
constexpr fix8 kPounceRange = px(48);
constexpr fix8 kLeapSpeed = px(5);
constexpr int kCrouchFrames = 11;

struct Monkey : Enemy {
  using Enemy::Enemy;

  enum Pose { kClimbing, kPerched, kWatching, kLeaping, kCrouching };
  int32_t& started = p.work[0];
  int32_t& perchY = p.work[1];
  int32_t& crouchTimer = p.work[3];
  int32_t& awake = p.work[4];

  void start() override {
    perchY = p.y;
    // Runs only once it is awake, so it starts below the screen as the view stands at that moment.
    p.y = rowTop(p.pixelX(), game.viewTop()) + px(kBlockHeight);
  }

  void act() {
    switch (p.reqAnim) {
      case kClimbing:
        climb();
        break;
      case kPerched:
        if (p.takeActionPoint()) p.reqAnim = kWatching;
        break;
      case kWatching:
        self.faceHero();
        if (p.takeActionPoint() || heroDistance() < kPounceRange) leap();
        break;
      default:
        chase();
        break;
    }
    self.Common03();
  }

  void climb() {
    p.vy = px(-16);
    if (p.y + p.vy < perchY) {
      p.vy = 0;
      p.y = perchY;
      p.reqAnim = kPerched;
    }
    // Moves without the terrain that chase applies, so nothing stops the climb.
    p.Move();
  }

  void leap() {
    p.reqAnim = kLeaping;
    p.vx = p.forward(kLeapSpeed);
    p.vy = px(-13);
  }

  void chase() {
    self.faceHero();
    if (p.reqAnim == kLeaping) {
      // As chase faces the hero every frame, it also changes direction in mid-air when he passes
      // beneath.
      p.vx = p.onGround() ? 0 : p.forward(kLeapSpeed);
      fall(px(4));
      if (p.onGround()) p.reqAnim = kCrouching;
    } else if (waited(crouchTimer, kCrouchFrames)) {
      leap();
    }
    moveThroughTerrain();
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Monkey() {
  Monkey monkey{*this};
  // Latched, so it stays awake when he moves off again.
  if (monkey.heroDistance() < kWakeRange) monkey.awake = 1;
  setHidden(!monkey.awake);
  return monkey.awake ? enemyFrame(monkey) : kStay;
}
