// ZorudEda, the courier hound, bounds round the hero, throws three boomerangs on every other jump
// and then sprints. Stopped time wears it down.

#include <array>
#include <cstdlib>

#include "actors/bosses/boss.h"

namespace {

// Chains jumps, throws and sprints, with p.reqAnim as the state and hasThrown as the memory of
// what the next landing should do. A plain jump lands in a throwing jump, that one in another
// plain jump, and if the boomerangs did leave, the landing after it starts the sprint. A deflected
// hit breaks into any of these with a flinch. Each Boomerang flies out, hovers and is then aimed
// at the hero.
constexpr fix8 kGravity = px(6);
constexpr std::array<fix8, 3> kJumpLeads = {0, px(-32), px(32)};
constexpr int kRunFrames = 21;
constexpr int kFlinchFrames = 11;
constexpr int kFrozenFramesPerPoint = 6;

struct Boomerang : BossShot {
  using BossShot::BossShot;

  enum Step { kOutward, kHovering, kHoming };
  static constexpr fix8 kSpeed = px(18);
  int32_t& index = p.work[3];
  int32_t& countdown = p.work[4];
  int32_t& step = p.work[5];

  // The three fan out across whichever axis the hero is nearer on.
  void start() override {
    // Indexes 0, 1 and 2 give leads of -20, 0 and 20 pixels. The farther axis gets the full speed,
    // the nearer one an eighth of its distance per frame.
    const fix8 lead = (index - 1) * px(20);
    const int down = hero().y < p.y ? -1 : 1;
    if (std::abs(hero().y - p.y) > heroDistance()) {
      p.vx = p.forward(leadDistance(p.x, hero().x, lead) >> 3);
      p.vy = down * kSpeed;
    } else {
      p.vx = p.forward(kSpeed);
      p.vy = down * (leadDistance(p.y, hero().y, lead) >> 3);
    }
    countdown = 7;
  }

  void act() override {
    // Seven frames of flight, then six at rest counting the one that stops it. After that it is
    // aimed once and not again.
    if (step != kHoming && countdown-- < 1) {
      if (++step == kHovering) {
        p.StopMove();
        countdown = 5;
      } else {
        self.aimAtHero(kSpeed, px(-8));
      }
    }
    fly();
  }
};

struct Swift : StageBoss {
  using StageBoss::StageBoss;

  enum Pose { kReady = 1, kPosing, kJumping, kThrowing, kRunning, kFlinching };
  int32_t& started = p.work[0];
  int32_t& jumpLength = p.work[2];
  int32_t& timer = p.work[3];
  int32_t& hasThrown = p.work[4];
  int32_t& highJump = p.work[5];
  int32_t& deflected = p.work[Work::kSwiftDeflected];  // Set by the collision pass.
  int32_t& frozenFrames = p.work[7];

  void dying() override {
    if (game.stageNo == Stage::kSwift) game.timeStopOn = false;
  }

  bool holdsStill() override {
    if (!StageBoss::holdsStill()) {
      frozenFrames = 0;
      return false;
    }
    // Each sixth frame of an unbroken hold costs a point. A hold of five frames costs nothing,
    // because the count starts over afterwards.
    if (++frozenFrames % kFrozenFramesPerPoint == 0) --p.hp;
    return true;
  }

  void act() override {
    if (deflected) flinch();
    switch (p.reqAnim) {
      case kReady:
        leap(kJumping);
        break;
      case kJumping:
        p.vx = p.forward(jumpSpeed());
        if (p.onGround()) land();
        break;
      case kThrowing:
        p.vx = p.forward(jumpSpeed());
        if (p.takeActionPoint()) throwBoomerangs();
        if (p.onGround()) jump(kJumping);
        break;
      case kRunning:
        fallUnlessGrounded(px(8));
        if (waited(timer, kRunFrames)) jumpEitherWay();
        // Running has its own gravity, so it skips the fall() below. A high jump begun here keeps
        // its -41 pixels, while one begun in another pose is already down to -35 this frame.
        return;
      case kFlinching:
        if (waited(timer, kFlinchFrames)) jumpEitherWay();
        break;
    }
    fall(kGravity);
  }

  void flinch() {
    p.StopMove();
    // The sprint uses the same timer and may have been cut short, so the flinch must start it from
    // zero.
    deflected = timer = 0;
    p.reqAnim = kFlinching;
    self.faceHero();
  }

  void land() {
    highJump = self.randomBelow(2);
    if (!hasThrown) return jump(kThrowing);
    hasThrown = 0;
    p.reqAnim = kRunning;
    self.faceHero();
    p.vx = p.forward(px(12));
  }

  void throwBoomerangs() {
    hasThrown = 1;
    for (int i = 0; i < 3; ++i) {
      if (GENERAL_TASK* shot = makeShot(Chara::kSwiftShot, -12, -12)) Boomerang{* shot}.index = i;
    }
  }

  // The divisors are close to the frames each jump spends in the air under kGravity. A length of
  // 96 pixels gives 8 a frame when high and 12 when low.
  fix8 jumpSpeed() const { return highJump ? jumpLength / 12 : jumpLength >> 3; }
  void jumpEitherWay() { jump(self.randomBelow(2) ? kThrowing : kJumping); }

  void jump(Pose pose) {
    highJump = self.randomBelow(2);
    leap(pose);
  }

  void leap(Pose pose) {
    p.reqAnim = pose;
    jumpLength = leadDistance(p.x, hero().x, kJumpLeads[self.randomBelow(3)]);
    p.vx = towardsHero(jumpSpeed());
    p.dir = p.vx <= 0 ? Dir::kLeft : Dir::kRight;
    p.vy = highJump ? px(-41) : px(-26);
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_ZorudEda() { return bossFrame(Swift{*this}); }
uint16_t GENERAL_TASK::GTS_S_Swift_Tama() { return shotFrame(Boomerang{*this}); }
