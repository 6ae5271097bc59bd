// Zuziz Irodaz: a bomb that sticks to a wall, burns its fuse and goes off in a cluster of blasts.

#include <utility>

#include "actors/player/weapons/weapon.h"

namespace {

using Pose = BombAnim::Pose;
using enum BombAnim::Pose;

// Counted from the end of the kStuck animation, not from the moment it hits the wall.
constexpr int kFuseFrames = 19;
constexpr int kExplosionFrames = 12;

struct Blast {
  int frame;  // of six; the cluster goes off twice
  int dx, dy;
  Pose pose;
};
// Four blasts each on frames 0, 1, 3 and 4, and none on 2 and 5. Both rounds together make 32,
// fewer if the pool runs out.
constexpr Blast kBlasts[] = {
    {0, 16, -12, kOuterBlast}, {0, 10, 5, kSideBlast},    {0, -10, 7, kSideBlast},
    {0, -11, -16, kSideBlast}, {1, 12, 11, kSideBlast},   {1, -12, 11, kSideBlast},
    {1, -6, -5, kSideBlast},   {1, -6, -22, kSideBlast},  {3, 8, -5, kCoreBlast},
    {3, 16, -12, kSideBlast},  {3, -10, -12, kSideBlast}, {3, -17, 4, kSideBlast},
    {4, 11, -4, kSideBlast},   {4, 4, -20, kSideBlast},   {4, -12, -13, kSideBlast},
    {4, -5, 3, kSideBlast}};

struct StickyBomb : WeaponShot {
  int32_t& fuse = p.work[Work::kBombFuse];
  int32_t& explosionFrame = p.work[3];
  int32_t& justStuck = p.work[4];
  // Bombs and their blasts share this task, and the pose tells them apart. It is read once as the
  // frame starts, so a pose changed during the frame does not switch the path.
  const bool isBlast = p.reqAnim >= kCoreBlast;

  uint16_t frame() {
    if (game.ShotDie()) return kRemove;
    if (isBlast) {
      // The first action point turns the blast to smoke. At the next one the exchange gives back
      // kSmoke, and the blast goes.
      if (p.takeActionPoint() && std::exchange(p.reqAnim, kSmoke) == kSmoke) return kRemove;
    } else if (step == 0) {
      launch();
    } else if (p.reqAnim == kExploding && explosionFrame == kExplosionFrames) {
      return finish();
    } else {
      act();
    }
    animateAndAttack();
    // A blast leaves without finish(), so that the hero's shot is given back once, by the bomb
    // itself.
    if (self.ScreenOutCheck(Edge::kAny)) return isBlast ? kRemove : finish();
    // Played after the edge check, so a bomb removed in the frame it sticks makes no sound.
    if (std::exchange(justStuck, 0)) self.playSound(Sound::kBombStick);
    return growOlder();
  }

  // Fired point-blank into a wall or under a ceiling, it sticks where it is.
  void launch() {
    animateAndAttack();
    step = 1;
    // A copy, since the terrain tests can shift the bomb. Its place is put back from here, while
    // the touch flags they set are kept.
    const GT_PARAM fired = p;
    self.WallHit();
    p.x = fired.x;
    if (!p.touchingWall()) {
      // Poses as a bomb moving up from where it is, so that LandHit looks for a ceiling.
      // Everything changed for this is restored below.
      p.vy = -1;
      p.oldY = p.y;
      self.LandHit();
      p.y = fired.y;
      p.oldY = fired.oldY;
      p.vy = 0;
    }
    if (p.touchingWall() || p.touchingCeiling()) stick();
  }

  void stick() {
    justStuck = 1;
    p.reqAnim = kStuck;
  }

  void act() {
    switch (p.reqAnim) {
      case kFlying:
        p.Move();
        self.WallHit();
        if (!p.touchingWall()) break;
        stick();
        p.x += p.forward(px(2));
        break;
      case kStuck:
        if (p.takeActionPoint()) p.reqAnim = kFuse;
        break;
      case kFuse:
        if (!waited(fuse, kFuseFrames)) break;
        p.reqAnim = kExploding;
        self.playSound(Sound::kBombBlast);
        break;
      case kExploding:
        explode();
        break;
    }
  }

  void explode() {
    for (const Blast& blast : kBlasts) {
      // explosionFrame runs from 0 to 11, so the table plays twice: frame 7 sets off the blasts of
      // frame 1 again.
      if (blast.frame != explosionFrame % 6) continue;
      self.PShotCreate(Kind::kStickyBomb, Chara::kStickyBomb, p.pixelX() + blast.dx,
                       p.pixelY() + blast.dy, 0, 0, Dir::kLeft, blast.pose, false);
    }
    if (!game.stageClearState) self.playSound(Sound::kBombBlast);
    // At kExplosionFrames, which is 12, frame() finishes the bomb before it gets here again.
    ++explosionFrame;
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_S_Sticky_Bomb() { return StickyBomb{*this}.frame(); }
