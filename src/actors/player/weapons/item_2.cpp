// Item-2: a sled that waits for the hero to board, then flies level until a wall or its gauge
// stops it.

#include <algorithm>

#include "actors/player/weapons/weapon.h"

namespace {

constexpr int kBoardingFrames = 11;
constexpr fix8 kTopSpeed = px(8);
constexpr int kVanishLift = 4;

struct Sled : SupportItem {
  enum Pose { kWhole, kVanishing };
  int32_t& boardingTimer = p.work[3];
  int32_t& flying = p.work[4];
  int32_t& drainTimer = p.exWork[0];

  uint16_t frame() {
    if (game.ShotDie()) return dissolve();
    if (step == 0) form();
    if (p.reqAnim == kVanishing) {
      if (vanished()) return finish();
    } else if (probe(&GENERAL_TASK::TikeiCheck, p.vx, p.vy - kHeadroom)) {
      vanish(kVanishing, kVanishLift);
    } else {
      flying ? fly() : wait();
      self.RideOnCheck(p.x - px(12), p.y - px(8), 24, GENERAL_TASK::kRideStrict);
    }
    p.Move();
    self.ActionSub();
    if (self.ScreenOutCheck(Edge::kAny)) vanish(kVanishing, 6);
    return growOlder();
  }

  // It is made at the height of a rider's head, and needs free air from there down to its place.
  void form() {
    step = 1;
    if (probe(&GENERAL_TASK::TikeiCheck, 0, 0) || probe(&GENERAL_TASK::TikeiCheck, 0, kHeadroom)) {
      vanish(kVanishing, kVanishLift);
    }
    p.y += kHeadroom;
  }

  void wait() {
    flying = waited(boardingTimer, kBoardingFrames);
    if (flying) pay();
  }

  void fly() {
    p.vx = std::clamp(p.vx + p.forward(px(1)), -kTopSpeed, kTopSpeed);
    if (!drain(drainTimer)) return;
    p.vx = 0;
    vanish(kVanishing, kVanishLift);
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_S_Item_2() { return Sled{*this}.frame(); }
