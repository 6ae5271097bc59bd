// The snail patrols its ledge. The first hit knocks its shell off and doubles its pace.

#include "actors/core/shared_words.h"
#include "actors/enemies/enemy.h"

namespace {

struct Snail : Enemy {
  using Enemy::Enemy;

  using enum SnailAnim::Pose;
  int32_t& thrownInWater = p.work[1];
  int32_t& shellLost = p.work[7];
  int32_t& started = p.exWork[1];

  // The first hit costs only the shell and does not reach Enemy::hurt(); later ones do. A shell in
  // flight ignores hits.
  void hurt() override {
    if (p.reqAnim == kFlyingShell) return;
    if (shellLost) Enemy::hurt();
    shellLost = 1;
  }

  void act() {
    if (p.reqAnim == kFlyingShell) {
      fall(thrownInWater ? px(2) : px(4));
      p.Move();
    } else {
      crawl();
    }
    self.Common03();
  }

  void crawl() {
    // Taken before the shell is thrown, so the faster pace begins one frame after the pose
    // changes. The copy also gives turnAtEdges() the intended speed, whatever the terrain did to
    // vx.
    const fix8 step = p.forward(p.reqAnim == kWithShell ? px(3) : px(6));
    if (p.reqAnim == kWithShell && shellLost) throwShell();
    p.vx = step;
    fall(px(6));
    moveThroughTerrain();
    self.WaterCheck();
    turnAtEdges(step, Chip::kSolidUnderWater);
  }

  void throwShell() {
    p.reqAnim = kBare;
    GENERAL_TASK* task = makeEnemy(Chara::kSnail, 0, -16, p.dir);
    // The pose has already changed, so the snail goes bare even when no task could be made for the
    // shell.
    if (!task) return;
    Snail shell{*task};
    shell.p.reqAnim = kFlyingShell;
    shell.p.vx = p.forward(px(-6));
    shell.p.vy = px(-20);
    shell.thrownInWater = p.inWater;
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Snail() { return enemyFrame(Snail{*this}); }
