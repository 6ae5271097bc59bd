// The frog sits still and spits three small frogs, which hop after the hero.

#include <array>

#include "actors/enemies/enemy.h"

namespace {

// Lets one frog at a time spit a brood, and moves the small frogs in hops with a rest between
// them. The big frog writes speed and pose straight into the work words of each small one, which
// then acts on its own. miniFrogCount ties them together: spit counts up, each small frog counts
// down when it is gone, and no frog spits again before it is back at 0.
constexpr fix8 kSpitRange = px(128);
// These carry their own sign and are not mirror images, so spit picks a table by facing and does
// not pass them through forward.
constexpr std::array<fix8, 3> kBroodSpeedLeft = {-3536, -2192, -1328};
constexpr std::array<fix8, 3> kBroodSpeedRight = {848, 2192, 3056};
constexpr fix8 kHopSpeed = 2192;
constexpr int kRestFrames = 30;

struct SmallFrog : Enemy {
  using Enemy::Enemy;

  enum Pose { kResting, kHopping };
  int32_t& restTimer = p.work[0];
  int32_t& hopSpeed = p.work[1];
  // Not a work word like in the other enemies: it reads 1 every frame, so a small frog counts as
  // started from the outset.
  int32_t started = 1;

  void hurt() override {}
  void gone() override { --game.miniFrogCount; }

  void act() {
    if (p.reqAnim == kResting) {
      rest();
    } else {
      hop();
    }
    moveThroughTerrain();
    self.WaterCheck();
    self.Common03();
  }

  void rest() {
    if (!waited(restTimer, kRestFrames)) return;
    p.reqAnim = kHopping;
    // Must come before forward, which goes by the facing.
    self.faceHero();
    hopSpeed = p.forward(kHopSpeed);
    p.vy = p.inWater ? -5008 : px(-16);
  }

  void hop() {
    p.vx = hopSpeed;
    fall(p.inWater ? 368 : px(3));
    if (p.onGround()) {
      p.StopMove();
      p.reqAnim = kResting;
    }
    if (p.touchingCeiling()) {
      p.StopMove();
      // After bumping its head it drops straight down; the next rest sets a new speed.
      hopSpeed = 0;
    }
  }
};

struct Frog : Enemy {
  using Enemy::Enemy;

  enum Pose { kSitting, kSpitting };
  int32_t& started = p.work[1];

  void start() override { p.reqAnim = kSitting; }

  void act() {
    self.faceHero();
    if (p.reqAnim == kSitting && heroDistance() < kSpitRange && maySpit()) p.reqAnim = kSpitting;
    if (p.takeActionPoint()) spit();
    if (p.animEnded()) p.reqAnim = kSitting;
    moveThroughTerrain();
    self.WaterCheck();
    self.Common03();
  }

  // All frogs share one brood.
  bool maySpit() const {
    if (game.miniFrogCount >= 1) return false;
    // The count stays 0 from the start of the spitting pose until its action point, so a frog
    // already in that pose has to be looked for as well.
    for (const GENERAL_TASK* other = game.gtManager.first(Group::kEnemy); other;
         other = other->next) {
      if (other->param->chara == Chara::kFrog && other->param->reqAnim == kSpitting) return false;
    }
    return true;
  }

  void spit() {
    game.miniFrogCount = 0;
    for (const fix8 speed : p.facingLeft() ? kBroodSpeedLeft : kBroodSpeedRight) {
      GENERAL_TASK* task = makeEnemy(Chara::kFrogMini, p.forward(8), -16, p.dir);
      // A small frog that could not be made is not counted, as nothing would count it down again.
      if (!task) continue;
      SmallFrog young{*task};
      young.hopSpeed = speed;
      young.p.vy = p.inWater ? -6288 : px(-16);
      young.p.reqAnim = SmallFrog::kHopping;
      ++game.miniFrogCount;
    }
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Frog() { return enemyFrame(Frog{*this}); }
uint16_t GENERAL_TASK::GTS_E_Frog_Mini() { return enemyFrame(SmallFrog{*this}); }
