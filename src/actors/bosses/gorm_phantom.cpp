// The last fight. Gorm turns into a phantom that only bubbles can hurt, and proves at the end to be
// a projection, thrown by a machine that flies the same figure of eight.

#include <array>

#include "actors/bosses/gorm.h"

namespace {

// The order from kHovering to kPhantomForm matters, as changeFurther walks through it by adding
// one.
enum Pose {
  kCraft,
  kCraftLid,
  kHovering,
  kChanging,
  kHalfChanged,
  kNearlyChanged,
  kPhantomForm,
  kAtControls,
  kThrownOff,
  kBegging,
};

constexpr int kPoseFrames = 21;
constexpr int kShotFrames = 11;
constexpr int kDeathFrames = 50;
constexpr int kBeggingFrames = 70;

// What the light shows when it comes on.
constexpr WorldPoint kLampAt = {1664, 792};
constexpr WorldPoint kOrbAt = {1664, 872};
constexpr WorldPoint kControlsAt = {1760, 896};

// The figure of eight, as the direction of each of its legs.
constexpr std::array<PixelOffset, 8> kCompass = {
    {{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, 1}, {1, 0}, {1, -1}}};
// Indices into kCompass, where positive y is down. Each of the eight directions is used twice, and
// so is its opposite, so equal legs bring the flyer back to where it began.
constexpr std::array<int, 16> kPath = {0, 1, 2, 3, 4, 3, 2, 1, 0, 5, 6, 7, 4, 7, 6, 5};
constexpr fix8 kPathSpeed = 1360;
constexpr int kLegFrames = 6;

// Heads along a leg, and answers true in its last frame.
bool flyLeg(const ActorView& actor, int leg, int32_t& timer) {
  const auto [dx, dy] = kCompass[kPath[leg]];
  actor.headAlong(ATan(dy, dx), kPathSpeed);
  return waited(timer, kLegFrames);
}

int nextLeg(int leg) { return (leg + 1) % std::ssize(kPath); }

// The craft, its lid and Gorm himself all run through here, told apart by pose. The craft sinks
// and lets Gorm out, and he then changes step by step into the phantom form and drifts to the
// right.
struct Arrival : GormActor {
  int32_t& startY = p.work[2];
  int32_t& leftCraft = p.work[3];
  int32_t& timer = p.work[4];
  int32_t& homeX = p.work[5];

  uint16_t frame() {
    if (!started) {
      started = 1;
      startY = p.y;
      homeX = p.x;
    }
    if (p.reqAnim == kCraft || p.reqAnim == kCraftLid) {
      descend();
      if (self.ScreenOutCheck(Edge::kBottom)) return kRemove;
    } else if (p.reqAnim == kPhantomForm) {
      // The changing pose lasts as long as its animation; the other poses on the way last a fixed
      // number of frames.
      driftAside();
    } else if (p.reqAnim == kChanging ? p.animEnded() : waited(timer, kPoseFrames)) {
      changeFurther();
    }
    p.Move();
    self.ActionSub();
    return kStay;
  }

  void descend() {
    p.vy = px(6);
    // Only the craft lets Gorm out, once it would pass 196 pixels below its start; the lid just
    // sinks along with it.
    if (p.reqAnim != kCraft || leftCraft || p.y + p.vy <= startY + px(196)) return;
    game.bossTask = makeGorm(Chara::kGormPhantom, kArriving, kHovering, p.pixelX(), p.pixelY());
    // Stays 0 if the pool was full, so the craft tries again on the next frame.
    leftCraft = game.bossTask ? 1 : 0;
  }

  void changeFurther() {
    // The poses run 2, 3, 4, 5, 6, and the signal and sound belong to the last step alone.
    if (++p.reqAnim != kPhantomForm) return;
    ++game.bossStartState;
    self.playSound(Sound::kRefill);
  }

  void driftAside() {
    const fix8 goal = homeX + px(28);
    p.vx = px(3);
    // After nine frames he has gone 27 pixels. The tenth would make 30, so he is set at 28, and
    // the same test holds him there afterwards.
    if (p.x + p.vx <= goal) return;
    p.x = goal;
    p.vx = 0;
  }
};

struct Phantom : GormActor {
  int32_t& leg = p.work[2];
  int32_t& legTimer = p.work[3];
  int32_t& shotTimer = p.work[5];
  int32_t& deathCount = p.work[6];

  uint16_t frame() {
    if (!started) {
      started = 1;
      leg = shotTimer = 0;
      // The timer starts almost run out, so the opening downward leg is cut short.
      legTimer = kLegFrames - 1;
    }
    if (self.FreezeEnemy()) {
      // Keeps life full for as long as the freeze lasts, so the fight proper starts from a full
      // bar.
      p.hp = kFullLife;
      return kStay;
    }
    if (p.hp < 1) return fade();

    flashIfHit();
    p.dir = heroIsLeft() ? Dir::kRight : Dir::kLeft;  // Its picture faces left.
    // The leg changes after the heading is set, so this frame's Move still follows the old leg.
    if (flyLeg(*this, leg, legTimer)) leg = nextLeg(leg);
    if (waited(shotTimer, kShotFrames)) makeShot(Chara::kGormPhantomShot, 0, -12);
    p.Move();
    self.Common03();
    return kStay;
  }

