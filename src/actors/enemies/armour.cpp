// The walking armour stamps after the hero, and rakes the floor with shells if it finds him on its
// level. Its pilot survives it.

#include <array>
#include <cstdlib>

#include "actors/enemies/enemy.h"

namespace {

struct Shell {
  int countdown;
  fix8 vx, vy;
};
// Each countdown is the value at which fire() lets that shell go, three frames apart. From shell
// to shell the speed across grows by 2 px and the speed down shrinks by 3 px, so the volley sweeps
// outwards.
constexpr std::array<Shell, 5> kVolley = {{{18, px(16), px(15)},
                                           {15, px(18), px(12)},
                                           {12, px(20), px(9)},
                                           {9, px(22), px(6)},
                                           {6, px(24), px(3)}}};
// Starts below kLooksAt, so the first wait ends in a jump without a look for the hero.
constexpr int kFirstWait = 5;
constexpr int kWaitAfterLanding = 10;
constexpr int kLooksAt = 6;
constexpr int kVolleyFrames = 19;
constexpr fix8 kJumpSpeed = px(9);

struct Armour : Enemy {
  using Enemy::Enemy;

  enum Pose { kStanding, kJumping, kLanded };
  int32_t& started = p.work[0];
  int32_t& countdown = p.work[1];
  // Tells the touch of the ground after a jump from the ground it stood on before take-off.
  int32_t& airborne = p.work[2];
  int32_t& engaged = p.work[4];

  void start() override { countdown = kFirstWait; }

  void die() override {
    // The pilot may fail to be made; the armour blows up either way.
    if (GENERAL_TASK* pilot = makeEnemy(Chara::kSoldier, 0, -20)) {
      int32_t& isPilot = pilot->param->work[0];
      isPilot = 1;
    }
    Enemy::die();
  }

  void act() {
    if (p.reqAnim == kStanding) {
      engaged ? fire() : wait();
    } else if (p.reqAnim == kJumping) {
      jump();
    } else {
      p.reqAnim = kStanding;
      airborne = engaged = 0;
      countdown = kWaitAfterLanding;
    }
    moveThroughTerrain();
    self.Common03();
  }

  void wait() {
    // Looks once in a wait, when the count passes 6. The code below lowers the fresh 19 to 18 in
    // the same call, so the next frame's fire() begins on the first shell's count.
    if (countdown == kLooksAt && std::abs(hero().y - p.y) < px(1)) {
      engaged = 1;
      countdown = kVolleyFrames;
    }
    if (countdown < 1) {
      p.reqAnim = kJumping;
    } else {
      --countdown;
    }
  }

  void fire() {
    self.faceHero();
    // The count goes on to -1 here, which does no harm to the next wait, since the landed pose
    // sets it to 10.
    if (countdown == 0) p.reqAnim = kJumping;
    for (const Shell& shell : kVolley) {
      if (shell.countdown != countdown) continue;
      makeShot(Chara::kArmourShot, 0, -20, shell.vx, shell.vy);
      self.playSound(Sound::kEnemyShot);
    }
    --countdown;
  }

  void jump() {
    // The order of the tests matters: in the air it falls, on the ground with airborne set it has
    // landed, and otherwise it waits for the action point of its crouch to take off.
    if (!p.onGround()) {
      p.vx = p.forward(kJumpSpeed);
      fall(px(6));
    } else if (airborne) {
      p.StopMove();
      p.reqAnim = kLanded;
      self.playSound(Sound::kThud);
    } else if (p.takeActionPoint()) {
      self.faceHero();
      p.vx = p.forward(kJumpSpeed);
      p.vy = px(-18);
      airborne = 1;
    }
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Armour() { return enemyFrame(Armour{*this}); }
