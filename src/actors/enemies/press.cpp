// The press slams down when the hero comes near and is hauled slowly back up into its housing.

#include "actors/enemies/enemy.h"

namespace {

constexpr fix8 kTriggerRange = px(48);
constexpr int kRestFrames = 13;

enum Pose { kHead, kShaft };

// The shaft and the housing go when this word of theirs is set.
int32_t& dismissed(const GENERAL_TASK& piece) { return piece.param->work[1]; }

// Ends a piece only by its own word, which Press::gone() sets. Until then the piece keeps
// animating, even while the head is falling or rising.
uint16_t stayUntilDismissed(GENERAL_TASK& piece) {
  piece.ActionSub();
  return dismissed(piece) ? kRemove : kStay;
}

struct Press : Enemy {
  using Enemy::Enemy;

  enum Step { kHanging, kFalling, kResting, kRising };
  int32_t& started = p.work[0];
  // In the head, work[1] holds the step, while in the shaft and the housings the same word means
  // dismissal. dismissed() must not be asked of the head: every step but kHanging would read as
  // set.
  int32_t& step = p.work[1];
  int32_t& restTimer = p.work[3];
  int32_t& hangY = p.work[4];
  ActorRef& shaft = self.child[0];
  ActorRef& housing = self.child[1];

  void start() override {
    if (game.stageNo == Stage::kSteel) {
      makeHousing(Kind::kPressBlock1, Chara::kPressBlock1, ImageSet::kPressBlock1);
    } else if (game.stageNo == Stage::kFortress2) {
      makeHousing(Kind::kPressBlock2, Chara::kPressBlock2, ImageSet::kPressBlock2);
    }
    // The housing above was placed from the height before this shift of one pixel. hangY takes the
    // height after it and is the level at which rise() stops.
    hangY = p.y += px(1);
    shaft = makePart(Chara::kPress, kShaft);
  }

  void makeHousing(int kind, int chara, int imageSet) {
    housing = game.ObjCreate(kind, chara, imageSet, p.pixelX(), p.pixelY() - 17, 0);
  }

  bool outside() override { return self.ScreenOutCheck(Edge::kSides); }
  void gone() override {
    if (shaft) dismissed(*shaft) = 1;
    // Stages other than the two named in start() get no housing, so this reference can be empty.
    if (housing) dismissed(*housing) = 1;
  }

  void act() {
    switch (step) {
      case kHanging:
        if (heroDistance() < kTriggerRange) step = kFalling;
        break;
      case kFalling:
        slam();
        break;
      case kResting:
        if (waited(restTimer, kRestFrames)) step = kRising;
        break;
      case kRising:
        rise();
        break;
    }
    moveThroughTerrain();
    self.Common03();
  }

  void slam() {
    fallUnlessGrounded(px(4));
    if (!p.onGround()) return;
    step = kResting;
    self.playSound(Sound::kThud);
  }

  void rise() {
    p.vy = px(-2);
    // The next position is tested before the move, so the head cannot overshoot. From two pixels
    // below hangY it moves exactly onto it, and one frame later the test fails and it hangs again;
    // from one pixel below it is set to hangY at once.
    if (p.y + p.vy >= hangY) return;
    p.y = hangY;
    p.vy = 0;
    step = kHanging;
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Press() {
  if (param->reqAnim == kHead) return enemyFrame(Press{*this});
  if (parent) param->y = parent->param->y;
  return stayUntilDismissed(*this);
}

uint16_t GENERAL_TASK::GTS_O_Press_Block1() { return stayUntilDismissed(*this); }
uint16_t GENERAL_TASK::GTS_O_Press_Block2() { return stayUntilDismissed(*this); }
