// The mole bores up or down through the screen: fast in the ground, slowly while it breaks out.
// It is two actors: a digger that feels for the ground, and the body that the hero sees and shoots.

#include "actors/core/shared_words.h"
#include "actors/enemies/enemy.h"

namespace {

constexpr fix8 kFeelerLength = px(24);

enum Pose { kDiggerUp, kDiggerDown, kBodyUp, kBodyDown };

struct Digger : Enemy {
  using Enemy::Enemy;

  enum Phase { kBoring, kBreakingOut };  // and clear of the ground after that
  int32_t& started = p.work[0];
  int32_t& slot = p.work[Work::kMoleSlot];
  int32_t& phase = p.work[5];
  int32_t& delay = placement();
  ActorRef& body = self.child[0];
  const int down = p.reqAnim == kDiggerDown ? 1 : -1;
  bool dug = false;

  void start() override {
    body = makePart(Chara::kMole, down > 0 ? kBodyDown : kBodyUp, 0, 0, p.dir);
  }
  void hurt() override {}
  bool outside() override {
    return game.timeStopOn ? self.ScreenOutCheck(Edge::kSides) : dug && Enemy::outside();
  }
  void leave() override { removeActor(body); }
  void gone() override {
    if (slot >= 0 && slot < std::ssize(game.swarmSlot)) game.swarmSlot[slot] = 0;
  }

  void act() {
    if (delay >= 0) {
      --delay;
      return;
    }
    if (feelsGround()) {
      p.vy = down * (phase == kBoring ? px(10) : px(2));
    } else {
      p.vy = down * (++phase == kBreakingOut ? px(2) : px(4));
    }
    p.Move();
    self.ActionSub();
    if (body) ActorView{*body}.placeOn(self);
    dug = true;
  }

  bool feelsGround() {
    const fix8 y = p.y;
    if (phase == kBoring) p.y += down * kFeelerLength;
    if (phase == kBreakingOut) p.y -= down * kFeelerLength;
    p.vy = down;
    self.LandHit();
    p.y = y;
    return p.onGround() || p.touchingCeiling();
  }
};

struct Body : Enemy {
  using Enemy::Enemy;

  int32_t& started = p.work[0];

  void hurt() override {}
  void act() { self.Common03(); }
  bool outside() override { return !self.parent; }
  void die() override {
    if (self.parent) Digger{*self.parent}.gone();
    removeActor(self.parent);
    Enemy::die();
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Mole() {
  return param->reqAnim >= kBodyUp ? enemyFrame(Body{*this}) : enemyFrame(Digger{*this});
}
