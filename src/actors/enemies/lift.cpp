// The lift runs along a track drawn in the map, and turns wherever it meets a corner chip.

#include <algorithm>

#include "actors/enemies/enemy.h"
#include "data/lift_tracks.h"

namespace {

// Follows a track by comparing the chip under the lift with the four corner chips of the stage's
// track set. The speed for the coming move is kept in nextVx and nextVy, while turn judges the
// direction by the speed of the last one. Riders are carried on every frame, even when the lift is
// held still.
constexpr fix8 kSpeed = px(5);
constexpr PixelOffset kTurnPoint = {8, 11};  // within a corner chip

enum Corner { kTopLeft, kTopRight, kBottomRight, kBottomLeft, kCorners };

struct Lift : Enemy {
  using Enemy::Enemy;

  enum Leg { kNoLeg, kLevelLeg, kUprightLeg };
  int32_t& started = p.work[0];
  int32_t& block = p.work[1];
  int32_t& endedLeg = p.work[4];
  int32_t& trackSet = p.exWork[0];
  int32_t& nextVx = p.exWork[1];
  int32_t& nextVy = p.exWork[2];

  void start() override {
    block = game.GetBlockNo(p.pixelX() + 1, game.viewTop());
    if (game.stageNo == Stage::kBlast) nextVy = kSpeed;
    if (game.stageNo == Stage::kFortress4) nextVy = -kSpeed;
    // A negative result becomes set 0, as it is used as an array index.
    trackSet = std::max(liftTrackSet(game.stageNo), 0);
  }

  bool holdsStill() override {
    if (!Enemy::holdsStill()) return false;
    p.StopMove();
    carry();
    return true;
  }

  void act() {
    // The last step of a leg was only the gap to the turn point, so its leftover speed is cleared
    // before the new leg goes on.
    if (endedLeg == kLevelLeg) nextVx = 0;
    if (endedLeg == kUprightLeg) nextVy = 0;
    endedLeg = kNoLeg;
    const int chip = chipUnderneath();
    for (int corner = 0; corner < kCorners; ++corner) {
      if (chip == Rihuto_ChipType[trackSet][corner]) turn(corner);
    }
    p.vx = nextVx;
    p.vy = nextVy;
    carry();
    p.Move();
    self.ActionSub();
  }

  void carry() { self.RideOnCheck(p.x - px(12), p.y - px(16), 24, GENERAL_TASK::kRideAnySpeed); }

  // -1 once it has run out of its screen.
  int chipUnderneath() const {
    const int column = toChips(p.x) % kBlockColumns;
    const int row = toChips(p.y) + (game.scrollY >> 4);
    const bool inside = game.hasBlock(block) && column >= 0 && row >= 0 && row < kBlockRows;
    return inside ? game.chipNo[block][row * kBlockColumns + column] : -1;
  }

  // The frame that reaches the turn point stops short on it and already starts the next leg.
  void turn(int corner) {
    const int outwardX = corner == kTopLeft || corner == kBottomLeft ? -1 : 1;
    const int outwardY = corner == kTopLeft || corner == kTopRight ? -1 : 1;
    // Only a lift moving towards the corner's outer side turns, so one that has just turned is not
    // caught again on its way out.
    if (p.vy * outwardY > 0) {
      const fix8 gap = chips(toChips(p.y)) + px(kTurnPoint.dy) - p.y;
      // Going up at 5 pixels a frame with 2 left to the turn point, it moves up 2 and already 5
      // sideways; with 6 left it goes straight on.
      if (p.vy * outwardY < gap * outwardY) return;
      nextVy = gap;
      nextVx = -outwardX * kSpeed;
      endedLeg = kUprightLeg;
    } else if (p.vx * outwardX > 0) {
      const fix8 gap = chips(toChips(p.x)) + px(kTurnPoint.dx) - p.x;
      if (p.vx * outwardX < gap * outwardX) return;
      nextVx = gap;
      nextVy = -outwardY * kSpeed;
      endedLeg = kLevelLeg;
    }
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Rihuto() { return enemyFrame(Lift{*this}); }
