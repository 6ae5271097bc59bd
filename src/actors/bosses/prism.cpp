// VididIdo, the lighthouse lens, stalks the hero, stops time for him alone, and fires a spray of
// light while he stands helpless.

#include <array>

#include "actors/bosses/boss.h"

namespace {

constexpr fix8 kRunSpeed = 1168;
constexpr fix8 kGravity = px(9);
constexpr int kRunFrames = 30;
constexpr int kFlashAlpha = 210;
constexpr std::array<fix8, 3> kSprayRises = {0, px(-48), px(48)};  // over 80 pixels

struct Prism : StageBoss {
  using StageBoss::StageBoss;

  enum Pose { kJumping, kRunning = 3, kStoppingTime, kShooting };
  int32_t& started = p.work[0];
  int32_t& runTimer = p.work[2];
  int32_t& spray = p.work[2];  // While it shoots.

  void dying() override { game.playerFrozen = false; }

  bool holdsStill() override {
    if (!StageBoss::holdsStill()) return false;
    p.hp = kFullLife;
    return true;
  }

  void act() override {
    switch (p.reqAnim) {
      case kRunning:
        run();
        break;
      case kJumping:
        p.vx = p.forward(kRunSpeed);
        fallUnlessGrounded(kGravity);
        if (p.onGround()) p.reqAnim = kRunning;
        break;
      case kStoppingTime:
        if (p.takeActionPoint()) stopTime();
        break;
      case kShooting:
        shoot();
        break;
    }
  }

  void run() {
    p.vy = p.onGround() ? px(4) : p.vy + kGravity;
    if (p.touchingWall() || p.wasHit()) {
      p.reqAnim = kJumping;
      self.faceHero();
      p.vy = px(-20);
    }
    p.vx = p.forward(kRunSpeed);
    if (++runTimer <= kRunFrames || !p.onGround()) return;
    runTimer = 0;
    p.StopMove();
    p.reqAnim = kStoppingTime;
    self.playSound(Sound::kThud);
  }

  void stopTime() {
    game.SetFlash(kColorWhite, kFlashAlpha);
    game.playerFrozen = true;
    p.reqAnim = kShooting;
    // The sparkles of the hero's time stop, borrowed: marked as the boss's, they stop nothing and
    // cost him nothing, and they go by themselves after a few frames (time_freeze.cpp).
    if (GENERAL_TASK* sparkles = self.PShotCreate(Kind::kTimeFreeze, Chara::kTimeFreeze, p.pixelX(),
                                                  p.pixelY(), 0, 0, p.dir, 0, false)) {
      int32_t& ownedByBoss = sparkles->param->work[1];
      ownedByBoss = 1;
    }
    spray = self.randomBelow(std::ssize(kSprayRises));
    self.faceHero();
  }

  void shoot() {
    if (p.takeActionPoint()) {
      const int angle = ATan(kSprayRises[spray] + px(self.randomBelow(50)), towardsHero(px(80)));
      if (GENERAL_TASK* ray = makeShot(Chara::kPrismShot, 0, -12)) {
        ActorView{*ray}.headAlong(angle, px(33));
      }
    }
    if (!p.animEnded()) return;
    p.reqAnim = kRunning;
    game.playerFrozen = false;
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_VididIdo() { return bossFrame(Prism{*this}); }
uint16_t GENERAL_TASK::GTS_S_Prism_Tama() {
  return BossActor{*this}.rematchOver() ? kRemove : GTF_E_Normal();
}
