// The rhythm block appears, bears the hero for a moment, and vanishes again. Its placement sets how
// long it first stays away, so that a row of them forms a pattern.

#include "actors/enemies/enemy.h"

namespace {

constexpr int kShownFrames = 30;
constexpr int kHiddenFrames = 20;

struct RhythmBlock : Enemy {
  using Enemy::Enemy;

  enum Pose { kShown, kVanishing };
  int32_t& inCycle = p.work[0];
  int32_t& hiddenTimer = p.work[1];
  int32_t& shownTimer = p.work[2];

  uint16_t frame() {
    if (!inCycle) beginCycle();
    if (hiddenTimer >= 1) {
      self.setHidden(true);
      if (!self.FreezeEnemy2()) --hiddenTimer;
    } else {
      self.RideOnCheck(p.x - px(9), p.y - px(17), 18, GENERAL_TASK::kRideStrict);
      if (!self.FreezeEnemy2()) show();
    }
    return leaveIfOutside();
  }

  void beginCycle() {
    inCycle = 1;
    hiddenTimer = placement();
    shownTimer = kShownFrames;
    p.reqAnim = kShown;
    dropRider();
  }

  void show() {
    if (shownTimer == kShownFrames) {
      game.media.StopRequest(Sound::kBlockAppear);
      self.playSound(Sound::kBlockAppear);
    }
    if (--shownTimer < 1) {
      inCycle = 0;
      placement() = kHiddenFrames;
      p.reqAnim = kVanishing;
    }
    moveThroughTerrain();
    self.Common03();
    self.setHidden(false);
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Banissyukyubu() { return RhythmBlock{*this}.frame(); }
