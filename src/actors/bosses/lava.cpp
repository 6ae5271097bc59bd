// ZizoVaz, the crucible, lobs three gouts of slag that flare up where they land. Every hit makes it
// boil over and dash at the hero.

#include <array>

#include "actors/bosses/boss.h"

namespace {

constexpr fix8 kDashSpeed = px(19);
constexpr int kWaitAfterThrow = 18;
// How far each leg of the weave runs past its centre, in the direction faced at the time. As he
// turns between legs, the marks fall on alternate sides.
constexpr std::array<fix8, 4> kWeaveMarks = {px(20), px(40), px(60), px(20)};

constexpr std::array<fix8, 3> kSlagLifts = {px(-19), px(-30), px(-38)};
constexpr int kColumnPieces = 4;

// A gout in flight, the foot of the column it turns into (tier 0), or a piece of that column.
struct Slag : BossShot {
  using BossShot::BossShot;

  enum Step { kRising, kSinking, kBurntOut };
  static constexpr int kFootAnim = 1;
  int32_t& index = p.work[1];
  int32_t& inColumn = p.work[3];
  int32_t& tier = p.work[4];
  int32_t& step = p.work[5];

  void start() override {
    // Column pieces are placed by flareUp and steered by riseAndSink, so they take no throwing
    // speed.
    if (inColumn) return;
    // A tenth of the distance is the speed for each frame. The index spreads the aim by -20, 0 and
    // +20 pixels.
    p.vx = p.forward(leadDistance(p.x, hero().x, (index - 1) * px(20)) / 10);
    p.vy = kSlagLifts[index];
  }

  void act() override {
    // A piece without its foot must stop here, since riseAndSink below reads the foot through
    // parent.
    spent = step == kBurntOut || p.touchingWall() || (tier > 0 && !self.parent);
    if (spent) return;
    if (!inColumn) {
      fall(px(6));
      if (p.onGround()) flareUp();
      moveThroughTerrain();
    } else if (tier > 0) {
      riseAndSink(Slag{*self.parent});
    }
    animateAndAttack();
  }

  // The gout turns into the foot of the column and makes four pieces with tiers 1 to 4, all linked
  // to it.
  void flareUp() {
    inColumn = 1;
    p.reqAnim = kFootAnim;
    p.StopMove();
    for (int k = 1; k <= kColumnPieces; ++k) {
      if (GENERAL_TASK* task = makeShot(Chara::kLavaShot, 0, 0)) {
        Slag piece{*task};
        piece.inColumn = 1;
        piece.tier = k;
        task->parent = &self;
      } else if (k == kColumnPieces) {
        // The fourth piece is the one that tells the foot to burn out. If it cannot be made, the
        // foot ends itself, and the other pieces go once their parent has gone.
        step = kBurntOut;
      }
    }
  }

  void riseAndSink(Slag foot) {
    const fix8 goal = step == kRising ? foot.p.y - tier * px(8) : foot.p.y;
    // Height and speed both grow with the tier, so all pieces take equally long. Tier 3 climbs 6
    // pixels a frame to 24: four moves get it there, and the fifth frame finds it would overshoot
    // and starts the sinking.
    p.vy = tier * (step == kRising ? px(-2) : px(2));
    if (step == kRising ? p.y + p.vy < goal : p.y + p.vy > goal) {
      p.y = goal;
      p.vy = 0;
      // The foot was passed by value, but its step refers to the foot's own work, so the change
      // reaches the real actor.
      if (++step == kBurntOut && tier == kColumnPieces) foot.step = kBurntOut;
    }
    p.Move();
  }
};

struct Lava : StageBoss {
  using StageBoss::StageBoss;
  using enum LavaBossAnim::Pose;

  int32_t& started = p.work[0];
  int32_t& countdown = p.work[2];
  int32_t& targetX = p.work[Work::kLavaTargetX];
  int32_t& weaving = p.work[Work::kLavaWeaving];  // Set when a sticky bomb meets the dash.
  int32_t& weaveStep = p.work[5];
  int32_t& weaveCentre = p.work[6];

