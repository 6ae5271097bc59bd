// The fire dog drops in, bars the way and breathes arcs of fire. Its tail is an actor of its own.

#include "actors/enemies/enemy.h"

namespace {

// Runs the dog and its tail with the same code, told apart by their pose. The dog drops, lands and
// stands up, which makes the tail and calls BlockAtbSet_FireDog, then it alternates bursts of
// flame with rests. Once its hp is used up, breakUp spreads the death over several frames and
// takes the tail along. What standUp set is reset both when the dog leaves the screen and when it
// dies.
constexpr int kDeathFrames = 12;
constexpr PixelOffset kFirstBlasts[] = {{-27, -12}, {-13, -37}, {-6, 0}, {3, -23}, {20, -5}};
constexpr PixelOffset kSecondBlasts[] = {{-30, -16}, {-26, 0}, {2, -6}, {11, -32}, {26, -23}};

struct FireDog : Enemy {
  using Enemy::Enemy;

  // The order matters: act calls Common03 for the poses before kTail and only ActionSub from kTail
  // on.
  enum Pose { kDropping, kLanding, kBreathing, kResting, kTail, kWrecked, kWreckedTail };
  int32_t& started = p.work[0];
  int32_t& floorY = p.work[1];
  int32_t& burstLength = p.work[3];
  int32_t& flames = p.work[4];
  int32_t& deathFrame = p.exWork[2];
  ActorRef& tail = self.child[0];

  uint16_t frame() {
    if (!started) start();
    if (p.hp < 1 && !breakUp()) return kRemove;
    if (p.wasHit()) {
      hurt();
      if (tail) Enemy{*tail}.hurt();
    }
    if (!self.FreezeEnemy()) act();
    // The drop starts above the screen row, so being outside does not count until it has landed.
    if (p.reqAnim == kDropping || !outside()) return kStay;
    self.BlockAtbReset_FireDog();
    leave();
    return kRemove;
  }

  void start() override {
    started = 1;
    if (p.reqAnim == kDropping) {
      floorY = p.y;
      p.y = rowTop(p.pixelX(), p.pixelY()) - px(16);
      p.vy = px(56);
    }
    showIfFrozen();
  }

  void act() {
    switch (p.reqAnim) {
      case kDropping:
        if (p.y + p.vy > floorY) land();
        break;
      case kLanding:
        if (p.takeActionPoint()) standUp();
        break;
      case kBreathing:
        if (p.atActionPoint()) breathe();
        break;
      case kResting:
        if (p.animEnded()) drawBreath();
        break;
    }
    p.Move();
    p.reqAnim < kTail ? self.Common03() : self.ActionSub();
  }

  void land() {
    p.vy = 0;
    p.y = floorY;
    p.reqAnim = kLanding;
  }

  void standUp() {
    tail = makePart(Chara::kFireDog, kTail);
    drawBreath();
    self.BlockAtbSet_FireDog();
  }

  void drawBreath() {
    // Gives a burst of 3 to 6 flames.
    burstLength = self.randomBelow(4) + 3;
    flames = 0;
    p.reqAnim = kBreathing;
  }

  void breathe() {
    constexpr int kOtherFlameAnim = 1;
    GENERAL_TASK* flame = makeShot(Chara::kFireDogShot, -10, -21);
    // Counts the flame even if no shot could be made, so the burst still ends. Flames 2, 4 and 6
    // take the other animation.
    if (++flames % 2 == 0 && flame) flame->param->reqAnim = kOtherFlameAnim;
    if (flames < burstLength) return;
    p.reqAnim = kResting;
    p.clearEvents(EventBit::kAction);
  }

  // One frame of its death; false once nothing is left.
  bool breakUp() {
    // Without a tail there is no death to play. This ends a dog killed before it stood up, and
    // also the tail itself, which never has a tail of its own.
    if (deathFrame == 0 && !tail) {
      self.BlockAtbReset_FireDog();
      return false;
    }
    if (++deathFrame == 1) {
      p.reqAnim = kWrecked;
      tail->param->reqAnim = kWreckedTail;
    }
    // Frames 1, 5 and 9 use the first set, frames 3, 7 and 11 the second.
    if (deathFrame % 2 == 1) explodeAt(deathFrame % 4 == 1 ? kFirstBlasts : kSecondBlasts);
    // With no hp left, the tail removes itself through its own breakUp.
    if (deathFrame == kDeathFrames - 1 && tail) tail->param->hp = 0;
    if (deathFrame < kDeathFrames) return true;
    self.BlockAtbReset_FireDog();
    dropItemAbove(p.pixelX() - 18, p.pixelY());
    return false;
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_FireDog() { return FireDog{*this}.frame(); }
