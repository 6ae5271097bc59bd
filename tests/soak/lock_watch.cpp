/*
 * Counts, frame by frame, how long the game has stayed in one scene and, during play, how long
 * each condition in a table has held without a break. A condition that fails for a single frame
 * starts again from 0, and a count over its limit throws with the complaint from the table. The
 * counters live in LockWatch between calls, so check() has to see each frame once and in order.
 */
#include "soak/lock_watch.h"

#include <stdexcept>

#include "applet/core/applet.h"

namespace soak {
namespace {

constexpr int kLongestScreen = 6000;  // frames; the ending is the longest
constexpr int kLongestPassingState = 1500;
constexpr int kMargin = 64;  // pixels

struct PassingState {
  const char* complaint;
  bool (*holds)(APPLET&);
};

bool worldIsHeld(APPLET& game) {
  return game.udScrollFlag != Flip::kNone || game.middleScroll || game.refillOn ||
         game.bossIntroOn || game.doorMoving() || game.doorState != 0 || game.stageClearState;
}

bool heroIsHeld(APPLET& game) {
  using Hero = GENERAL_TASK;
  // The task pointer comes first so that a missing hero ends the test before his state is asked
  // for.
  return !game.playerTask || game.doorHold || game.playerFrozen || game.blackFrame ||
         game.heroDying() || game.heroIn(state<&Hero::GTS_P_Apper>) ||
         game.heroIn(state<&Hero::GTS_P_Scroll>) || game.heroIn(state<&Hero::GTS_P_Warp>) ||
         game.heroIn(state<&Hero::GTS_P_Warp_Test>) || game.heroIn(state<&Hero::GTS_P_WarpEnd>) ||
         game.hero().hp <= 0;
}

// Measured from the corner of the view, with kMargin to spare: x = -64 still counts as in view,
// -65 does not.
bool heroIsOutOfView(APPLET& game) {
  const int x = game.hero().pixelX() - game.viewLeft();
  const int y = game.hero().pixelY() - game.viewTop();
  return x < -kMargin || x > kBlockWidth + kMargin || y < -kMargin || y > kBlockHeight + kMargin;
}

bool fightHasNoBoss(APPLET& game) {
  return game.bossFightOn && game.boss().hp <= 0 && !game.returnPadOn;
}

bool pauseIsOff(APPLET& game) {
  return game.slstFunc != scene<&APPLET::SLST_Menu> && !game.bossFightOn;
}

constexpr PassingState kPassingStates[] = {
    {"the world stands still", worldIsHeld},
    {"the hero takes no keys", heroIsHeld},
    {"the hero is out of view", heroIsOutOfView},
    {"the fight has no boss and no end", fightHasNoBoss},
    {"the game cannot be paused", pauseIsOff},
};

}  // namespace

void LockWatch::check(APPLET& game) {
  // Row i of the table owns counter i, so a new row needs a larger array in the header.
  static_assert(std::size(kPassingStates) == std::tuple_size_v<decltype(framesInState_)>);
  framesInScene_ = game.ctrlFunc == scene_ ? framesInScene_ + 1 : 0;
  scene_ = game.ctrlFunc;
  // A new start clears the counts. Other scenes outside play merely suspend them, so they go on
  // afterwards from where they stood.
  if (scene_ == scene<&APPLET::StartReadyCtrl>) framesInState_ = {};
  if (scene_ != scene<&APPLET::GameMainCtrl>) {
    if (framesInScene_ > kLongestScreen) throw std::runtime_error("the screen cannot be left");
    return;
  }
  for (size_t i = 0; i < framesInState_.size(); ++i) {
    framesInState_[i] = kPassingStates[i].holds(game) ? framesInState_[i] + 1 : 0;
    if (framesInState_[i] > kLongestPassingState) {
      throw std::runtime_error(kPassingStates[i].complaint);
    }
  }
}

}  // namespace soak
