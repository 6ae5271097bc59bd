#pragma once

#include <span>

#include "actors/core/actor_view.h"

/// The habits that most enemies share. An enemy derives from this, names its first-frame word
/// `started`, supplies `act()`, and marks `override` each of these steps that it does differently,
/// so that a misspelt one fails to compile; clang-tidy's modernize-use-override catches a missing
/// mark. `act()` is not among them: the spikes and the fire dog's tail are plain `Enemy`s, the
/// blocks and beams that run frames of their own have none, and `enemyFrame` already refuses an
/// enemy without one.
struct Enemy : ActorView {
  using ActorView::ActorView;

  virtual void start() {}
  virtual void hurt() { p.invTimer = 1; }
  virtual void die() { self.Common01(); }
  /// True when the enemy does not act in this frame.
  virtual bool holdsStill() { return self.FreezeEnemy(); }
  virtual bool outside() { return self.ScreenOutCheck(Edge::kAny); }
  virtual void leave() { self.releaseSpawnEntry(); }
  /// Follows both dying and leaving.
  virtual void gone() {}

  /// The parameter byte of the map entry that placed the enemy.
  int32_t& placement() const { return p.exWork[3]; }
  /// The end of a frame for things that cannot be killed: off the view, the map may place it anew.
  uint16_t leaveIfOutside(int edges = Edge::kAny) const;
  /// Turns a walker round at a wall, or where the next chip is neither solid nor `alsoGround`.
  void turnAtEdges(fix8 step, int alsoGround) const;
  /// Flies straight at the hero from within `range`, and level towards him from further off.
  void closeInOnHero(fix8 range, fix8 speed) const;
  /// One frame of a nest that keeps up to `most` young of its own character alive.
  void tendNest(int32_t& timer, int32_t& young, int most, int anim, int dy) const;
  /// A volley of explosions round a large machine.
  void explodeAt(std::span<const PixelOffset> offsets) const;
  /// Leaves a random pick-up half the hit rectangle above a point in pixels.
  void dropItemAbove(int x, int y) const;
  /// The y of the top of the screen row that holds a point in pixels.
  fix8 rowTop(int x, int y) const;
};

/// One frame of an enemy.
template <class Habits>
uint16_t enemyFrame(Habits enemy) {
  if (enemy.p.hp < 1) {
    enemy.die();
    enemy.gone();
    return kRemove;
  }
  if (enemy.p.wasHit()) enemy.hurt();
  if (!enemy.started) {
    enemy.started = 1;
    enemy.start();
    enemy.showIfFrozen();
  }
  if (!enemy.holdsStill()) enemy.act();
  if (!enemy.outside()) return kStay;
  enemy.leave();
  enemy.gone();
  return kRemove;
}
