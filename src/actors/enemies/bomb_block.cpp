// The barrier is solid until a sticky bomb's blast breaks it.

#include "actors/enemies/enemy.h"

namespace {

struct BombBlock : Enemy {
  using Enemy::Enemy;

  int32_t& started = p.work[0];
  int32_t& coveredAttribute = p.work[1];  // Kept by BlockAtbSet.

  uint16_t frame() {
    if (!started) {
      started = 1;
      self.BlockAtbSet();
    }
    if (p.hp < 1) return shatter();
    self.ActionSub();
    game.gtManager.BeingRequest(&self);
    return coveredAttribute == Chip::kEmpty ? leaveIfOutside() : kStay;
  }

  uint16_t shatter() {
    self.BlockAtbReset();
    self.Common01(0, -8);
    // The switchyard's barriers pay for the bombs that its turrets need.
    const int drop =
        game.stageNo == Stage::kFortress4 ? int{ItemType::kLargeWeapon} : self.GetDropItemNo();
    game.ItemCreate2(drop, p.pixelX(), p.pixelY() - p.hitSize().h / 2);
    return kRemove;
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Bom_Block() { return BombBlock{*this}.frame(); }
