// The dragon rises from below the ramparts, chases the hero to their end, and then breathes fire
// whenever he is level with its mouth. Its body can be hurt; the piece riding on it is a second,
// guarded actor.

#include <cstdlib>

#include "actors/bosses/boss.h"
#include "data/resources.h"

namespace {

enum Role { kApproach, kBody, kRider };
enum Pose { kRising, kMouthShut, kMouthOpen, kRiderAdvancing, kRiderRetreating };

constexpr fix8 kChaseSpeed = px(5);
constexpr fix8 kSweepSpeed = px(3);
// Given in fix8 units, not in whole pixels like the speeds above.
constexpr fix8 kCreepSpeed = 144;
constexpr int kApproachDelay = 14;
constexpr fix8 kApproachRise = px(150);
constexpr fix8 kBobHeight = px(20);
constexpr fix8 kForwardLimit = px(30);
constexpr fix8 kBackwardLimit = px(-20);
constexpr int kMouthHeight = 80;
constexpr int kMostFireballs = 3;
constexpr int kFramesPerFireball = 5;
constexpr int kRoarEnd = 22;
constexpr int kFramesPerFade = 7;

struct DragonPiece : BossActor {
  using BossActor::BossActor;

  // The speed is set in the very first frame, even a frozen one. The rest of the set-up waits for
  // the first frame in which time runs, and kSetUp keeps it from being repeated.
  enum Start { kNew, kMoving, kSetUp };
  int32_t& started = p.work[0];
  int32_t& role = p.work[Work::kBossRole];

  // The steps every piece takes first. False while time stands still: the frame ends there.
  bool beginFrame() {
    flashIfHit();
    if (self.firstFrame(started)) p.vx = kChaseSpeed;
    return !self.FreezeEnemy();
  }
};

// Guarded throughout, and carried and posed by the body.
struct Rider : DragonPiece {
  int32_t& stopRequested = p.work[Work::kDragonIntro];  // Set by the body when the scroll ends.
  int32_t& halted = p.work[3];

  uint16_t frame() {
    // Once halted it skips Common03() as well and just stays in place while the body collapses.
    if (!beginFrame() || halted) return kStay;
    if (started == kMoving) {
      started = kSetUp;
      p.guard = 1;
    }
    if (stopRequested == DragonIntro::kStopRequested) {
      // Answers the request once; its place still follows the body, which copies its own position
      // over each frame.
      stopRequested = DragonIntro::kChasing;
      p.vx = 0;
    }
    self.Common03();
    return kStay;
  }
};

// Goes through three stages: it chases while bobbing up and down, roars while the gauge fills, and
// then fights by turns of advance() and retreat(). The words `reversed` and `home` are used again
// with another meaning when the fight starts, so roar() has to set `home` anew.
struct Body : DragonPiece {
  int32_t& intro = p.work[Work::kDragonIntro];  // The scroll's end requests the stop.
  int32_t& deathCount = p.work[2];
  int32_t& reversed = p.work[3];  // Sinking in the chase, retreating in the fight.
  int32_t& home = p.work[4];      // The bob's middle height in the chase, an x in the fight.
  int32_t& fighting = p.work[5];
  int32_t& roarTimer = p.work[6];
  int32_t& fireTimer = p.work[7];
  GT_PARAM& rider = self.child[0] ? *self.child[0]->param : game.gtManager.standIn();

  uint16_t frame() {
    // Comes before the test for frozen time, so a freeze does not hold up the collapse.
    if (p.hp < 1) {
      collapse();
      self.Common03();
      return kStay;
    }
    if (!beginFrame()) return kStay;
    if (started == kMoving) {
      started = kSetUp;
      p.guard = 1;
      home = p.y;
      self.playSound(Sound::kRoar);
    }
    if (!fighting) {
      chase();
    } else if (heroDying()) {
      p.StopMove();
    } else {
      reversed ? retreat() : advance();
    }
    p.Move();
    self.Common03();
    // Copied after the move, so the rider gets the place the body has in this frame.
    rider.x = p.x;
    rider.y = p.y;
    return kStay;
  }

