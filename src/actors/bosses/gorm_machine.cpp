// Gorm's war machine in the relay room. Beaten once, it sheds its armour and fights on; beaten
// twice, it blows up and he escapes in the cockpit.

#include <array>

#include "actors/bosses/gorm.h"

namespace {

// Body, base, lid and debris share one role and one frame function, and the pose decides how each
// behaves. A base pose must directly follow its body's pose, since takeForm adds one.
enum Pose {
  kCockpit,
  kCockpitLid,
  kArmoured = 10,
  kArmouredBase,
  kShedding,
  kSheddingBase,
  kBare,
  kBareBase,
  kDebris,
  kWreckedBase,
};

constexpr fix8 kPatrolSpeed = px(3);
constexpr int kFramesPerShot = 14;
constexpr int kWreckFrames = 50;
constexpr int kEscapeOrder = 50;
constexpr fix8 kFloorY = px(428);

// How high the plate that flies off in each frame of the change sat; 0 for none.
constexpr std::array<int, 16> kDebrisHeights = {44, 0,  76, 0,  60, 0,  76, 0,
                                                60, 44, 0,  76, 0,  44, 0,  76};

struct Machine : GormActor {
  // Used in turn as the shot clock, the index into kDebrisHeights and the clock of the escape, so
  // it has to be reset when one use gives way to the next.
  int32_t& timer = p.work[3];
  int32_t& secondForm = p.work[4];
  int32_t& homeX = p.work[5];
  int32_t& headingRight = p.work[6];
  ActorRef& base = self.child[0];
  ActorRef& lid = self.child[1];

  uint16_t frame() {
    // The pieces pass through here on their first frame as well; the pose test keeps them from
    // making bases of their own.
    if (self.firstFrame(started) && p.reqAnim == kArmoured) {
      homeX = p.x;
      base = makePiece(kArmouredBase, 0, 0);
      if (base) base->param->guard = 1;
    }
    if (self.FreezeEnemy()) return kStay;
    switch (p.reqAnim) {
      case kArmoured:
      case kBare:
        fight();
        break;
      case kShedding:
        shed();
        break;
      case kCockpit:
        return escape();
      case kDebris:
        p.vx = px(-22);
        p.Move();
        self.ActionSub();
        return self.removeIfOutside();
      case kCockpitLid:
      case kWreckedBase:
        self.ActionSub();
        break;
      default:
        self.Common03();
        break;
    }
    return kStay;
  }

  // The piece gets the kMachine role, so it comes back to this struct's frame function with its
  // own pose.
  GENERAL_TASK* makePiece(Pose pose, int dx, int dy) const {
    return makeGorm(Chara::kGormMachine, kMachine, pose, p.pixelX() + dx, p.pixelY() + dy);
  }

  // The base's animation is always the one after the body's.
  void takeForm(Pose pose) {
    p.reqAnim = pose;
    p.chara = Chara::kGormMachine2;
    if (!base) return;
    base->param->reqAnim = pose + 1;
    base->param->chara = Chara::kGormMachine2;
  }

  void fight() {
    if (game.bossIntroOn) {
      // It only idles.
    } else if (p.hp >= 1) {
      flashIfHit();
      patrol();
      fire();
    } else if (secondForm) {
      // Returns early because blowUp has already turned this actor into the cockpit and animated
      // it for this frame.
      return blowUp();
    } else {
      secondForm = 1;
      // The shot clock can stand as high as 255, and shed is about to use it as an index into a
      // table of sixteen.
      timer = headingRight = p.vx = 0;
      p.guard = 1;
      takeForm(kShedding);
    }
    p.Move();
    self.Common03();
    // The base has no movement of its own in the fight; it is put under the body after the body
    // has moved.
    if (base) base->param->x = p.x;
  }

  void patrol() {
    const fix8 next = p.x + (headingRight ? kPatrolSpeed : -kPatrolSpeed);
    // The bounds are uneven. Heading left from home, the machine reaches -57 after nineteen steps;
    // the next would be -60, past -58, so it is set to -64 and steps right from there. On the
    // right it turns at +32.
    if (headingRight ? next > homeX + px(32) : next < homeX - px(58)) {
      p.x = homeX + (headingRight ? px(32) : px(-64));
      headingRight = !headingRight;
    }
    p.vx = headingRight ? kPatrolSpeed : -kPatrolSpeed;
  }

