// The bird flies over with an egg. Where the egg lands, eight chicks scatter and turn on the hero.

#include <array>

#include "actors/enemies/enemy.h"

namespace {

constexpr int kEntryDelay = 14;
constexpr int kFramesToNextBird = 35;
constexpr fix8 kDropRange = px(56);
constexpr fix8 kChickSpeed = px(7);

// Each offset gives a chick both its heading and, through its y, the height at which it turns.
constexpr std::array<PixelOffset, 8> kScatter = {
    {{-22, -56}, {-51, -23}, {-5, -43}, {10, -22}, {12, -64}, {40, -38}, {54, -19}, {13, 12}}};

enum EggPose { kWholeEgg, kLeftShell, kRightShell };

struct Chick : Enemy {
  using Enemy::Enemy;

  int32_t& started = p.work[0];
  // Has to be set before the first frame, since start() looks up the offset with it; hatch() does
  // so as it makes the chick.
  int32_t& index = p.work[1];
  int32_t& turned = p.work[2];
  int32_t& turnY = p.work[3];

  // genLimit37 holds the number of living chicks, which hatch() counts up.
  void gone() override { --game.genLimit37; }

  void start() override {
    // For index 0 the offset is (-22, -56), so the chick heads up and to the left and turns 56 px
    // above its starting height.
    const auto [dx, dy] = kScatter[index];
    headAlong(ATan(px(dy), px(dx)), kChickSpeed);
    turnY = p.y + px(dy);
    p.dir = p.vx < 0 ? Dir::kLeft : Dir::kRight;
  }

  void act() {
    // Turns in the frame whose step would carry it past turnY, whether it rises or sinks. Only the
    // last offset, (13, 12), points down.
    if (!turned && (p.vy < 0 ? p.y + p.vy < turnY : p.y + p.vy > turnY)) {
      self.aimAtHero(kChickSpeed, px(-8));
      self.faceHero();
      turned = 1;
    }
    p.Move();
    self.Common03();
  }
};

struct Shell : Enemy {
  using Enemy::Enemy;

  int32_t& started = p.work[4];
  // Read when the view is built, before enemyFrame() sets started, so it is true in the first
  // frame only. It must stay declared after started.
  const bool justMade = !started;

  void start() override {
    p.vx = p.reqAnim == kLeftShell ? px(-5) : px(5);
    p.vy = px(-18);
  }

  void act() {
    // The first step is made at the full starting speed, without gravity.
    if (!justMade) fall(px(6));
    p.Move();
    // Only the animation is run, with no requests to the collision manager, so the shell halves
    // neither hurt nor get hit.
    self.ActionSub();
  }
};

struct Egg : Enemy {
  using Enemy::Enemy;

  int32_t& released = p.work[0];
  // Set by Bird::gone() and acted on in GTS_E_Bird_Tamago().
  int32_t& orphaned = p.work[1];
  int32_t& justReleased = p.work[3];
  int32_t& started = p.work[4];
  // Needs no work word: outside() reads it later in the same frame and the egg is removed.
  bool hatched = false;

  // While it is carried the egg may be off the screen, as it is when the bird comes in.
  bool outside() override { return hatched || (released && Enemy::outside()); }

  void act() {
    if (released) {
      drop();
    } else if (self.parent) {
      placeOn(*self.parent);
    }
    if (!hatched) self.Common03();
  }

  bool touchesTerrain() const { return p.onGround() || p.touchingWall() || p.touchingCeiling(); }

  void drop() {
    // A carried egg is placed and not moved through terrain, so in the frame of its release the
    // contact flags are tested only after the first move. Later frames test them before moving.
    if (!justReleased && touchesTerrain()) return hatch();
    fall(px(7));
    moveThroughTerrain();
    if (justReleased && touchesTerrain()) hatch();
    justReleased = 0;
  }

  void hatch() {
    hatched = true;
    for (const int half : {kLeftShell, kRightShell}) makePart(Chara::kBirdEgg, half, 0, 4);
    // Starts from nothing and counts only chicks that were really made, so that their gone() calls
    // bring it back to zero.
    game.genLimit37 = 0;
    for (int i = 0; i < std::ssize(kScatter); ++i) {
      if (GENERAL_TASK* chick = makeEnemy(Chara::kBirdMini, 0, 4)) {
        Chick{* chick}.index = i;
        ++game.genLimit37;
      }
    }
  }
};

struct Bird : Enemy {
  using Enemy::Enemy;

  int32_t& entryTimer = p.work[0];
  int32_t& started = p.work[1];
  int32_t& eggDropped = p.work[2];
  ActorRef& egg = self.child[3];
  // The left edge of the view in the map's coordinates, from which the entry point and the drop
  // window are measured.
  const fix8 viewLeft = -game.scrollX;

  void start() override {
    p.x = viewLeft + (p.facingLeft() ? px(264) : px(-16));
    egg = makePart(Chara::kBirdEgg, kWholeEgg, 0, 0, p.dir);
  }
  void die() override {
    self.Common01(0, -10);
    self.dropItem();
  }
  bool outside() override { return self.ScreenOutCheck(Edge::kSides); }
  // Only a bird that flies off resets its generator's state; one that is shot down passes through
  // die() and gone() alone.
  void leave() override {
    if (MAP_EX_ENTRY* generator = linkedEntry(game.exList, p.spawnLink)) generator->state = 0;
  }
  void gone() override {
    game.genDelay = kFramesToNextBird;
    --game.genCount37;
    if (egg) Egg{* egg}.orphaned = 1;
  }

  void act() {
    const bool wellInView = p.x > viewLeft + px(16) && p.x < viewLeft + px(240);
    if (!eggDropped && egg && wellInView && heroDistance() < kDropRange) {
      Egg dropped{*egg};
      // The flags are written through to the egg's own work words. eggDropped keeps the bird from
      // letting go twice.
      dropped.released = dropped.justReleased = eggDropped = 1;
      dropped.p.vy = px(-7);
    }
    p.vx = p.forward(px(11));
    p.Move();
    self.Common03();
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Bird() {
  Bird bird{*this};
  // Until the delay is over enemyFrame() is not entered, so the bird has no egg and cannot be hit.
  // Once started, the timer is left alone.
  const bool waiting = !bird.started && !waited(bird.entryTimer, kEntryDelay);
  setHidden(waiting);
  return waiting ? kStay : enemyFrame(bird);
}

uint16_t GENERAL_TASK::GTS_E_Bird_Tamago() {
  if (param->reqAnim != kWholeEgg) return enemyFrame(Shell{*this});
  Egg egg{*this};
  // An egg shot down goes the usual way first. One that has lost its bird goes without a pick-up,
  // and without an explosion while time is stopped.
  if (param->hp < 1 || !egg.orphaned) return enemyFrame(egg);
  if (!FreezeEnemy2()) Common01(0, 0);
  return kRemove;
}

uint16_t GENERAL_TASK::GTS_E_Bird_Mini() { return enemyFrame(Chick{*this}); }
