// Dirudidid, the diving bell, fires from the floor of its flooded room, floats up over the hero and
// fires again whenever it drifts past his height.

#include "actors/bosses/boss.h"

namespace {

// Alternates between a volley on the floor and a float up to a ceiling near the top of the view.
// act() picks the step from p.reqAnim: fireOnFloor() ends by setting course for the ceiling, and
// drift() has charge from there until the ground brings back kStanding. The structs are built anew
// for each call, so what must last between frames sits in p.work.
constexpr int kCeilingBelowViewTop = 80;

struct Marine : StageBoss {
  using StageBoss::StageBoss;

  enum Pose { kStanding, kPosing, kFloating, kFiringAfloat, kFiringOnFloor };
  enum Approach { kNotComing, kFromBelow, kFromAbove };  // of the hero, towards its height
  int landingAnim() const override { return kStanding; }
  int framesBeforePose() const override { return 10; }
  int32_t& extraBubbles = p.work[0];
  int32_t& bubbles = p.work[2];
  int32_t& targetX = p.work[3];
  int32_t& approach = p.work[4];
  int32_t& started = p.work[5];
  const fix8 ceiling = px(game.viewTop() + kCeilingBelowViewTop);

  void act() override {
    self.faceHero();
    if (p.reqAnim == kFiringOnFloor) {
      fireOnFloor();
    } else if (p.reqAnim != kStanding) {
      drift();
    } else if (p.y == hero().y) {
      extraBubbles = self.randomBelow(3);
      p.reqAnim = kFiringOnFloor;
    }
  }

  void fireStraight() { makeShot(Chara::kMarineShot, p.forward(12), -12); }

  void fireOnFloor() {
    if (p.takeActionPoint()) {
      // The first action point fires both kinds of shot, later ones a bubble alone. With
      // extraBubbles at 2 the volley ends after three bubbles, or sooner if the animation runs
      // out.
      if (bubbles++ == 0) fireStraight();
      makeShot(Chara::kMarineBubble, 0, -12);
    }
    if (!p.animEnded() && bubbles <= extraBubbles) return;
    bubbles = 0;
    p.reqAnim = kFloating;
    targetX = hero().x;
    headAlong(ATan(ceiling - p.y, targetX - p.x), px(4));
  }

  // Exactly level with the hero, it goes by what it saw last.
  void watchHero() {
    // y grows downwards, so a negative vy is a rising hero. Once he has passed and moves away this
    // drops to kNotComing, and the same pass does not fire again.
    if (p.y < hero().y) approach = hero().vy < 0 ? kFromBelow : kNotComing;
    if (p.y > hero().y) approach = hero().vy > 0 ? kFromAbove : kNotComing;
  }

  void drift() {
    if (p.reqAnim == kFloating) watchHero();
    if (p.y + p.vy < ceiling) startSinking();

    if (p.reqAnim == kFloating) {
      const fix8 heroNextY = hero().y + hero().vy;
      // With p.y at pixel 100, a rising hero due at 104 sets it off and one due at 105 does not.
      const bool heroRisesPast = approach == kFromBelow && p.y > heroNextY - px(5);
      const bool heroFallsPast = approach == kFromAbove && p.y < heroNextY + px(3);
      if (heroRisesPast || heroFallsPast) p.reqAnim = kFiringAfloat;
    } else {
      if (p.takeActionPoint()) fireStraight();
      if (p.animEnded()) p.reqAnim = kFloating;
    }
    if (p.onGround()) {
      p.vy = 0;
      p.reqAnim = kStanding;
    }
  }

  void startSinking() {
    // What is left of the way to targetX is made in one move through the terrain check; the height
    // which that move gives is then overwritten with the ceiling.
    p.vx = targetX - p.x;
    moveThroughTerrain();
    p.vx = 0;
    p.y = ceiling;
    p.vy = px(3);
  }
};

struct Bubble : BossShot {
  using BossShot::BossShot;

  static constexpr fix8 kBounce = px(-13);
  static constexpr fix8 kGravity = px(2);

  void start() override { p.vy = kBounce + kGravity; }

  void act() override {
    p.vx = p.forward(px(4));
    // From the ground the speeds run -13, -11, -9 and so on: 49 pixels up in seven frames before
    // it sinks.
    p.vy = p.onGround() ? kBounce : p.vy + kGravity;
    spent = p.touchingWall();
    if (spent) return;
    moveThroughTerrain();
    animateAndAttack();
  }
};

struct StraightShot : BossShot {
  using BossShot::BossShot;

  void start() override { p.vx = p.forward(px(10)); }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Dirudidid() { return bossFrame(Marine{*this}); }
uint16_t GENERAL_TASK::GTS_S_Marine_Awa() { return shotFrame(Bubble{*this}); }
uint16_t GENERAL_TASK::GTS_S_Marine_Tama() { return shotFrame(StraightShot{*this}); }
