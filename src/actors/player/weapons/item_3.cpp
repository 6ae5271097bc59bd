// Item-3: a crawler that hops to the first wall and climbs it. Once the hero has ridden it and
// stepped off, it slides back down.

#include "actors/player/weapons/weapon.h"

namespace {

constexpr fix8 kClimbSpeed = px(2);
constexpr int kRestFrames = 11;
constexpr int kVanishLift = 6;

struct Crawler : SupportItem {
  enum Pose { kHopping, kResting, kVanishing, kClimbing };
  // Boarding it again turns kAbandoned back into kRidden, and it climbs once more.
  enum History { kUnridden, kRidden, kAbandoned };
  int32_t& history = p.work[2];
  int32_t& restTimer = p.exWork[0];
  int32_t& drainTimer = p.exWork[2];

  uint16_t frame() {
    if (game.ShotDie()) return dissolve();
    self.WaterCheck();
    // The frame it is fired costs nothing, and a crawler that is already vanishing no longer pays.
    if (step != 0 && p.reqAnim != kVanishing && drain(drainTimer)) {
      p.StopMove();
      giveUp();
    }
    if (p.reqAnim != kVanishing) {
      act();
    } else if (vanished()) {
      return finish();
    }
    self.ActionSub();
    if (p.reqAnim != kVanishing && self.ScreenOutCheck(Edge::kAny)) giveUp();
    return growOlder();
  }

  void act() {
    if (step == 0) {
      step = 1;
      p.vx = p.forward(px(6));
      p.vy = p.inWater ? px(-12) : px(-11);
    } else if (p.reqAnim == kHopping) {
      hop();
    } else if (p.reqAnim == kClimbing) {
      cling();
    } else {
      carry();
      if (waited(restTimer, kRestFrames)) giveUp();
    }
  }

  void giveUp() { vanish(kVanishing, kVanishLift); }
  bool carry() {
    return self.RideOnCheck(p.x - px(11), p.y - px(12), 22, GENERAL_TASK::kRideStrict);
  }

  void hop() {
    moveThroughTerrain();
    // The wall is tested before the ground, so in a corner it climbs and does not hop again. Only
    // a wall on the side it faces counts.
    if (p.has(p.facingLeft() ? StateBit::kWallLeft : StateBit::kWallRight)) {
      p.StopMove();
      // Undoes the height gained or lost in this frame's move, so the climb starts from the height
      // it had before touching the wall.
      p.y = p.oldY;
      p.reqAnim = kClimbing;
    } else if (p.onGround()) {
      p.vy = p.inWater ? px(-14) : px(-18);
    } else {
      fall(p.inWater ? px(2) : px(7));
    }
  }

  void cling() {
    p.vy = -1;
    probe(&GENERAL_TASK::LandHit, 0, -kHeadroom);
    // These flags come from the probe at the rider's head, so anything solid there ends the climb.
    if (p.onGround() || p.touchingCeiling()) return giveUp();

    // Feels 20 pixels ahead for the wall. When nothing is there the crawler stops, and still
    // carries a rider for its 11 frames of rest.
    const bool wallGoesOn = probe(&GENERAL_TASK::TikeiCheck, p.forward(px(20)), 0);
    if (!wallGoesOn) {
      p.reqAnim = kResting;
      return p.StopMove();
    }
    // The speed comes from history before carry() updates it, so the slide begins in the frame
    // after the hero steps off.
    p.vy = history == kAbandoned ? kClimbSpeed : -kClimbSpeed;
    if (carry()) {
      history = kRidden;
    } else if (history != kUnridden) {
      history = kAbandoned;
    }
    p.Move();
    self.LandHit();
    // Ends the slide when it meets the floor.
    if (p.onGround()) giveUp();
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_S_Item_3() { return Crawler{*this}.frame(); }