  void hurt() override {
    // A hit during the dash is ignored altogether, base class handling included.
    if (p.reqAnim == kDashing) return;
    StageBoss::hurt();
    p.reqAnim = kBoiling;
    p.guard = 1;
    // An action point left over from the interrupted animation would otherwise be taken by the
    // boiling pose and end it early.
    p.clearEvents(EventBit::kAction);
  }

  void act() override {
    // The weave takes over from the pose switch completely; it sets poses itself, but they are not
    // acted on there until it ends.
    if (weaving) return weave();
    switch (p.reqAnim) {
      case kWaiting:
        if (--countdown < 1) p.reqAnim = kThrowing;
        break;
      case kThrowing:
        throwSlag();
        break;
      case kBoiling:
        if (p.takeActionPoint()) p.reqAnim = kWindingUp;
        break;
      case kWindingUp:
        if (p.takeActionPoint()) beginDash();
        break;
      case kDashing:
        dash();
        break;
      case kStopping:
        if (p.takeActionPoint()) coolDown();
        break;
    }
  }

  void throwSlag() {
    // He follows the hero with his eyes up to the moment of the throw, and the gouts then use the
    // facing he had.
    if (!p.atActionPoint() && !p.animEnded()) self.faceHero();
    if (p.takeActionPoint()) {
      for (int i = 0; i < std::ssize(kSlagLifts); ++i) {
        if (GENERAL_TASK* gout = makeShot(Chara::kLavaShot, 0, -12)) Slag{* gout}.index = i;
      }
    }
    if (p.animEnded()) {
      p.reqAnim = kWaiting;
      countdown = kWaitAfterThrow;
    }
  }

  void beginDash() {
    // The target is fixed when the dash begins, so the hero can move out of the way.
    targetX = hero().x;
    self.faceHero();
    p.vx = p.forward(kDashSpeed);
    p.reqAnim = kDashing;
  }

  // True if the next step would go beyond x in the direction faced. Facing left at 100 with speed
  // -19 and x at 90, the difference is -9, which forward turns into 9.
  bool passes(fix8 x) const { return p.forward(p.x + p.vx - x) > 0; }

  void dash() {
    self.playSound(Sound::kFlame);
    if (!passes(targetX) && !p.has(p.facingLeft() ? StateBit::kWallLeft : StateBit::kWallRight)) {
      return;
    }
    p.vx = 0;
    p.x = targetX;
    p.reqAnim = kStopping;
  }

  void coolDown() {
    p.reqAnim = kWaiting;
    // The next waiting frame brings this to 0 and starts a throw at once, without the usual pause.
    countdown = 1;
    p.guard = 0;
  }

  // Four legs to and fro, each of three steps: dash, turn, wind up.
  void weave() {
    if (weaveStep == 0) {
      weaveCentre = p.x;
      weaveStep = 1;
    }
    // weaveStep counts from 1, so that 0 can mean not begun. Step 5, for example, is leg 1, step
    // 1: the turn of the second leg.
    const int leg = (weaveStep - 1) / 3;
    const int step = (weaveStep - 1) % 3;
    const bool lastLeg = leg == std::ssize(kWeaveMarks) - 1;
    if (step == 0) {
      p.vx = p.forward(kDashSpeed);
      if (!passes(weaveCentre + p.forward(kWeaveMarks[leg])) && !p.touchingWall()) return;
      // The last leg ends in the stopping pose instead of a turn, and its action point then
      // finishes the weave at step 11.
      p.reqAnim = lastLeg ? kStopping : kTurning;
      if (lastLeg) p.vx = 0;
    } else if (!p.takeActionPoint()) {
      return;
    } else if (lastLeg) {
      // Both are cleared so that act goes back to the pose switch and a later weave takes a new
      // centre.
      weaving = weaveStep = 0;
      return coolDown();
    } else if (step == 1) {
      p.vx = -p.vx;
      p.turnRound();
      p.reqAnim = kWindingUp;
    } else {
      p.reqAnim = kDashing;
    }
    ++weaveStep;
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_ZizoVaz() { return bossFrame(Lava{*this}); }
uint16_t GENERAL_TASK::GTS_S_Lava_Tama() { return shotFrame(Slag{*this}); }
