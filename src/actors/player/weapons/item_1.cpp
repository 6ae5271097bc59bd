// Item-1: a platform that floats slowly upwards for a while.

#include "actors/player/weapons/weapon.h"

namespace {

constexpr int kSteadyFrames = 47;
constexpr int kFlickerFrames = 17;
constexpr int kVanishLift = 8;

struct Floater : SupportItem {
  // ++p.reqAnim in rise() walks through these in order, so kVanishing has to come straight after
  // kFlickering.
  enum Pose { kRising, kFlickering, kVanishing };
  int32_t& timer = p.work[3];

  uint16_t frame() {
    if (game.ShotDie()) return dissolve();
    if (step == 0) {
      step = 1;
      if (blockedAbove(&GENERAL_TASK::TikeiCheck)) vanish(kVanishing, kVanishLift);
    }
    if (p.reqAnim != kVanishing) {
      rise();
    } else if (vanished()) {
      return finish();
    }
    self.ActionSub();
    // The pose is tested first because vanish() lifts the item each time it is called. Without
    // that, an item outside the screen would climb 8 pixels a frame.
    if (p.reqAnim != kVanishing && self.ScreenOutCheck(Edge::kAny)) vanish(kVanishing, kVanishLift);
    return growOlder();
  }

  // Looks at the one row that a rider's head would be in.
  bool blockedAbove(void (GENERAL_TASK::*test)()) {
    const fix8 oldY = p.oldY;
    // With oldY set to the tested row, the test sees no travel from the item's real height. vy
    // stays at -1 afterwards, and rise() overwrites it before it moves.
    p.oldY = p.y - kHeadroom;
    p.vy = -1;
    const bool blocked = probe(test, p.forward(px(-4)), -kHeadroom);
    p.oldY = oldY;
    return blocked;
  }

  void rise() {
    if (blockedAbove(&GENERAL_TASK::LandHit)) {
      p.vy = 0;
      return vanish(kVanishing, kVanishLift);
    }
    p.vy = px(-1);
    p.Move();
    // 47 frames of rising, then 17 of flickering. Running out of time this way adds no lift.
    if (waited(timer, p.reqAnim == kRising ? kSteadyFrames : kFlickerFrames)) ++p.reqAnim;
    self.RideOnCheck(p.x - px(11), p.y - px(13), 22, GENERAL_TASK::kRideStrict);
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_S_Item_1() { return Floater{*this}.frame(); }