  void fire() {
    // Shots fall due at counts 13, 27 and so on up to 251. The clock wraps at 256, which is not a
    // multiple of 14, so the gap from 251 to the next 13 is 18 frames instead of 14.
    const bool due = timer % kFramesPerShot == kFramesPerShot - 1;
    timer = (timer + 1) % 256;
    if (!due) return;
    const auto [dx, dy] = secondForm ? PixelOffset{-11, -2} : PixelOffset{-10, -5};
    if (GENERAL_TASK* shot = game.EnemyShotCreate(Chara::kGormMachineShot, p.pixelX() + dx,
                                                  p.pixelY() + dy, Dir::kLeft)) {
      // The same word as MachineShot::bounces, which its start reads to choose pose and speed.
      int32_t& bounces = shot->param->work[1];
      bounces = secondForm;
    }
  }

  void shed() {
    if (const int height = kDebrisHeights[timer]) makePiece(kDebris, -32, -height);
    p.hp += 2;
    if (p.hp < kFullLife) {
      self.playSound(Sound::kRefill);
    } else {
      p.hp = kFullLife;
      game.media.StopRequest(Sound::kRefill);
      hero().guard = 0;
    }
    // The wait is tied to the size of the table because timer also indexes it; a longer table
    // makes a longer change.
    if (waited(timer, std::ssize(kDebrisHeights) - 1)) {
      p.guard = 0;
      takeForm(kBare);
    }
    self.Common03();
  }

  // The body itself becomes the cockpit. The base is placed first, while p.x is still the
  // machine's, and stays behind as the wreck; the lid is made last, so that it appears at the
  // cockpit's shifted position.
  void blowUp() {
    game.media.AllBgmStop();
    if (base) {
      base->param->x = p.x;
      base->param->reqAnim = kWreckedBase;
    }
    p.vx = 0;
    p.x -= px(17);
    p.y -= px(88);
    p.reqAnim = kCockpit;
    self.drawPri = 0;
    timer = 0;
    game.gtManager.BossKnockDown();
    game.warpBossBeaten.fill(false);
    lid = makePiece(kCockpitLid, 0, 0);
    if (lid) lid->drawPri = DrawPri::kObject;
    self.ActionSub();
  }

  uint16_t escape() {
    if (timer >= kWreckFrames) {
      // The floor has given way: the hero is taken out of sight until the stage ends.
      if (game.playerTask) game.playerTask->OrderMomentMove(kEscapeOrder);
      hero().y += px(480);
      return kRemove;
    }
    // Explosions sweep along the floor, four abreast, in two rows.
    const int column = timer % 4;
    // At timer 6 the column is 2 and the row the lower one: x runs 128, 144, 160, 176 and y from
    // 476 to 479.
    const int y = (timer % 8 < 4 ? 448 : 468) + 4 * column;
    for (int i = 0; i < 4; ++i) self.Common01Ex(64 * column + 16 * i, y + i);
    // Nothing else in escape advances timer, so the end of the escape hangs on this call.
    shudder(timer, kWreckFrames);
    p.vy = px(-3);
    p.Move();
    self.ActionSub();
    if (lid) lid->param->y = p.y;
    return kStay;
  }
};

// The first form's shot dips and swoops up; the second form's bounces along the floor.
struct MachineShot : BossShot {
  using BossShot::BossShot;

  static constexpr fix8 kBounce = px(-22);
  int32_t& bounces = p.work[1];

  bool calledOff() override { return false; }

  void start() override {
    p.reqAnim = bounces;
    p.vx = towardsHero(bounces ? px(6) : px(15));
    p.vy = bounces ? px(2) : px(14);
  }

  void act() override {
    if (!bounces) {
      // The downward speed of 14 loses 3 before each move, giving 11, 8, 5, 2 and then -1, so the
      // shot starts to climb on its fifth move.
      p.vy -= px(3);
    } else if (p.y + p.vy <= kFloorY) {
      fall(px(4));
    } else {
      // Set below the floor by the height of one bounce step, because fly still moves it this
      // frame: 428 + 22 - 22 puts it exactly on the floor.
      p.y = kFloorY - kBounce;
      p.vy = kBounce;
    }
    fly();
  }
};

}  // namespace

uint16_t gormMachine(GENERAL_TASK& task) { return Machine{task}.frame(); }
uint16_t GENERAL_TASK::GTS_S_Gorm_Machine_Tama() { return shotFrame(MachineShot{*this}); }
