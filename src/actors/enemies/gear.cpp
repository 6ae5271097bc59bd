// A clown drops onto a gear and rolls it at the hero. Either can be shot away from the other.
// The gear is two actors: the wheel that moves, and the hub that is hit.

#include "actors/enemies/enemy.h"

namespace {

// Links three actors through the wheel, which makes the hub and the clown as its children. The
// clown bounces on the wheel and pushes it off once he rides; the wheel then falls, turns to the
// hero and rolls. The hub follows the wheel and takes it along when it dies, while the clown is
// thrown off and falls away by himself. They steer one another by building a Wheel or Clown on the
// other's task, whose members refer to that task's own work words.
constexpr fix8 kGravity = px(5);
constexpr fix8 kClownHop = px(-15);
constexpr int kClownWaitFrames = 10;

enum GearPose { kWheel, kHub };

struct Wheel : Enemy {
  using Enemy::Enemy;

  enum Step { kStill, kPushed, kDropping, kRolling };
  int32_t& started = p.work[0];
  int32_t& step = p.work[1];
  int32_t& clownGone = p.work[3];
  ActorRef& hub = self.child[0];
  ActorRef& clown = self.child[1];

  void start() override {
    hub = makePart(Chara::kGear, kHub);
    clown = makePart(Chara::kGearRider, 0);
    // With no clown to push it, the wheel would stay in kStill, so it sets off alone at the slower
    // speed.
    if (!clown) {
      clownGone = 1;
      step = kPushed;
    }
  }
  bool outside() override { return !hub || Enemy::outside(); }
  void leave() override {
    removeActor(hub);
    throwClownOff();
    Enemy::leave();
  }
  void throwClownOff();

  void act() {
    // Read anew every frame, so a rolling wheel slows from 5 to 2 pixels as soon as its rider is
    // shot.
    const fix8 speed = clownGone ? px(2) : px(5);
    if (step == kPushed) {
      step = kDropping;
    } else if (step == kDropping) {
      fallUnlessGrounded(kGravity);
      if (p.onGround()) {
        p.vx = towardsHero(speed);
        step = kRolling;
      }
    } else if (step == kRolling) {
      fallUnlessGrounded(kGravity);
      // A wall on the right sends it left and any other wall right; without a wall it keeps its
      // direction.
      const bool leftwards = p.touchingWall() ? p.has(StateBit::kWallRight) : p.vx < 0;
      p.vx = leftwards ? -speed : speed;
    }
    moveThroughTerrain();
    self.ActionSub();
  }
};

struct Hub : Enemy {
  using Enemy::Enemy;

  int32_t& started = p.work[0];
  GENERAL_TASK* const wheel = self.parent;

  bool outside() override { return !wheel; }

  void hurt() override {
    Enemy::hurt();
    if (wheel) wheel->param->invBits |= InvBit::kInvincible;
  }

  void die() override {
    self.Common01(0, -10);
    dropItemAbove(toPixels(p.oldX), toPixels(p.oldY) - 16);
    // Has to come before the wheel is removed, since the clown is reached through it.
    if (wheel) Wheel{*wheel}.throwClownOff();
    removeActor(wheel);
  }

  void act() {
    if (!wheel) return;
    placeOn(*wheel);
    self.Common03();
    // Keeps the wheel's invincibility in step with the hub, which is the part that takes the hits.
    wheel->param->invBits = p.invBits;
    wheel->param->invTimer = p.invTimer;
  }
};

struct Clown : Enemy {
  using Enemy::Enemy;

  enum Step { kFirstDrop, kSecondDrop, kLastDrop, kRiding, kFallingAway = 5 };
  int32_t& started = p.work[0];
  int32_t& step = p.work[1];
  int32_t& waitTimer = p.work[3];
  GENERAL_TASK* const wheel = self.parent;

  void start() override { p.y = rowTop(p.pixelX(), p.pixelY()); }
  // He starts at the top of the screen row and then goes with the wheel, so leaving the screen
  // counts only once he falls away.
  bool outside() override { return step == kFallingAway && Enemy::outside(); }

  void die() override {
    self.Common01(0, -38);
    dropItemAbove(toPixels(p.oldX), toPixels(p.oldY - p.vy));
    if (wheel && step != kFallingAway) Wheel{* wheel}.clownGone = 1;
  }

  void act() {
    p.Move();
    // Also guards dropOntoWheel, which uses the wheel without checking it.
    if (!wheel) step = kFallingAway;
    if (step == kFallingAway) {
      fall(kGravity);
    } else if (step == kRiding) {
      placeOn(*wheel);
    } else if (waitTimer <= kClownWaitFrames) {
      ++waitTimer;
    } else {
      dropOntoWheel();
    }
    self.Common03();
  }

  void dropOntoWheel() {
    fall(kGravity);
    if (p.y + p.vy <= wheel->param->y) return;
    p.y = wheel->param->y;
    // The first two landings bounce him up again; the third makes him ride and pushes the wheel.
    p.vy = ++step == kRiding ? 0 : kClownHop;
    if (step == kRiding) Wheel{* wheel}.step = Wheel::kPushed;
  }
};

void Wheel::throwClownOff() {
  if (clownGone || !clown) return;
  Clown rider{*clown};
  rider.step = Clown::kFallingAway;
  rider.p.vy = kClownHop;
}

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Gear() {
  return param->reqAnim == kHub ? enemyFrame(Hub{*this}) : enemyFrame(Wheel{*this});
}
uint16_t GENERAL_TASK::GTS_E_Gear_Ch() { return enemyFrame(Clown{*this}); }
