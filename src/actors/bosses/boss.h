#pragma once

#include "actors/core/actor_view.h"
#include "actors/core/shared_words.h"

/// A place in a stage, in pixels.
struct WorldPoint {
  int x, y;
};

/// What all bosses and their shots share.
struct BossActor : ActorView {
  using ActorView::ActorView;

  /// The distance to a point `lead` beyond the hero's coordinate; negative leads fall short of it.
  static fix8 leadDistance(fix8 own, fix8 heros, fix8 lead) {
    const fix8 ahead = heros + lead - own;
    return ahead >= 0 ? ahead : own - heros + lead;
  }
  bool heroFires() const {
    return (game.fireLatch && game.curWeapon != Weapon::kFlame) || game.pressed(Action::kShot);
  }
  /// A rematch leaves nothing behind for the hero to run into on his way back.
  bool rematchOver() const { return game.stageNo == Stage::kFortress5 && !game.bossFightOn; }

  /// The fortress bosses answer a hit with a white flash, and are never invincible.
  void flashIfHit() const {
    if (p.wasHit()) game.whiteFlash = true;
  }
  /// One frame of a fortress boss's end: flashes and bangs by turns, for `frames` frames.
  void shudder(int32_t& count, int frames = 30) const;
  /// A collapsing fortress boss is marked knocked out in its first frame and done from the next on.
  void markKnockOut() {
    p.stateBits = p.has(StateBit::kDeathBegun | StateBit::kDeathDone) ? StateBit::kDeathDone
                                                                      : StateBit::kDeathBegun;
  }
};

/// The habits of the eight stage bosses. A boss derives from this, names its first-frame word
/// `started`, and overrides `act()` and whichever of these it does differently, each marked
/// `override`: they are virtual only so that a misspelt one fails to compile, and clang-tidy finds
/// one left unmarked.
struct StageBoss : BossActor {
  using BossActor::BossActor;

  // On show: the animation it lands in, and how long it waits before striking the next as its pose.
  virtual int landingAnim() const { return 1; }
  virtual int framesBeforePose() const { return 6; }

  virtual void act() = 0;
  virtual void start() {}
  virtual void hurt() { self.BossDamageSet(); }
  virtual bool holdsStill() { return self.FreezeEnemy(); }
  /// First in every frame of its death.
  virtual void dying() {}
  virtual void knockedOut() {}

  bool onShow() const { return p.work[Work::kBossRole] == BossRole::kOnShow; }
  /// One frame of the stage's introduction or of the ending's roll call.
  void present(int landingAnim, int framesBeforePose) const;
};

/// One frame of a stage boss.
template <class Habits>
uint16_t bossFrame(Habits boss) {
  GT_PARAM& p = boss.p;
  if (boss.onShow()) {
    boss.present(boss.landingAnim(), boss.framesBeforePose());
    return kStay;
  }
  if (!boss.game.bossIntroOn) {
    if (p.hp < 1) {
      boss.dying();
      boss.self.BossDie();
      if (!p.has(StateBit::kDeathBegun)) {
        boss.self.BoosKO();
        boss.knockedOut();
        p.set(StateBit::kDeathBegun);
      }
      return p.has(StateBit::kDeathDone) ? kRemove : kStay;
    }
    if (p.wasHit()) boss.hurt();
    if (boss.self.firstFrame(boss.started)) boss.start();
    if (boss.holdsStill()) return kStay;
    boss.act();
  }
  boss.moveThroughTerrain();
  boss.self.Common03();
  return kStay;
}

/// The habits of a boss's shot: it flies on at the speed `start()` gave it. A shot overrides
/// whichever of these it does differently; they are virtual for the same reason as the bosses'.
struct BossShot : BossActor {
  using BossActor::BossActor;

  int32_t& started = p.work[0];
  bool spent = false;  ///< Set by `act()` to end the shot.

  virtual bool calledOff() { return rematchOver(); }
  virtual void start() {}
  virtual void act() { fly(); }
  /// Follows leaving the view, or being spent.
  virtual void gone() {}

  void fly() const {
    p.Move();
    animateAndAttack();
  }
};

/// One frame of a boss's shot.
template <class Habits>
uint16_t shotFrame(Habits shot) {
  if (shot.calledOff()) return kRemove;
  if (!shot.started) {
    shot.started = 1;
    shot.start();
    shot.showIfFrozen();
  }
  if (!shot.self.FreezeEnemy()) shot.act();
  if (!shot.spent && !shot.self.ScreenOutCheck(Edge::kAny)) return kStay;
  shot.gone();
  return kRemove;
}

/// A shot aimed once, just above the hero's feet.
template <fix8 kSpeed>
struct AimedShot : BossShot {
  using BossShot::BossShot;

  void start() override { self.aimAtHero(kSpeed, px(-4)); }
};