  uint16_t fade() {
    if (deathCount >= kDeathFrames) {
      unmask();
      return kRemove;
    }
    // Tested against 1 so that the knock-down and the lift happen once, in passing. Only shudder
    // below advances the count, which also decides when unmask is called.
    if (deathCount == 1) {
      game.gtManager.BossKnockDown();
      p.y -= px(kBlockHeight);
    }
    shudder(deathCount, kDeathFrames);
    return kStay;
  }

  void unmask();
};

// Lamp and orb share this code. The lamp stays until starsOff is set; the orb circles, falls,
// bounces and breaks, and breaking sets starsOff, which in turn removes the lamp.
struct Projector : ActorView {
  enum Piece { kLamp, kOrb };
  static constexpr int kFirstLeg = 12;
  static constexpr int kLastLeg = 3;
  static constexpr int kBounces = 3;
  enum Step { kFlying, kFalling, kBroken };
  int32_t& leg = p.work[0];
  int32_t& legTimer = p.work[2];
  int32_t& step = p.work[3];
  int32_t& bounces = p.work[4];
  int32_t& started = p.work[5];
  int32_t& laps = p.work[7];

  uint16_t frame() {
    if (p.reqAnim == kLamp) {
      if (game.starsOff) return kRemove;
    } else if (step == kFlying) {
      circle();
    } else if (step == kFalling) {
      drop();
    }
    self.ActionSub();
    return kStay;
  }

  void circle() {
    if (!started) {
      started = 1;
      leg = kFirstLeg;
    }
    if (flyLeg(*this, leg, legTimer)) {
      // The lap is counted only at the end of leg 3. Starting from leg 12, the first comes after
      // eight legs and the second after sixteen more, so the orb falls after 24 legs.
      if (leg == kLastLeg && ++laps == 2) {
        p.StopMove();
        step = kFalling;
      }
      leg = nextLeg(leg);
    }
    p.Move();
  }

  void drop() {
    if (p.onGround()) {
      // The rebounds are 14 and then 7 pixels a frame. The third landing brings the count to
      // kBounces, and shatter sets the speed to zero instead.
      p.vy = -(px(14) >> bounces);
      if (++bounces == kBounces) shatter();
    }
    fall(px(4));
    moveThroughTerrain();
  }

  void shatter() {
    p.y -= px(kBlockHeight);
    p.vy = 0;
    step = kBroken;
    game.clearEventCount = 1;
    game.starsOff = true;
  }
};

// Stands below Projector because it needs the orb's pose. The lamp's pose is left as created,
// which must therefore be kLamp, or 0.
void Phantom::unmask() {
  game.darkOn = false;
  game.bossFightOn = false;
  game.EnemyCreate(kNoLink, Chara::kHologram, kLampAt.x, kLampAt.y, Dir::kLeft);
  if (GENERAL_TASK* orb =
          game.EnemyCreate(kNoLink, Chara::kHologram, kOrbAt.x, kOrbAt.y, Dir::kLeft)) {
    orb->param->reqAnim = Projector::kOrb;
  }
  // The phantom is about to be removed, so bossTask is handed to the beaten Gorm first.
  game.bossTask = makeGorm(Chara::kGormPhantom, kBeaten, kAtControls, kControlsAt.x, kControlsAt.y);
  self.playSound(Sound::kPowerDown);
}

// The room's clear event throws him from his controls.
struct Beaten : GormActor {
  int32_t& timer = p.work[7];

  uint16_t frame() {
    if (p.reqAnim == kThrownOff) {
      // The timer runs only while he begs. The game is won after more than 70 such frames, and not
      // before the victory tune has stopped.
      tumble();
    } else if (p.reqAnim == kBegging && ++timer > kBeggingFrames &&
               !game.media.mediaInfo.GetPlay()) {
      winGame();
    }
    self.ActionSub();
    return kStay;
  }

  void tumble() {
    fall(px(6));
    if (p.onGround()) {
      p.StopMove();
      p.reqAnim = kBegging;
      game.media.AllBgmStop();
      game.media.playAsStock(Music::kVictory, kPlayOnce);
    }
    moveThroughTerrain();
  }

  // The ending writes the record to the file.
  void winGame() {
    game.ctrlFunc = scene<&APPLET::EndingInit>;
    game.stageCleared[game.stageNo] = 1;
    if (!game.keepsProgress()) return;
    // Raised only from 0, so that a higher value already in the record is kept.
    if (game.progressWord(Save::kCompletion) == 0) game.progressWord(Save::kCompletion) = 1;
    game.progressWord(Save::kStageCleared + game.stageNo) = 1;
    game.progressWord(Save::kTanks) = game.energyTanks;
  }
};

}  // namespace

uint16_t gormArriving(GENERAL_TASK& task) { return Arrival{task}.frame(); }
uint16_t gormPhantom(GENERAL_TASK& task) { return Phantom{task}.frame(); }
uint16_t gormBeaten(GENERAL_TASK& task) { return Beaten{task}.frame(); }
uint16_t GENERAL_TASK::GTS_E_Horoguramu() { return Projector{*this}.frame(); }
uint16_t GENERAL_TASK::GTS_S_Gorm_Horo_Tama() { return shotFrame(AimedShot<px(18)>{*this}); }
