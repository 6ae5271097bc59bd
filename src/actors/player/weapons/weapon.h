#pragma once

#include "actors/core/actor_view.h"
#include "actors/core/shared_words.h"

/// What the shots of the eight boss weapons share.
struct WeaponShot : ActorView {
  using ActorView::ActorView;

  int32_t& step = p.work[Work::kStep];  ///< 0 in the frame it is fired.

  /// Gives the hero this shot back to fire.
  uint16_t finish() const {
    self.uncountShot();
    return kRemove;
  }
  /// A new shot rides along with a platform that carries the hero, which goes by its age.
  uint16_t growOlder() const {
    int32_t& age = p.work[Work::kShotAge];
    if (age < 10) ++age;
    return kStay;
  }
  uint16_t finishIfOutside(int edges = Edge::kAny) const {
    return self.ScreenOutCheck(edges) ? finish() : growOlder();
  }
  /// The same, but a held or waiting press fires the next shot at once.
  uint16_t refireIfOutside() const;
};

/// What the three support items share: platforms that neither hurt nor can be hurt.
struct SupportItem : WeaponShot {
  using WeaponShot::WeaponShot;

  /// How far above itself an item feels for room for its rider.
  static constexpr fix8 kHeadroom = px(34);

  /// Runs a terrain test on the item shifted by (dx, dy), and answers whether it touched anything.
  bool probe(void (GENERAL_TASK::*test)(), fix8 dx, fix8 dy) const;
  /// Starts the given vanishing animation, `lift` pixels higher.
  void vanish(int anim, int lift) const {
    p.reqAnim = anim;
    p.y -= px(lift);
  }
  /// One frame of vanishing; true once it is over.
  bool vanished() const {
    dropRider();
    return p.animEnded();
  }
  void pay() const { game.WeaponEnergy[game.curWeapon] -= kEnergyPerTick; }
  /// Pays on every fifth call, and answers whether the gauge has run dry.
  bool drain(int32_t& timer) const;
  /// A flip or the hero's death takes the item away at once.
  uint16_t dissolve() const {
    dropRider();
    return kRemove;
  }
};
