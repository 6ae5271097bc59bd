/*
 * Carries out the longer steps that enemies call from their own act() or at the end of their
 * frame. They keep no state here: timers and counts come in by reference from the caller's work
 * words, and the results go into the actor's position, speed and direction.
 */
#include "actors/enemies/enemy.h"

namespace {

constexpr int kNestRestFrames = 20;

}  // namespace

uint16_t Enemy::leaveIfOutside(int edges) const {
  if (!self.ScreenOutCheck(edges)) return kStay;
  self.releaseSpawnEntry();
  return kRemove;
}

void Enemy::turnAtEdges(fix8 step, int alsoGround) const {
  if (p.touchingWall()) {
    p.dir = p.has(StateBit::kWallLeft) ? Dir::kRight : Dir::kLeft;
  } else {
    const int reach = p.hitSize().w / 2;
    const int toeX = p.pixelX() + p.forward(reach);
    const int block = game.GetCeilingBlockNo(toeX, p.pixelY());
    if (block == kNoBlock) return;

    const int column = toeX / kChipSize;
    const int row = (p.pixelY() + game.scrollY) >> 4;
    // Looks at the chip under the leading foot, half the hit width ahead.
    const int ground = game.attributeAt(block, row * kBlockColumns + column % kBlockColumns);
    if (ground == Chip::kSolid || ground == alsoGround) return;

    p.x = p.facingLeft() ? chips(column + 1) + px(reach) : chips(column) - px(reach);
    p.turnRound();
  }
  // The part of the step that was cut short is walked back.
  p.x = 2 * p.x - p.oldX - step;
}

void Enemy::closeInOnHero(fix8 range, fix8 speed) const {
  self.faceHero();
  if (heroDistance() < range) {
    self.aimAtHero(speed, px(-4));
  } else {
    p.vx = p.forward(speed);
    p.vy = 0;
  }
}

void Enemy::tendNest(int32_t& timer, int32_t& young, int most, int anim, int dy) const {
  // A full nest keeps its timer at 20, so a lost young one is replaced only after a whole rest. A
  // failed hatching also waits again.
  if (young < most && timer >= 1) {
    --timer;
    return;
  }
  timer = kNestRestFrames;
  if (young >= most) return;
  if (GENERAL_TASK* hatched = makeEnemy(p.chara, 0, dy)) {
    hatched->param->reqAnim = anim;
    ++young;
  }
}

void Enemy::explodeAt(std::span<const PixelOffset> offsets) const {
  for (const auto [dx, dy] : offsets) self.Common01(dx, dy);
  self.playSound(Sound::kEnemyHit);
}

void Enemy::dropItemAbove(int x, int y) const {
  game.ItemCreate2(self.GetDropItemNo(), x, y - p.hitSize().h / 2);
}

fix8 Enemy::rowTop(int x, int y) const {
  // Leaves its answer in queryRow, so it has to come before the next line.
  game.GetBlockPos(x + 1, y);
  return px(game.rowTopY(game.queryRow));
}
