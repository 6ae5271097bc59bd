// A star of the star field: it brightens twice, and streams across one screen for ever.

#include "actors/core/actor_view.h"

namespace {

constexpr int kBrightenings = 2;
constexpr int kWrapWidth = 248;

struct Star : ActorView {
  int32_t& started = p.work[0];
  int32_t& timer = p.work[1];
  int32_t& brightened = p.work[2];
  int32_t& screenLeft = p.work[3];

  uint16_t frame() {
    if (self.firstFrame(started)) {
      game.viewOrder();
      screenLeft = game.queryCol * kBlockWidth;
    }
    if (self.FreezeEnemy2()) return kStay;
    if (game.starsOff) return kRemove;
    if (brightened < kBrightenings && waited(timer, 3)) {
      ++brightened;
      ++p.reqAnim;
    }
    p.x += p.vx;
    if (p.pixelX() > screenLeft + kWrapWidth) p.x = px(screenLeft);
    self.ActionSub();
    return kStay;
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_O_Star() { return Star{*this}.frame(); }
