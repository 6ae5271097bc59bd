// A cutting beam shoots across the screen after its delay, and stays as a deadly line.

#include "actors/enemies/enemy.h"

namespace {

// Moves a tip away from its origin until it reaches full length or a wall, with a trail part
// placed on it each frame.
constexpr fix8 kSpeed = px(18);
constexpr fix8 kLongestReach = px(248);

struct Beam : Enemy {
  using Enemy::Enemy;

  enum Pose { kTip, kTrail };
  int32_t& fired = p.work[0];
  int32_t& originX = p.work[1];
  int32_t& delay = placement();

  uint16_t frame(int dir) {
    if (p.reqAnim == kTrail) return trail();
    if (self.FreezeEnemy()) return leaveIfOutside();
    if (delay >= 1) {
      --delay;
    } else {
      fired ? advance() : fire(dir);
    }
    return kStay;
  }

  void fire(int dir) {
    fired = 1;
    p.dir = dir;
    // Backs up 8 pixels first and measures the reach from there; dir must already be set for
    // forward.
    originX = p.x -= p.forward(px(8));
    p.vx = p.forward(kSpeed);
    makePart(p.chara, kTrail, 0, 0, dir);
    game.media.StopRequest(Sound::kCuttingBeam);
    self.playSound(Sound::kCuttingBeam);
  }

  void advance() {
    // forward makes the distance positive both ways. After 13 steps it is 234; the 14th would give
    // 252, so it is cut to 248.
    if (p.forward(p.x + p.vx - originX) > kLongestReach) {
      p.x = originX + p.forward(kLongestReach);
      p.vx = 0;
    }
    p.Move();
    self.WallHit();
    animateAndAttack();
  }

  uint16_t trail() {
    // The trail lasts only as long as its tip.
    if (!self.parent) return kRemove;
    placeOn(*self.parent);
    animateAndAttack();
    return kStay;
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Reza_l() { return Beam{*this}.frame(Dir::kLeft); }
uint16_t GENERAL_TASK::GTS_E_Reza_r() { return Beam{*this}.frame(Dir::kRight); }
