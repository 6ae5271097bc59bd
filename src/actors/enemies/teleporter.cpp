// A teleporter of the relay room takes the hero when he stands in its middle.

#include "actors/core/actor_view.h"
#include "actors/core/shared_words.h"

namespace {

struct Teleporter : ActorView {
  int32_t& started = p.work[0];
  int32_t& pad = p.work[Work::kTeleporterPad];

  uint16_t frame() {
    if (self.firstFrame(started)) p.keep = 1;
    // The order matters: heroOnPad() also makes sure that there is a player task, which
    // mayTakeHero() uses without a test.
    if (heroOnPad() && mayTakeHero()) takeHero();
    self.ActionSub();
    return kStay;
  }

  bool heroOnPad() const {
    const fix8 dx = hero().x - p.x;
    // The hero must be strictly between 6 and 14 pixels right of the origin and exactly 32 below
    // it, so one passing at another height is not taken. takeHero() sets him at 10, the middle.
    return game.playerTask && dx > px(6) && dx < px(14) && hero().y == p.y + px(32);
  }

  bool mayTakeHero() const {
    if (game.gameMode != Mode::kBossRush) {
      return !game.playerTask->inState<&GENERAL_TASK::GTS_P_Warp>();
    }
    return !game.rushWarpTaken && !game.playerTask->inState<&GENERAL_TASK::GTS_P_Warp_Test>();
  }

  void takeHero() {
    if (game.gameMode == Mode::kBossRush) game.rushWarpTaken = true;
    game.warpRequest = true;
    game.warpPad = pad;
    hero().x = p.x + px(10);
    hero().vx = 0;
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_O_Wapu_Tenmetu() { return Teleporter{*this}.frame(); }
