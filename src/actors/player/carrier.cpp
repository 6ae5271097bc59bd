// An unseen companion, stepped after every platform has moved, takes the hero along with the one
// he stands on.
#include <algorithm>
#include <optional>

#include "actors/core/shared_words.h"
#include "actors/player/hero.h"
#include "applet/core/applet.h"

namespace {

constexpr int kShieldDrop = 12;

// Pixels above the hero's feet at which a shot starts, for the shots that ride along.
std::optional<int> muzzleHeight(int chara) {
  // clang-format off
  switch (chara) {
    case Chara::kVoltShot:
    case Chara::kBoomerang:
    case Chara::kChargedFlame:
    case Chara::kItem3:         return 10;
    case Chara::kStickyBomb:    return 8;
    case Chara::kTornadoVolley:
    case Chara::kItem2:         return 7;
    case Chara::kRollingBubble: return 6;
    case Chara::kAimedBlade:    return 5;
    case Chara::kItem1:         return 4;
    case Chara::kOrbitShield:   return -kShieldDrop;
    default:                    return std::nullopt;
  }
  // clang-format on
}

// Shots fired in this frame started from where he was before the platform moved him.
void bringShotsAlong(APPLET& game, const GT_PARAM& rider) {
  if (!game.lastShot[0]) return;
  GT_PARAM& newest = *game.lastShot[0]->param;
  if (newest.chara == Chara::kOrbitShield && newest.work[Work::kStep] != ShieldStep::kDeflected) {
    newest.x = rider.x;
    newest.y = rider.y + px(kShieldDrop);
  }

  const std::optional<int> height = muzzleHeight(newest.chara);
  const int age = newest.work[Work::kShotAge];
  if (!height || age != 1) return;
  const fix8 y = rider.y - px(*height);

  const auto isTornado = [](const ActorRef& shot) {
    return shot && shot->param->chara == Chara::kTornadoVolley;
  };
  if (newest.chara != Chara::kTornadoVolley) {
    newest.y = y;
  } else if (std::ranges::all_of(game.lastShot, isTornado)) {
    for (GENERAL_TASK* shot : game.lastShot) shot->param->y = y;
  }
}

void drop(GENERAL_TASK& player) {
  GT_PARAM& p = *player.param;
  p.clear(StateBit::kRiding);
  const bool offHisFeet = p.reqAnim >= HeroAnim::kJump && p.reqAnim <= HeroAnim::kHurt;
  if (offHisFeet || player.heroDying()) return;

  player.TikeiCheck();
  player.LandCheck();
  if (!p.onGround() && !player.heroDying()) {
    hero::fall(player);
    p.pattern = HeroPattern::kAir;
  }
}

// No further than ceiling and floor allow: with his head or feet in one, the next wall test would
// eject him sideways through the rock. Only his height is kept from the test; what it does to the
// game stays, as after any move of his own: a landing it finds from a jump sounds, the ladder top
// that he may drop through after jumping off it is used up, open air under him lets the next deep
// water splash, and the map queries' queryCol and queryRow are left at the last cell it probed.
void setOnto(GENERAL_TASK& player, fix8 y) {
  GT_PARAM& p = *player.param;
  if (y != p.y) {
    const GT_PARAM before = p;
    p.oldY = p.y;
    p.vy = y - p.y;
    p.y = y;
    player.LandHit();
    y = p.y;
    p = before;
  }
  p.y = y;
}

void carry(GENERAL_TASK& player, const GT_PARAM& platform) {
  APPLET& game = *player.applet;
  GT_PARAM& p = *player.param;
  p.vy = 0;
  setOnto(player, hero::platformTop(p));
  p.set(StateBit::kRiding);
  // Wind blows him off anything but a sled that goes its way.
  if (game.windPush != Wind::kNone && !(game.bossFightOn && hero::sledBeforeWind(game))) return;

  const fix8 ownSpeed = p.vx;
  p.vx = platform.vx;
  p.vy = platform.vy;
  p.oldX = p.x;
  p.oldY = p.y;
  p.Move();
  player.TikeiCheck();
  player.LandCheck();
  bringShotsAlong(game, p);

  if (!(game.stageNo == Stage::kFortress1 && game.keepInView)) game.MapScrollMove_W();
  p.vy = 0;
  p.vx = ownSpeed;
}

}  // namespace

uint16_t GENERAL_TASK::GTS_P_Exception() {
  GENERAL_TASK* player = applet->playerTask;
  if (!player || player->inState<&GENERAL_TASK::GTS_P_Clear>()) return kStay;

  const int mark = hero::rideMark(*player->param);
  if (mark < 0) {
    drop(*player);
  } else if (!applet->ridePlatform) {
    player->param->clear(StateBit::kRiding);  // It vanished without letting go.
  } else if (mark > 0) {
    carry(*player, *applet->ridePlatform->param);
  }
  return kStay;
}