  void collapse() {
    // Read before markKnockOut(), which sets the bit in the first frame and replaces it with
    // kDeathDone in the second. So this is true exactly once, and the stage is ended once.
    const bool secondFrame = p.has(StateBit::kDeathBegun);
    markKnockOut();
    if (secondFrame) {
      deathCount = 0;
      if (self.child[0]) Rider{*self.child[0]}.halted = 1;
      game.gtManager.BossKnockDown();
    }
    const int fade = deathCount / kFramesPerFade;
    // Changes the palette at counts 7, 14 and 21, to kDragon1 and the two after it. The count
    // stops at 30, so no further change follows.
    if (deathCount % kFramesPerFade == 0 && fade >= 1 && fade <= 3) {
      game.SetPalette(slot::kDragon, pal::kDragon1 + fade - 1);
    }
    shudder(deathCount);
  }

  void chase() {
    if (intro == DragonIntro::kStopRequested) {
      intro = DragonIntro::kRoaring;
      p.vx = 0;
      // Passes the stop on to the rider, which has its own speed to drop.
      rider.work[Work::kDragonIntro] = DragonIntro::kStopRequested;
      self.playSound(Sound::kRefill);
    }
    bob();
    if (intro == DragonIntro::kRoaring) roar();
    if (heroDying()) p.vy = 0;
  }

  void bob() {
    // The sign lets one test serve both directions. Rising from home in steps of 3, it gets to 18
    // above; the next step would make 21, so it is set to exactly 20, rests for that frame and
    // turns round.
    const int down = reversed ? 1 : -1;
    p.vy = down * kSweepSpeed;
    if (down * (p.y + p.vy - home) <= kBobHeight) return;
    p.y = home + down * kBobHeight;
    p.vy = 0;
    reversed = !reversed;
  }

  // The jaws snap while the gauge fills.
  void roar() {
    // Opens at 2, 10 and 18 and shuts at 6, 14 and 22, if the gauge takes that long to fill.
    if (roarTimer % 4 == 2) p.reqAnim = roarTimer % 8 == 2 ? kMouthOpen : kMouthShut;
    // The gauge gains 2 a frame. The frame that finds it full jumps the timer to kRoarEnd, and the
    // fight is set up here one frame later.
    if (roarTimer == kRoarEnd) {
      fighting = 1;
      p.vy = 0;
      p.guard = 0;
      game.keepInView = false;
      home = p.x;
    }
    if (game.bossLifeBar < kFullLife) {
      self.playSound(Sound::kRefill);
      game.bossLifeBar += 2;
      ++roarTimer;
    } else {
      game.media.StopRequest(Sound::kRefill);
      game.bossLifeBar = kFullLife;
      roarTimer = kRoarEnd;
    }
  }

  fix8 mouthY() const { return p.y - px(kMouthHeight); }
  fix8 towardsHeroLevel(fix8 speed) const { return hero().y < mouthY() ? -speed : speed; }

  // A hero as far below its feet as its mouth is above them counts too.
  bool aligned() const {
    // With the feet at 200 the mouth is at 120, so a hero between 112 and 128 is level with it,
    // and so is one between 280 and 288.
    const fix8 below = hero().y - p.y - px(kMouthHeight);
    return std::abs(below >= 0 ? below : mouthY() - hero().y) <= px(8);
  }

  // Answers whether it has backed into its limit.
  bool backOff() {
    p.vx = -kSweepSpeed;
    // Together with the forward limit this keeps the fight between 20 pixels behind home and 30
    // ahead of it.
    if (p.x + p.vx >= home + kBackwardLimit) return false;
    p.x = home + kBackwardLimit;
    p.vx = 0;
    return true;
  }

  void breathe() {
    p.reqAnim = kMouthOpen;
    rider.reqAnim = kRiderRetreating;
    // Fires when the timer is 0 and counts on regardless. retreat() clears it after five frames,
    // so a hero who stays level draws a fireball every fifth frame, as long as fewer than three
    // are out.
    if (fireTimer++ != 0 || game.dragonShotCount >= kMostFireballs) return;
    if (makeShot(Chara::kDragonShot, 40, -kMouthHeight)) ++game.dragonShotCount;
    self.playSound(Sound::kRoar);
  }

