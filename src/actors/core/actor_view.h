#pragma once

#include <cstdint>

#include "actors/core/general_task.h"
#include "actors/core/trigonometry.h"
#include "applet/core/applet.h"

/// What a state function works with during one frame. Each kind of actor derives a small struct
/// from it that gives its work words their names and splits its behaviour into steps:
///
///     struct Frog : ActorView {
///       int32_t& restTimer = p.work[0];
///       void act();
///     };
struct ActorView {
  ActorView(GENERAL_TASK& task) : self(task), p(*task.param), game(*task.applet) {}

  GENERAL_TASK& self;
  GT_PARAM& p;
  APPLET& game;

  GT_PARAM& hero() const { return self.hero(); }
  bool heroIsLeft() const { return hero().x < p.x; }
  /// How far to the side the hero is.
  fix8 heroDistance() const { return heroIsLeft() ? p.x - hero().x : hero().x - p.x; }
  /// A speed or distance, pointed at the hero's side.
  int towardsHero(int amount) const { return heroIsLeft() ? -amount : amount; }
  bool heroDying() const { return game.heroDying(); }

  /// Sets the speed from a direction.
  void headAlong(int angle, fix8 speed) const {
    p.vx = Cos(angle) * speed >> 12;
    p.vy = Sin(angle) * speed >> 12;
  }
  /// Adds one frame of gravity.
  void fall(fix8 gravity) const;
  /// Gravity for actors that come to rest on the ground.
  void fallUnlessGrounded(fix8 gravity) const {
    if (p.onGround()) {
      p.vy = 0;
    } else {
      fall(gravity);
    }
  }
  void moveThroughTerrain() const {
    p.Move();
    self.TikeiCheck();
  }
  void placeOn(const GENERAL_TASK& other) const {
    p.x = other.param->x;
    p.y = other.param->y;
  }
  /// Animates and joins this frame's attackers, without becoming a target.
  void animateAndAttack() const {
    self.ActionSub();
    game.gtManager.AttackRequest(&self);
  }
  /// An actor that starts while time stands still must be animated once, or it stays invisible.
  void showIfFrozen() const {
    if (game.timeStopOn) self.ActionSub();
  }
  /// Lets go of the hero if he is standing on this actor.
  void dropRider() const;

  // These make an actor at an offset in pixels, and answer null when the pool is full.
  GENERAL_TASK* makeEnemy(int chara, int dx = 0, int dy = 0, int dir = Dir::kLeft) const;
  /// An enemy in the given animation that has this actor as its parent.
  GENERAL_TASK* makePart(int chara, int anim, int dx = 0, int dy = 0, int dir = Dir::kLeft) const;
  /// A shot that faces the way this actor does.
  GENERAL_TASK* makeShot(int chara, int dx, int dy) const;
  /// The same with a speed; `vx` counts forwards.
  GENERAL_TASK* makeShot(int chara, int dx, int dy, fix8 vx, fix8 vy) const;
};

struct PixelOffset {
  int dx, dy;
};

/// Counts a timer up to `frames`. The call after that answers true and starts it over.
inline bool waited(int32_t& timer, int frames) {
  if (timer < frames) {
    ++timer;
    return false;
  }
  timer = 0;
  return true;
}

inline void removeActor(GENERAL_TASK* task) {
  if (task) task->markForRemoval();
}
