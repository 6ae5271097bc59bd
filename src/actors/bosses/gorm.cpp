// Gorm's roles, and his first: he flies in, takes a bow from his craft, and weaves away towards the
// fortress. The castle scene keeps time by his turns.

#include "actors/bosses/gorm.h"

namespace {

constexpr fix8 kCentre = px(128);
constexpr fix8 kRightTurn = px(190);
constexpr fix8 kLeftTurn = px(62);
constexpr fix8 kLidShutY = px(128);
constexpr fix8 kLidOpenY = px(82);
constexpr fix8 kLidSpeed = px(3);
constexpr int kHoverFrames = 9;
constexpr int kBowFrames = 34;

// Counts of sceneStep: the castle rises after the first; the craft shrinks at the next four.
constexpr int kLastStepBeforeCastle = 2;
// The entry's place picks the picture: step 7 gives animation 6, step 10 gives 7, step 13 gives 8
// and step 14 gives 9.
constexpr int kShrinkSteps[] = {7, 10, 13, 14};
constexpr int kFirstShrunkAnim = 6;

struct Flight : GormActor {
  using Leg = GormLeg::Leg;
  using enum GormLeg::Leg;
  enum Bow { kLidRising, kLidSinking, kLidOpen };
  enum PilotPose { kSeated = 2, kGloating };
  int32_t& leg = p.work[Work::kGormLeg];
  int32_t& hoverTimer = p.work[3];
  // Shares its word with hoverTimer. The two belong to different legs, but the bow begins with
  // whatever the hover leaves there, and that must be kLidRising, which is 0.
  int32_t& bow = p.work[3];
  int32_t& bowTimer = p.work[4];
  ActorRef& pilot = self.child[0];
  ActorRef& lid = self.child[1];

  uint16_t frame() {
    if (leg == kFlyingIn) {
      flyIn();
    } else if (leg == kBowing) {
      takeBow();
    } else {
      sweep();
    }
    if (game.sceneStep <= kLastStepBeforeCastle) game.sceneFlag = 0;
    recede();
    return kStay;
  }

  void flyIn() {
    p.vx = px(7);
    // Once at the centre this test passes on each later frame too, so the position is held while
    // the hover timer runs.
    if (p.x + p.vx <= kCentre) return;
    p.x = kCentre;
    p.vx = 0;
    if (waited(hoverTimer, kHoverFrames)) leg = kBowing;
  }

  void posePilot(PilotPose pose) {
    if (pilot) pilot->param->reqAnim = pose;
  }

  void takeBow() {
    // With no lid to lift, the bow is left out and the sweeping starts at once.
    if (!lid) {
      leg = kSweepingRight;
      return;
    }
    // Cleared while the bow moves the lid by hand, and set again once it is shut.
    int32_t& lidFollows = lid->param->work[1];
    fix8& lidY = lid->param->y;
    lidFollows = 0;
    if (bow == kLidRising) {
      // From 128 the lid is at 83 after fifteen frames; the sixteenth would take it to 80, so it
      // is set to 82.
      if ((lidY -= kLidSpeed) > kLidOpenY) return;
      lidY = kLidOpenY;
      bow = kLidOpen;
      posePilot(kGloating);
    } else if (bow == kLidOpen) {
      if (!waited(bowTimer, kBowFrames)) return;
      bow = kLidSinking;
      posePilot(kSeated);
    } else if ((lidY += kLidSpeed) > kLidShutY - px(1)) {
      lidY = kLidShutY;
      lidFollows = 1;
      leg = kSweepingRight;
    }
  }

  void sweep() {
    p.vx = leg == kSweepingRight ? px(12) : px(-12);
    const fix8 next = p.x + p.vx;
    // Leaving the centre, crossing it either way and turning at the right each count one; the left
    // turn counts nothing. Starting from 0, the first departure makes 1, the right turn 2, the
    // crossing leftwards 3 and the crossing back 4, so a full round adds three.
    if (p.x == kCentre || (p.x > kCentre ? next <= kCentre : next >= kCentre)) ++game.sceneStep;
    if (next > kRightTurn) {
      turnAt(kRightTurn, kSweepingLeft);
      ++game.sceneStep;
    } else if (next < kLeftTurn) {
      turnAt(kLeftTurn, kSweepingRight);
    }
  }

  void turnAt(fix8 x, Leg next) {
    p.x = x;
    // The position is already set to the turning point, so Move in recede must add nothing this
    // frame.
    p.vx = 0;
    leg = next;
  }

  // After the last shrinking it stops just short of the centre, so every frame counts a crossing.
  void recede() {
    for (int i = 0; i < std::ssize(kShrinkSteps); ++i) {
      if (game.sceneStep == kShrinkSteps[i]) p.reqAnim = kFirstShrunkAnim + i;
    }
    if (game.sceneStep == kShrinkSteps[0]) {
      game.gtManager.Delete(pilot);
      game.gtManager.Delete(lid);
    }
    if (game.sceneStep > kShrinkSteps[3]) return;
    p.Move();
    self.ActionSub();
  }
};

}  // namespace

GENERAL_TASK* GormActor::makeGorm(int chara, Role newRole, int anim, int x, int y) const {
  GENERAL_TASK* task = game.EnemyCreate(kNoLink, chara, x, y, Dir::kRight);
  if (task) {
    // The role is what GTS_E_Gorm reads to choose a frame function, so it is written straight
    // after creation. It lands in the new task's work through a temporary view.
    GormActor{* task}.role = newRole;
    task->param->reqAnim = anim;
  }
  return task;
}

uint16_t gormOverCastle(GENERAL_TASK& task) { return Flight{task}.frame(); }

uint16_t GENERAL_TASK::GTS_E_Gorm() {
  switch (GormActor{*this}.role) {
    case GormActor::kOverCastle:
      return gormOverCastle(*this);
    case GormActor::kMachine:
      return gormMachine(*this);
    case GormActor::kArriving:
      return gormArriving(*this);
    case GormActor::kPhantom:
      return gormPhantom(*this);
    // Takes kBeaten and any value not listed above.
    default:
      return gormBeaten(*this);
  }
}
