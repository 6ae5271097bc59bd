// A stepping stone of the dragon's chase: solid until the dragon sweeps it away.

#include "actors/enemies/enemy.h"

namespace {

struct DragonBlock : Enemy {
  using Enemy::Enemy;

  int32_t& started = p.work[0];
  int32_t& knocked = p.work[2];

  void start() override { self.BlockAtbSet_DB(); }
  // The sides and the top do not count, so a block flung up and away lasts until it falls out
  // below.
  bool outside() override { return self.ScreenOutCheck(Edge::kBottom); }

  void act() {
    if (game.dragonFight && !knocked && (game.bossFightOn || dragonIsNear())) {
      knocked = 1;
      p.vx = px(9);
      p.vy = px(-4);
      // Done once, in the frame of the blow, so that the chips stop being solid as the block
      // starts to move.
      self.BlockAtbReset_DB();
    }
    if (knocked) {
      dropRider();
      fall(px(4));
    }
    p.Move();
    self.Common03();
  }

  bool dragonIsNear() const {
    // The boss may not be there yet, so it has to be tested before its position is read.
    if (!game.bossTask) return false;
    const GT_PARAM& dragon = *game.bossTask->param;
    // The reach is lopsided: up to 40 px left of the dragon but only 24 px right, and no higher
    // than 72 px above it.
    return p.x > dragon.x - px(40) && p.x < dragon.x + px(24) && p.y > dragon.y - px(72);
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Doragon_Block() { return enemyFrame(DragonBlock{*this}); }
