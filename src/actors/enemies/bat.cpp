// The bat hangs folded and proof against shots, flutters after the hero, and goes back to roost
// once it has bitten him.

#include <cstdlib>

#include "actors/core/shared_words.h"
#include "actors/enemies/enemy.h"

namespace {

constexpr fix8 kWakeRange = px(128);
constexpr fix8 kDiveRange = px(41);
constexpr fix8 kCruiseSpeed = px(3);
constexpr fix8 kDiagonalSpeed = 576;
// Largest difference between the two speeds that cruise() still takes for a diagonal.
constexpr fix8 kDiagonalSlack = 143;

struct Bat : Enemy {
  using Enemy::Enemy;

  enum Pose { kHanging, kUnfolding, kFlying };
  int32_t& started = p.work[0];
  int32_t& hasBitten = p.work[Work::kBatHasBitten];  // Set by the collision pass.
  int32_t& returning = p.work[4];
  int32_t& awake = p.work[6];
  // Shares the word of the map entry's parameter byte, which fold() overwrites in the first frame.
  int32_t& hangTimer = placement();

  void start() override {
    fold();
    p.y += px(12);
  }
  // A bat that has not woken is kept even when it is off the screen.
  bool outside() override { return awake && Enemy::outside(); }

  // Until the hero first comes within range act() is not run, so the hang timer stands still, but
  // Common03() still animates the bat and enters it for collisions. Nothing clears awake again.
  bool holdsStill() override {
    if (heroDistance() < kWakeRange) awake = 1;
    if (awake) return Enemy::holdsStill();
    self.Common03();
    return true;
  }

  void act() {
    if (p.reqAnim == kFlying) {
      returning ? flyUp() : chase();
    } else if (p.reqAnim == kHanging) {
      if (--hangTimer < 1) {
        // An old bite must be forgotten before the next flight, or the first chase() at close
        // range would send the bat straight home.
        hasBitten = 0;
        p.reqAnim = kUnfolding;
      }
    } else if (p.takeActionPoint()) {
      p.reqAnim = kFlying;
      // The guard drops only when the wings are open, so the bat is still proof while it unfolds.
      p.guard = 0;
    }
    p.Move();
    self.Common03();
  }

  void fold() {
    p.reqAnim = kHanging;
    p.guard = 1;
    hangTimer = 10 + self.randomBelow(21);
  }

  void chase() {
    if (heroDistance() > kDiveRange || std::abs(hero().y - p.y) > kDiveRange) return cruise();
    self.aimAtHero(px(4), px(-4));
    if (hasBitten) {
      returning = 1;
      p.StopMove();
    }
  }

  // From afar it keeps to the eight points of the compass.
  void cruise() {
    // The aim serves only to compare the two axes. With 500 across and 400 along the gap of 100 is
    // within 143, so both axes get 576; with 700 and 200 only the way across is kept, at full
    // cruise speed.
    self.aimAtHero(kCruiseSpeed, px(-4));
    const fix8 across = std::abs(p.vx);
    const fix8 along = std::abs(p.vy);
    const bool diagonal = std::abs(across - along) <= kDiagonalSlack;
    const fix8 speed = diagonal ? kDiagonalSpeed : kCruiseSpeed;
    p.vx = diagonal || across > along ? towardsHero(speed) : 0;
    p.vy = diagonal || across <= along ? (hero().y < p.y ? -speed : speed) : 0;
  }

  void flyUp() {
    // The ceiling is probed 8 px higher up, and y is then put back, so that only the contact flags
    // remain from the probe.
    const fix8 y = p.y;
    p.vy = px(-12);
    p.y -= px(8);
    self.LandHit();
    p.y = y;

    const fix8 highestRoost = rowTop(game.viewLeft(), game.viewTop()) + px(8);
    const bool atTop = p.y + p.vy < highestRoost;
    if (!atTop && !p.touchingCeiling()) return;
    // Folding restarts the hang timer and the guard; returning is cleared so that the next flight
    // is a chase again.
    fold();
    returning = 0;
    p.vy = 0;
    p.y = atTop ? highestRoost : p.y + px(4);
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Bat() { return enemyFrame(Bat{*this}); }
