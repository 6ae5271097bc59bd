// DedEzo, the box kite, hangs six whirlwinds in the air and blows them, and the hero, across the
// room. After three volleys it changes sides.

#include "actors/bosses/boss.h"

namespace {

// Runs a cycle of three volleys and a crossing in two hops. Sky steps through breath at the action
// points of kBlowing and creates a Volley for the whirlwinds; the Volley makes six Tornado actors,
// lets them spread and hover, and releases them together through game.skyTornado. The wind is a
// separate push in game.windPush, switched on and off by Sky. The side the boss stands on, onLeft,
// sets the direction of whirlwinds, wind and hops alike.
constexpr int kTornadoes = 6;
constexpr int kPatterns = 5;
constexpr int kVolleysPerSide = 3;
constexpr int kHoverFrames = 14;
constexpr fix8 kCrossingSpeed = 1625;

// Where the whirlwinds hang: pixels away from the boss, and upwards.
// clang-format off
constexpr int iSky_TamaPosX[kPatterns * kTornadoes] = {
     54, 140, 100,  21,  85,  39,
    103,   1,  46, 119,  42,  56,
     88,  38,   0, 120,  10,  74,
     86,  24, 130,  65,  14, 105,
     41, 104,  11,  88, 138,  23};
constexpr int iSky_TamaPosY[kPatterns * kTornadoes] = {
      4,   3,  29,  47,  60,  90,
    -11,   5,  18,  63,  67, 111,
     -5,  26,  39,  70,  81, 114,
    -11,  22,  23,  42,  56,  65,
     -2,  25,  49,  68,  83, 100};
// clang-format on

struct Tornado : BossShot {
  using BossShot::BossShot;

  enum Step { kNew, kSpreading, kHovering, kReleased };
  int32_t& step = p.work[0];
  int32_t& targetX = p.work[1];
  int32_t& targetY = p.work[2];
  int32_t& place = p.work[3];
  int32_t& started = p.work[6];

  void act() override {
    if (step == kNew) {
      step = kSpreading;
      p.guard = 1;
      targetX = p.x + p.forward(px(iSky_TamaPosX[place]));
      targetY = p.y - px(iSky_TamaPosY[place]);
      headAlong(ATan(targetY - p.y, targetX - p.x), px(22));
    } else if (step == kSpreading && p.forward(p.x + p.vx - targetX) >= 0) {
      step = kHovering;
      p.x = targetX;
      p.y = targetY;
      p.StopMove();
    } else if (step == kReleased && !game.stageClearState) {
      // Released from rest it gains speed each frame: 2, 4, 6 pixels. Once the stage is cleared it
      // gains no more but keeps what it has.
      p.vx += p.forward(px(2));
    }
    p.Move();
    self.Common03();
  }
};

// The unseen conductor of one volley.
struct Volley : BossActor {
  enum Step { kNew, kHolding, kReleasing, kDone };
  int32_t& fromLeft = p.work[0];
  int32_t& step = p.work[1];
  int32_t& age = p.exWork[1];

  uint16_t frame() {
    if (rematchOver()) return kRemove;
    if (self.FreezeEnemy2()) return kStay;
    if (step == kDone) return kRemove;
    if (step == kNew) spread();
    if (step == kReleasing) {
      for (GENERAL_TASK* tornado : game.skyTornado) {
        if (tornado) Tornado{* tornado}.step = Tornado::kReleased;
      }
    }
    // kNew and kReleasing last one frame each, kHolding until age has reached 14. The whirlwinds
    // are made on frame 1 and released on frame 16, and the conductor goes on frame 17. Frozen
    // frames return earlier and do not age it.
    if (step != kHolding || age >= kHoverFrames) ++step;
    ++age;
    return kStay;
  }

  void spread() {
    const int pattern = self.randomBelow(kPatterns);
    for (int i = 0; i < kTornadoes; ++i) {
      GENERAL_TASK* tornado =
          makePart(Chara::kSkyTornado, 0, 0, -12, fromLeft ? Dir::kRight : Dir::kLeft);
      // Stored even when null, so that a failed creation clears the slot and does not leave a
      // whirlwind of the last volley in it.
      game.skyTornado[i] = tornado;
      if (!tornado) continue;
      // Pattern 2 with i at 4 gives place 16: 10 pixels forwards and 81 up.
      Tornado{* tornado}.place = pattern * kTornadoes + i;
      tornado->drawPri = DrawPri::kEnemyShot;
    }
  }
};

struct Sky : StageBoss {
  using StageBoss::StageBoss;

  enum Pose { kCrossing, kReady, kPosing, kBlowing, kDrawingBreath };
  enum Breath { kWhirlwinds, kGale, kCalm };
  enum Hop { kTakeOff, kLowHop, kHighHop };
  int32_t& volleys = p.work[0];
  int32_t& breath = p.work[2];
  int32_t& onLeft = p.work[3];
  int32_t& hop = p.work[4];
  int32_t& started = p.work[5];

  // Otherwise the wind ends only at the calm step of blow(), which a boss beaten in mid-gale does
  // not reach.
  void knockedOut() override { game.windPush = Wind::kNone; }

  void act() override {
    if (p.reqAnim == kCrossing) {
      cross();
    } else if (p.reqAnim == kBlowing) {
      if (p.takeActionPoint()) blow();
    } else if (volleys >= kVolleysPerSide) {
      volleys = 0;
      hop = kTakeOff;
      p.reqAnim = kCrossing;
    } else {
      p.reqAnim = kBlowing;
    }
  }

  // Three action points make one volley: whirlwinds, wind on, wind off. Only the third counts it
  // and leaves kBlowing.
  void blow() {
    if (breath == kWhirlwinds) {
      GENERAL_TASK* volley =
          game.gtManager.Entry(Group::kEnemy, Chara::kSkyController, p.pixelX(), p.pixelY(),
                               ImageSet::kSkyBoss, 0, Kind::kSkyController, 0);
      if (volley) Volley{* volley}.fromLeft = onLeft;
      self.playSound(Sound::kGust);
      breath = kGale;
    } else if (breath == kGale) {
      game.windPush = onLeft ? Wind::kRight : Wind::kLeft;
      breath = kCalm;
    } else {
      game.windPush = Wind::kNone;
      ++volleys;
      breath = kWhirlwinds;
      p.reqAnim = kDrawingBreath;
    }
  }

  void cross() {
    if (hop == kTakeOff) {
      hop = kLowHop;
      p.vx = onLeft ? kCrossingSpeed : -kCrossingSpeed;
      p.vy = px(-19);
      // Leaves before the ground test below, which would still find it on the floor it is taking
      // off from and skip the low hop.
      return;
    }
    fall(px(5));
    if (!p.onGround()) return;
    if (hop == kLowHop) {
      hop = kHighHop;
      p.vy = px(-31);
    } else {
      onLeft = !onLeft;
      p.dir = onLeft ? Dir::kRight : Dir::kLeft;
      p.StopMove();
      p.reqAnim = kBlowing;
    }
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_DedEzo() { return bossFrame(Sky{*this}); }
uint16_t GENERAL_TASK::GTF_E_Sky_Tama() { return shotFrame(Tornado{*this}); }
uint16_t GENERAL_TASK::GTF_PR_Sky_Tama() { return Volley{*this}.frame(); }