  void advance() {
    p.reqAnim = kMouthShut;
    rider.reqAnim = kRiderAdvancing;
    p.vx = kSweepSpeed;
    if (p.x + p.vx > home + kForwardLimit) {
      p.x = home + kForwardLimit;
      p.vx = 0;
      reversed = 1;
    }
    // Breaks off the advance at once, wherever it stands, and fires its first shot while backing
    // away.
    if (aligned()) {
      backOff();
      breathe();
      reversed = 1;
    } else {
      fireTimer = 0;
    }
    // The upright speed is set at the turning points and kept in between: it creeps towards the
    // hero's level while backing off, and moves at 3 pixels a frame while advancing.
    if (reversed) p.vy = towardsHeroLevel(kCreepSpeed);
  }

  void retreat() {
    p.reqAnim = kMouthShut;
    rider.reqAnim = kRiderRetreating;
    // Backs off before anything else, so it keeps retreating while it breathes. A level hero holds
    // it at the limit, breathing, because it turns to advance only when he is out of line.
    const bool atLimit = backOff();
    if (aligned()) {
      breathe();
      if (fireTimer < kFramesPerFireball) return;
      p.reqAnim = kMouthShut;
    } else if (atLimit) {
      reversed = 0;
      p.vy = towardsHeroLevel(kSweepSpeed);
    }
    // Reached after a full round of five frames or when the hero is out of line, so the next time
    // he is level a shot comes at once.
    fireTimer = 0;
  }
};

struct Approach : DragonPiece {
  int32_t& startY = p.work[2];
  int32_t& delay = p.work[4];

  uint16_t frame() {
    if (!beginFrame()) return kStay;
    if (started == kMoving) {
      started = kSetUp;
      startY = p.y;
      p.vy = px(-38);
    }
    // Neither moves nor animates during the delay, although its speeds are already set.
    if (delay < kApproachDelay) {
      // After 14 frames it rises 38 pixels a frame, to 38, 76 and 114; the next step would pass
      // 150, so it is put exactly there and unfolds.
      ++delay;
    } else if (p.y + p.vy < startY - kApproachRise) {
      p.y = startY - kApproachRise;
      // Without a body it stays where it is and tries again in the next frame.
      if (unfold()) return kRemove;
    } else {
      p.Move();
      self.Common03();
    }
    return kStay;
  }

  GENERAL_TASK* makePiece(Role pieceRole, Pose pose) {
    GENERAL_TASK* piece = makeEnemy(Chara::kDragon, 0, 0, Dir::kRight);
    if (!piece) return nullptr;
    // Set before the piece's first frame, because GTS_E_Dragon() picks the code to run by it.
    DragonPiece{* piece}.role = pieceRole;
    piece->param->reqAnim = pose;
    piece->drawPri = DrawPri::kItem;
    return piece;
  }

  bool unfold() {
    GENERAL_TASK* body = makePiece(kBody, kMouthShut);
    if (!body) return false;
    body->param->hp = kFullLife;
    game.bossTask = body;
    // The rider may be missing, and the fight goes on without it; the body may not.
    body->child[0] = makePiece(kRider, kRiderAdvancing);
    if (body->child[0]) body->child[0]->parent = body;
    return true;
  }
};

struct Fireball : AimedShot<px(10)> {
  using AimedShot::AimedShot;

  // Frees one of the three places that breathe() counts.
  void gone() override { --game.dragonShotCount; }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Dragon() {
  switch (DragonPiece{*this}.role) {
    case kBody:
      return Body{*this}.frame();
    case kRider:
      return Rider{*this}.frame();
    default:
      return Approach{*this}.frame();
  }
}

uint16_t GENERAL_TASK::GTF_S_Dragon_Tama() { return shotFrame(Fireball{*this}); }
