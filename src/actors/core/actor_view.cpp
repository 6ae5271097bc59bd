#include "actors/core/actor_view.h"

#include <algorithm>

#include "actors/player/hero.h"

namespace {

// Landing does not spend an enemy's speed, and a few enemies outlive a fall out of the stage. These
// bounds lie far beyond anything that can be seen; they only keep the numbers from overflowing.
constexpr fix8 kFastestFall = px(256);
constexpr fix8 kAbyss = px(16384);

}  // namespace

void ActorView::fall(fix8 gravity) const {
  p.vy = p.y < kAbyss ? std::min(p.vy + gravity, kFastestFall) : 0;
}

void ActorView::dropRider() const {
  int32_t& carrying = p.work[hero::kCarryingWord];
  if (carrying != 1) return;
  carrying = 0;
  --hero::rideMark(hero());
}

GENERAL_TASK* ActorView::makeEnemy(int chara, int dx, int dy, int dir) const {
  return game.EnemyCreate(kNoLink, chara, p.pixelX() + dx, p.pixelY() + dy, dir);
}

GENERAL_TASK* ActorView::makePart(int chara, int anim, int dx, int dy, int dir) const {
  GENERAL_TASK* part = makeEnemy(chara, dx, dy, dir);
  if (part) {
    part->param->reqAnim = anim;
    part->parent = &self;
  }
  return part;
}

GENERAL_TASK* ActorView::makeShot(int chara, int dx, int dy) const {
  return game.EnemyShotCreate(chara, p.pixelX() + dx, p.pixelY() + dy, p.dir);
}

GENERAL_TASK* ActorView::makeShot(int chara, int dx, int dy, fix8 vx, fix8 vy) const {
  GENERAL_TASK* shot = makeShot(chara, dx, dy);
  if (shot) {
    shot->param->vx = p.forward(vx);
    shot->param->vy = vy;
  }
  return shot;
}
