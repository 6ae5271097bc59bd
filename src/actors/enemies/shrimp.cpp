// The shrimp darts at the hero, sinks a while, and darts again.

#include "actors/enemies/enemy.h"

namespace {

constexpr int kDartFrames = 6;
constexpr int kShortSink = 6;
constexpr int kLongSink = 10;
constexpr int kShortSinksInARow = 3;

struct Shrimp : Enemy {
  using Enemy::Enemy;

  enum Pose { kDarting, kSinking };
  // Shared by both poses, so each must leave it at zero for the other. dart() also takes zero as
  // the sign to aim, once for each dart.
  int32_t& timer = p.work[0];
  int32_t& extraSink = p.work[1];
  int32_t& fromAngler = p.work[2];
  int32_t& started = p.work[4];
  int32_t& sinks = p.work[5];
  int32_t& sinkFrames = p.work[6];

  void start() override { sinkFrames = kShortSink; }
  void gone() override {
    if (fromAngler) --game.shrimpCount;
  }

  void act() {
    p.reqAnim == kDarting ? dart() : sink();
    p.Move();
    self.Common03();
  }

  void dart() {
    if (timer == 0) {
      self.faceHero();
      self.aimAtHero(px(9), px(-8));
    }
    // The sixth call stops the shrimp before act() moves it, so a dart has five moving frames.
    if (++timer < kDartFrames) return;
    timer = 0;
    p.reqAnim = kSinking;
    p.StopMove();
    extraSink = self.randomBelow(8);
  }

  void sink() {
    p.vy = px(4);
    if (++timer < sinkFrames + extraSink) return;
    // The first four sinks are short, because start() sets the first and the count must exceed
    // three. The fifth is long, and from then on three short ones lie between two long ones.
    // extraSink lengthens either kind.
    if (++sinks > kShortSinksInARow) {
      sinks = 0;
      sinkFrames = kLongSink;
    } else {
      sinkFrames = kShortSink;
    }
    timer = 0;
    p.vy = 0;
    p.reqAnim = kDarting;
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Shrimp() { return enemyFrame(Shrimp{*this}); }
