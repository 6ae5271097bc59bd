#include "soak/explorer.h"

#include <algorithm>

#include "applet/core/applet.h"
#include "soak/shortcuts.h"

namespace soak {
namespace {

constexpr int kPlaceSize = 32;  // pixels
constexpr int kPatience = 120;  // frames

bool isSafe(APPLET& game) {
  const GT_PARAM& hero = game.hero();
  return hero.hp > 0 && !game.heroDying() &&
         (hero.onGroundOrPlatform() || hero.has(StateBit::kOnLadder));
}

// The turrets and the last boss can be hurt by one weapon each.
void arm(APPLET& game) {
  if (!game.bossFightOn || game.playerShotCount > 0 || game.timeStopOn || game.flameCharging)
    return;
  if (game.stageNo == Stage::kFortress4) game.curWeapon = Weapon::kBomb;
  if (game.stageNo == Stage::kFortress6) game.curWeapon = Weapon::kBubble;
}

}  // namespace

void Explorer::step(APPLET& game, Monkey& monkey) {
  ++framesWithoutProgress_;
  if (game.stageClearState) return;  // It waits for music, which a snapshot does not hold.
  if (monkey.oneIn(30)) refresh(game);
  arm(game);

  const int rematches = static_cast<int>(std::ranges::count(game.warpBossBeaten, true));
  const Place place =
      game.bossFightOn
          ? Place{game.boss().chara, game.boss().hp, rematches, game.bossRushRound + 1}
          : Place{game.hero().pixelX() / kPlaceSize, game.hero().pixelY() / kPlaceSize, rematches};
  if (isSafe(game) && seen_.insert(place).second) {
    trail_.push_back(game);
    framesWithoutProgress_ = 0;
    return;
  }

  const bool fighting = game.bossFightOn || game.bossIntroOn || game.doorState != 0;
  const bool idle = !fighting && framesWithoutProgress_ % kPatience == 0;
  if (trail_.empty() || !(idle || (game.heroDying() && monkey.oneIn(4)))) return;
  // The longer nothing is gained, the further back the cause may lie.
  const int reach = std::min<int>(2 + framesWithoutProgress_ / kPatience, std::ssize(trail_));
  static_cast<GameState&>(game) = trail_[trail_.size() - 1 - monkey.below(reach)];
}

}  // namespace soak
