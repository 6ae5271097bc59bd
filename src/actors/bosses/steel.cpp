// RedevAvi, the lathe, jumps whenever the hero fires and throws blades from the air. In its own
// works it also reverses the conveyor under him.

#include <array>

#include "actors/bosses/boss.h"

namespace {

constexpr fix8 kGravity = px(6);
constexpr fix8 kVaultRange = px(80);
constexpr fix8 kVaultSpeed = 2704;
constexpr int kPatienceFrames = 21;
constexpr int kBeltFrames = 61;
constexpr int kBeltFlashAlpha = 210;
constexpr int kBelowTheRoom = 256;

struct Jump {
  fix8 lift;
  int throwFrame;
  int blades;
};
// Three straight jumps, then the vault over the hero.
constexpr std::array<Jump, 4> kJumps = {
    {{px(-17), 1, 1}, {px(-25), 3, 2}, {px(-32), 4, 3}, {px(-38), 3, 1}}};
constexpr int kHighestJump = 2;
constexpr int kVault = 3;
constexpr int kPastEveryThrowFrame = 6;

struct Steel : StageBoss {
  using StageBoss::StageBoss;

  enum Pose { kJumping, kStanding = 3, kThrowing, kFollowingThrough };
  int framesBeforePose() const override { return 10; }
  int32_t& started = p.work[0];
  int32_t& count = p.work[2];  // Frames stood, frames in the air, or blades thrown.
  int32_t& jumpKind = p.work[3];
  int32_t& vaultsRight = p.exWork[1];

  void start() override {
    if (game.stageNo != Stage::kSteel) return;
    game.gtManager.Entry(Group::kEnemy, Chara::kSteelController, p.pixelX(), p.pixelY(),
                         ImageSet::kSteelLift, 0, Kind::kSteelController, 0);
  }

  void act() override {
    if (p.reqAnim == kStanding) return stand();
    self.faceHero();
    fall(kGravity);
    if (p.reqAnim == kJumping) {
      soar();
    } else if (p.reqAnim == kThrowing) {
      throwBlades();
    } else {
      p.reqAnim = kJumping;
    }
  }

  void stand() {
    if (heroDistance() < kVaultRange) {
      p.vx = vaultsRight ? kVaultSpeed : -kVaultSpeed;
      vaultsRight = !vaultsRight;
      jump(kVault);
    } else if (heroFires() || waited(count, kPatienceFrames)) {
      jump(self.randomBelow(kVault));
    }
  }

  void jump(int kind) {
    jumpKind = kind;
    count = 0;
    p.reqAnim = kJumping;
    p.vy = kJumps[kind].lift;
  }

  void soar() {
    if (++count == kJumps[jumpKind].throwFrame) {
      p.reqAnim = kThrowing;
      count = 0;
    }
    if (p.onGround()) {
      p.StopMove();
      p.reqAnim = kStanding;
      count = 0;
    }
  }

  void throwBlades() {
    if (p.takeActionPoint()) {
      if (jumpKind != kVault) p.vy = 0;  // It hangs in the air for each throw.
      makeShot(Chara::kSteelShot, 0, -12);
      self.playSound(Sound::kBlade);
      if (++count == kJumps[jumpKind].blades) {
        p.reqAnim = jumpKind == kHighestJump ? kJumping : kFollowingThrough;
        count = kPastEveryThrowFrame;
      }
    }
    if (p.animEnded()) p.reqAnim = kJumping;
  }
};

// The unseen keeper of the conveyor, with a gear at either end that shows which way it runs.
struct Belt : BossActor {
  int32_t& started = p.work[0];
  int32_t& timer = p.work[1];
  int32_t& direction = p.work[2];

  uint16_t frame() {
    if (game.stageClearState) return kRemove;
    if (self.firstFrame(started)) makeGears();
    if (!self.FreezeEnemy2() && waited(timer, kBeltFrames)) reverse();
    return kStay;
  }

  void makeGears() {
    game.GetBlockPos(p.pixelX() + 1, p.pixelY());
    const int left = game.queryCol * kBlockWidth;
    const int top = game.rowTopY(game.queryRow);
    p.y = px(top + kBelowTheRoom);  // out of the way, under the floor
    for (const int i : {0, 1}) {
      self.child[i] = game.ObjCreate(Kind::kSteelLift, Chara::kSteelLift, ImageSet::kSteelLift,
                                     left + (i == 0 ? 24 : 232), top + 207, 0);
    }
  }

  void reverse() {
    direction = !direction;
    game.SetFlash(kColorWhite, kBeltFlashAlpha);
    game.Map_MS_LiftChange(direction);
    for (GENERAL_TASK* gear : self.child) {
      if (gear) gear->param->reqAnim = direction;
    }
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_RedevAvi() { return bossFrame(Steel{*this}); }
uint16_t GENERAL_TASK::GTS_PR_SteelL_Lift() { return Belt{*this}.frame(); }
uint16_t GENERAL_TASK::GTF_S_Steel_Tama() { return shotFrame(AimedShot<px(18)>{*this}); }

uint16_t GENERAL_TASK::GTS_O_Steel_Lift() {
  firstFrame(param->work[Work::kStep]);
  if (!FreezeEnemy2()) ActionSub();
  return kStay;
}
