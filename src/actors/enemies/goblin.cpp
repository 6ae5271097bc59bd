// The goblin wall appears as the hero nears. Horns slide in and out of its top, and imps creep out
// of its ears.

#include "actors/enemies/enemy.h"

namespace {

// Keeps the wall hidden and idle until the hero comes near, then lets it appear, grow two horns
// and release imps while he stays close. The horns cycle by themselves, measured from the wall's
// position, and go when the wall goes. Imps are independent once out; goblinImpCount is shared by
// all walls and limits how many are about.
constexpr fix8 kWakeRange = px(104);
constexpr fix8 kImpRange = px(53);
constexpr int kMostImps = 3;
constexpr int kImpFrames = 13;
constexpr int kHornLength = 16;

struct Imp : Enemy {
  using Enemy::Enemy;

  enum Step { kCreepingOut, kRising, kChasing };
  int32_t& goesLeft = p.work[0];
  int32_t& timer = p.work[1];
  int32_t& step = p.work[2];
  int32_t& started = p.work[4];

  void start() override { p.vx = goesLeft ? px(-1) : px(1); }
  void gone() override { --game.goblinImpCount; }

  void act() {
    if (step == kChasing) {
      // The last step, which has no timer: from here on it follows the hero.
      closeInOnHero(px(32), px(1));
    } else if (waited(timer, step == kCreepingOut ? 16 : 5)) {
      p.vx = 0;
      // The first wait ends in a quick rise, the second stops the rise and starts the chase.
      p.vy = ++step == kRising ? px(-13) : 0;
    }
    p.Move();
    self.Common03();
  }
};

struct Horn : Enemy {
  using Enemy::Enemy;

  enum Step { kRising, kUp, kSinking, kDown };
  int32_t& step = p.work[0];
  int32_t& timer = p.work[1];
  int32_t& started = p.work[2];

  bool outside() override { return !self.parent; }

  void act() {
    if (!self.parent) return;
    const fix8 top = self.parent->param->y;
    const fix8 bottom = top + px(kHornLength);
    switch (step) {
      case kRising:
        p.vy = px(-1);
        // From 16 pixels down, 16 frames of 1 pixel reach the top exactly and the 17th stops
        // there. Sinking takes 4 frames of 4 pixels and stops on the 5th.
        if (p.y + p.vy < top) stopAt(top, kUp);
        break;
      case kUp:
        if (waited(timer, 15)) step = kSinking;
        break;
      case kSinking:
        p.vy = px(4);
        if (p.y + p.vy > bottom) stopAt(bottom, kDown);
        break;
      case kDown:
        if (waited(timer, 20)) step = kRising;
        break;
    }
    p.Move();
    self.Common03();
  }

  void stopAt(fix8 y, Step next) {
    p.y = y;
    p.vy = 0;
    step = next;
  }
};

struct Wall : Enemy {
  using Enemy::Enemy;

  enum Pose { kAppearing, kStanding };
  int32_t& impTimer = p.work[0];
  int32_t& nextImpLeft = p.work[1];
  int32_t& started = p.work[3];
  int32_t& awake = p.work[4];

  void start() override { p.guard = 1; }
  bool outside() override { return false; }

  bool holdsStill() override {
    // Latched: once awake, the wall stays so even if the hero walks away.
    if (heroDistance() < kWakeRange) awake = 1;
    self.setHidden(!awake);
    // While it appears, the usual reasons to hold still are ignored, so the appearance runs
    // through to the horns.
    return !awake || (p.reqAnim == kStanding && Enemy::holdsStill());
  }

  void act() {
    if (p.reqAnim == kAppearing && p.animEnded()) growHorns();
    // waited comes last so that the timer runs only while all the other conditions hold; otherwise
    // it keeps its count.
    if (p.reqAnim == kStanding && heroDistance() < kImpRange && game.goblinImpCount < kMostImps &&
        waited(impTimer, kImpFrames)) {
      letImpOut();
    }
    self.Common03();
  }

  void growHorns() {
    p.reqAnim = kStanding;
    for (const int side : {0, 1}) {
      if (GENERAL_TASK* horn = makePart(Chara::kGoblinHorn, side, 0, kHornLength)) {
        horn->param->guard = 1;
        horn->drawPri = 0;
      }
    }
  }

  void letImpOut() {
    if (GENERAL_TASK* imp = makeEnemy(Chara::kGoblinMini, nextImpLeft ? -34 : 34, -26)) {
      // Must be set before the imp's first frame, as its start picks the direction from it.
      Imp{* imp}.goesLeft = nextImpLeft;
      imp->drawPri = DrawPri::kObject;
      ++game.goblinImpCount;
    }
    // Changes ears even if no imp could be made.
    nextImpLeft = !nextImpLeft;
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Goblin() { return enemyFrame(Wall{*this}); }
uint16_t GENERAL_TASK::GTS_E_Goblin_Tuno() { return enemyFrame(Horn{*this}); }
uint16_t GENERAL_TASK::GTS_E_Goblin_Mini() { return enemyFrame(Imp{*this}); }
