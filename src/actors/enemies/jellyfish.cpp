// The jellyfish sinks to the hero's height, then bobs towards him in surges.

#include <cstdlib>

#include "actors/enemies/enemy.h"

namespace {

constexpr fix8 kSpeed = px(3);
constexpr int kAngleStep = 96;

struct Jellyfish : Enemy {
  using Enemy::Enemy;

  int32_t& drifting = p.work[0];
  int32_t& started = p.work[1];  // Shares the word: an angle of 0 becomes 1, which nobody sees.
  int32_t& bobAngle = p.work[1];
  int32_t& centreY = p.work[2];
  int32_t& surgeAngle = p.work[3];

  bool outside() override { return self.ScreenOutCheck(Edge::kSides | Edge::kBottom); }
  void leave() override {}
  void gone() override { --game.genCount6; }

  void act() {
    drifting ? drift() : sink();
    p.Move();
    self.Common03();
  }

  void sink() {
    p.vy = kSpeed;
    if (p.y + p.vy <= hero().y) return;
    centreY = p.y;
    p.vy = 0;
    drifting = 1;
    bobAngle = kHalfTurn;
    surgeAngle = kQuarterTurn;
    self.faceHero();
  }

  void drift() {
    p.vx = p.forward(kSpeed) * std::abs(Cos(surgeAngle)) >> 12;
    p.y = centreY + 2 * Sin(bobAngle);
    bobAngle = (bobAngle + kAngleStep) % kFullTurn;
    surgeAngle = (surgeAngle + kAngleStep) % kFullTurn;
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Jellyfish() { return enemyFrame(Jellyfish{*this}); }
