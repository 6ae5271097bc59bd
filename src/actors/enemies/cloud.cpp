// The thunder cloud circles for ever, and carries the hero once he has shot its rider off.

#include "actors/enemies/enemy.h"

namespace {

constexpr int kAngleStep = 24;
constexpr int kRiderWaitFrames = 40;

struct Cloud : Enemy {
  using Enemy::Enemy;

  int32_t& started = p.work[0];
  int32_t& angle = p.work[1];
  int32_t& centreY = p.work[2];
  int32_t& centreX = p.work[3];

  bool outside() override { return false; }

  void start() override {
    angle = 3 * kQuarterTurn;
    // Shifts the cloud and takes the new place as the centre of its path in one step.
    centreX = p.x -= px(16);
    centreY = p.y += px(54);
    makePart(Chara::kCloudRider, 0);
    // act() is not run while time is stopped, so the first place on the path is taken here.
    if (game.timeStopOn) orbit();
  }

  bool holdsStill() override {
    if (!Enemy::holdsStill()) return false;
    // orbit() leaves its last step in vx, which would otherwise stand while the cloud is halted.
    p.vx = 0;
    return true;
  }

  void act() {
    orbit();
    self.ActionSub();
  }

  // The cosine enters y as well, which tilts the ellipse.
  void orbit() {
    const int cosine = Cos(angle);
    const fix8 tilt = (cosine >> 1) + (cosine >> 2);
    // The speeds are the distance to the next point of the path, so Move() lands on it exactly and
    // no error builds up. The tilt is three quarters of the cosine: for a cosine of 256 it is 192,
    // and x lies 960 from the centre.
    p.vx = centreX + 3 * cosine + tilt - p.x;
    p.vy = centreY + 3 * Sin(angle) + tilt - p.y;
    p.dir = p.vx <= 0 ? Dir::kLeft : Dir::kRight;
    // A full turn is added first so that the remainder is never negative: an angle of 10 becomes a
    // full turn less 14.
    angle = (angle + kFullTurn - kAngleStep) % kFullTurn;
    p.Move();
  }
};

struct Rider : Enemy {
  using Enemy::Enemy;

  enum Pose { kWaiting, kThrowing };
  int32_t& timer = p.work[1];
  int32_t& started = p.work[2];

  // The rider goes when its cloud is gone, wherever it is on the screen.
  bool outside() override { return !self.parent; }
  void start() override {
    if (game.timeStopOn) ride();
  }
  void die() override {
    self.Common01(0, -24);
    self.dropItem();
  }

  void act() {
    if (p.reqAnim == kWaiting) {
      if (waited(timer, kRiderWaitFrames)) p.reqAnim = kThrowing;
    } else {
      if (p.takeActionPoint()) makeShot(Chara::kCloudShot, 0, -20);
      if (p.animEnded()) p.reqAnim = kWaiting;
    }
    self.faceHero();
    // Takes the cloud's place before Common03(), so that the collision requests are made from
    // there.
    ride();
    self.Common03();
  }

  void ride() {
    if (self.parent) placeOn(*self.parent);
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Cloud() {
  // Tested before enemyFrame(), that is, at the place the cloud had before this frame's step.
  RideOnCheck(param->x - px(14), param->y - px(23), 28, kRideLoose);
  return enemyFrame(Cloud{*this});
}
uint16_t GENERAL_TASK::GTS_E_Cloud_Ene() { return enemyFrame(Rider{*this}); }
