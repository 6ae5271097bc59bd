// The runner crosses the screen from the right in long hops, straight through walls.

#include "actors/enemies/enemy.h"

namespace {

struct Runner : Enemy {
  using Enemy::Enemy;

  enum Pose { kInAir, kRunning };
  int32_t& started = p.work[0];

  void gone() override { --game.genCount38; }
  void leave() override {
    // The generator that spawned it is found through spawnLink, and its state is set back to zero.
    // A runner with no linked entry changes nothing.
    if (MAP_EX_ENTRY* generator = linkedEntry(game.exList, p.spawnLink)) generator->state = 0;
  }

  void act() {
    p.vx = px(-9);
    fallUnlessGrounded(px(5));
    if (p.reqAnim == kInAir) {
      if (p.onGround()) p.reqAnim = kRunning;
    } else {
      // Running off an edge also counts as being in the air. The action point is still tested in
      // that frame, so it can leap from the edge.
      if (!p.onGround()) p.reqAnim = kInAir;
      if (p.takeActionPoint()) {
        p.vy = px(-18);
        p.reqAnim = kInAir;
      }
    }
    p.Move();
    self.LandHit();
    self.Common03();
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Runner() { return enemyFrame(Runner{*this}); }
