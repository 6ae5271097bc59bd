// The anglerfish blocks the way and spits shrimps. Only its lure can be hurt.

#include "actors/enemies/enemy.h"

namespace {

constexpr int kMostShrimps = 2;
constexpr int kSpitFrames = 10;
constexpr fix8 kDeflectRange = px(128);

// The timer value of the first volley; a wrecked body counts up to it before anything explodes.
constexpr int kFirstBurst = 10;
constexpr int kBurstInterval = 3;
constexpr PixelOffset kBurst0[] = {{-30, 0}, {-10, -16}, {7, -16}, {30, -28}, {-10, -47}};
constexpr PixelOffset kBurst1[] = {{-40, 0}, {5, -20}, {-16, -40}, {30, -40}};
constexpr PixelOffset kBurst2[] = {{-10, 0}, {20, 0}, {35, -16}, {20, -32}, {-30, -32}};
constexpr PixelOffset kBurst3[] = {{-10, 0}, {20, 0}, {20, -32}, {-30, -16}};
constexpr PixelOffset kBurst4[] = {{-32, 0}, {0, 0}, {32, 0}, {-16, -16}, {0, -46}};
constexpr std::span<const PixelOffset> kBursts[] = {kBurst0, kBurst1, kBurst2, kBurst3, kBurst4};
// Works out as 10 + 4 * 3 = 22, the timer value of the fifth and last volley.
constexpr int kLastBurst = kFirstBurst + (std::ssize(kBursts) - 1) * kBurstInterval;

struct Body : Enemy {
  using Enemy::Enemy;

  enum Pose { kAlive, kWrecked };
  int32_t& burstTimer = p.work[1];
  int32_t& started = p.work[3];

  bool outside() override { return burstTimer > kLastBurst; }
  void leave() override { self.dropItem(); }

  void act() {
    if (p.reqAnim == kWrecked) burst();
    if (outside()) return;
    animateAndAttack();
    if (heroDistance() < kDeflectRange) game.gtManager.BeingRequest(&self);
  }

  // The timer is read before it is raised, so volleys go off at 10, 13, 16, 19 and 22. The last
  // one leaves it at 23, past kLastBurst, and the body is removed in that same frame; a count that
  // reached 25 would index past the end of kBursts.
  void burst() {
    const int since = burstTimer++ - kFirstBurst;
    if (since >= 0 && since % kBurstInterval == 0) explodeAt(kBursts[since / kBurstInterval]);
  }
};

struct Lure : Enemy {
  using Enemy::Enemy;

  int32_t& started = p.work[0];
  int32_t& spitTimer = p.work[3];
  ActorRef& body = self.child[0];

  void start() override {
    body = makePart(Chara::kAnglerBody, Body::kAlive);
    if (!body) return;
    body->drawPri = 0;
    body->param->guard = 1;
  }
  void die() override {
    // Only the pose changes here. The lure itself goes in this frame, and the body stays behind to
    // do the exploding.
    if (body) body->param->reqAnim = Body::kWrecked;
  }
  void leave() override {
    // The body has to be taken along, because its own outside() pays no heed to the edges of the
    // screen.
    removeActor(body);
    Enemy::leave();
  }

  void act() {
    // The count is tested first, so spitTimer stands still while two shrimps are out.
    if (game.shrimpCount < kMostShrimps && waited(spitTimer, kSpitFrames)) spit();
    self.Common03();
  }

  void spit() {
    GENERAL_TASK* shrimp = makePart(Chara::kShrimp, 0, -16, -10);
    if (!shrimp) return;
    int32_t& fromAngler = shrimp->param->work[2];
    fromAngler = 1;
    // Counted only once the shrimp exists, or a failed one would use up a place.
    ++game.shrimpCount;
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Angler() { return enemyFrame(Lure{*this}); }
uint16_t GENERAL_TASK::GTS_E_Angler_Muteki() { return enemyFrame(Body{*this}); }
