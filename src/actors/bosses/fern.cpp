// VizaRev, the bell jar, wraps itself in leaves and sends three more aloft. When four come swaying
// down again it throws its shield and hops forward.

#include <array>

#include "actors/bosses/boss.h"

namespace {

// The raising pose calls raise with frames 0 to 16. Nothing new is made after frame 9, so the rest
// is a pause while the last leaf climbs.
constexpr int kRaiseFrames = 17;
constexpr int kLastLeafFrame = 9;
// Distances from the middle of the block column the view is on, one for each falling leaf. The
// size of this table also sets how many leaves fall, and leavesOut depends on that being four.
constexpr std::array<fix8, 4> kFallingLeafOffsets = {px(-75), px(-25), px(25), px(75)};

struct Fern : StageBoss {
  using StageBoss::StageBoss;

  enum Pose { kWaiting = 1, kPosing, kRaising, kThrowing, kHopping, kLanding };
  int32_t& started = p.work[0];
  int32_t& leavesOut = p.work[2];  // Three go up and four come down: -1 when all are gone.
  int32_t& raiseTimer = p.work[3];
  ActorRef& shield = self.child[0];

  void start() override { leavesOut = -1; }

  void act() override {
    switch (p.reqAnim) {
      case kWaiting:
        // Zero or more means leaves are still in the air, so the boss keeps waiting until the
        // count drops to -1.
        if (leavesOut >= 0) break;
        p.reqAnim = kRaising;
        leavesOut = raiseTimer = 0;
        break;
      case kRaising:
        self.faceHero();
        if (raiseTimer < kRaiseFrames) raise(raiseTimer++);
        break;
      case kThrowing:
        throwShield();
        break;
      case kHopping:
        fall(px(4));
        if (!p.onGround()) break;
        p.StopMove();
        p.reqAnim = kLanding;
        break;
      case kLanding:
        if (p.takeActionPoint()) p.reqAnim = kWaiting;
        break;
    }
  }

  void raise(int frame);

  void throwShield() {
    if (p.takeActionPoint() && shield) {
      shield->param->vx = p.forward(px(22));
      shield->param->dir = p.dir;
    }
    // The hop follows the end of the animation whether or not there was a shield to throw.
    if (!p.animEnded()) return;
    p.vx = p.forward(px(4));
    p.vy = px(-15);
    p.reqAnim = kHopping;
  }
};

struct Foliage : BossShot {
  using BossShot::BossShot;

  bool calledOff() override { return !game.bossFightOn || game.stageClearState; }
};

struct Shield : Foliage {
  using Foliage::Foliage;

  void start() override { p.guard = 1; }
  void act() override {
    p.Move();
    self.Common03();
  }
};

enum LeafPose { kRisingLeaf, kFallingLeaf };

// RisingLeaf::gone writes index after the shot is created, and start reads it, so the index has to
// be in place before the leaf's first frame.
struct FallingLeaf : Foliage {
  using Foliage::Foliage;

  int32_t& index = p.work[1];

  void start() override {
    game.viewOrder();
    p.x = px(game.queryCol * kBlockWidth + kBlockWidth / 2) + kFallingLeafOffsets[index];
  }
  void gone() override {
    // The temporary Fern is a view whose leavesOut refers to the boss's own work, so the decrement
    // outlives it. Without a parent there is no count to keep.
    if (self.parent) --Fern{*self.parent}.leavesOut;
  }

  void act() override {
    // Speed is worked out anew from the facing on each frame, so turning round is enough to
    // reverse the sway.
    if (p.takeActionPoint()) p.turnRound();
    p.vx = p.forward(px(7));
    p.vy = px(6);
    fly();
  }
};

struct RisingLeaf : Foliage {
  using Foliage::Foliage;

  int32_t& isLast = p.work[1];

  void start() override { p.vy = px(-18); }

  // The first two leaves vanish without effect. The third, if its boss is still there, starts the
  // throw and brings the four falling leaves in at the top of the view.
  void gone() override {
    if (!isLast || !self.parent) return;
    Fern boss{*self.parent};
    boss.p.reqAnim = Fern::kThrowing;
    game.viewOrder();
    const int top = game.rowTopY(game.queryRow);
    for (int i = 0; i < std::ssize(kFallingLeafOffsets); ++i) {
      GENERAL_TASK* leaf = game.EnemyShotCreate(Chara::kFernShot, p.pixelX(), top, p.dir);
      if (!leaf) {
        // A leaf that could not be made counts as one already landed; otherwise the count would
        // stay above -1 and the boss would wait for ever.
        --boss.leavesOut;
        continue;
      }
      // The pose chooses between the two leaf types in GTS_S_Fern_Tama, so it must be set before
      // the new leaf is run.
      leaf->param->reqAnim = kFallingLeaf;
      leaf->parent = self.parent;
      FallingLeaf{* leaf}.index = i;
    }
  }
};

void Fern::raise(int frame) {
  if (frame == 0) shield = makePart(Chara::kFernShield, 0, 0, 14, p.dir);
  // Leaves go up on frames 3, 6 and 9.
  if (frame == 0 || frame % 3 != 0 || frame > kLastLeafFrame) return;

  // Counted even if the shot cannot be made, because four are taken away later whatever happens: 0
  // + 3 - 4 = -1.
  ++leavesOut;
  if (GENERAL_TASK* leaf = makeShot(Chara::kFernShot, 0, -24)) {
    leaf->parent = &self;
    RisingLeaf{* leaf}.isLast = frame == kLastLeafFrame;
  } else if (frame == kLastLeafFrame) {
    // No leaf will come down to move the fight on.
    leavesOut = -1;
    p.reqAnim = kThrowing;
  }
}

}  // namespace

uint16_t GENERAL_TASK::GTS_E_VizaRev() { return bossFrame(Fern{*this}); }
uint16_t GENERAL_TASK::GTF_E_Fern_Shield() { return shotFrame(Shield{*this}); }
uint16_t GENERAL_TASK::GTS_S_Fern_Tama() {
  return param->reqAnim == kRisingLeaf ? shotFrame(RisingLeaf{*this})
                                       : shotFrame(FallingLeaf{*this});
}
