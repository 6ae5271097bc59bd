// Actors that the hero can stand on: platforms that carry him, and blocks that make chips solid.
#include "actors/core/chip_probe.h"
#include "actors/player/hero.h"

namespace {

constexpr int kFootDepth = 4;
constexpr int kTopThickness = 8;
constexpr fix8 kLooseSlack = px(4);

_AEERect edges(int left, int top, int right, int bottom) {
  return {static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
          static_cast<int16_t>(bottom)};
}

bool feetCross(const GT_PARAM& rider, int left, int top, int width) {
  const int riderWidth = rider.hitSize().w;
  const int riderLeft = toPixels(rider.x - px(riderWidth) / 2);
  return APPLET::CollisionCheck(edges(riderLeft, toPixels(rider.oldY) + kFootDepth,
                                      riderLeft + riderWidth, rider.pixelY() + kFootDepth),
                                edges(left, top, left + width, top + kTopThickness));
}

bool fallsFastEnough(const GT_PARAM& rider, const GT_PARAM& platform, int mode) {
  if (mode == GENERAL_TASK::kRideAnySpeed) return true;
  return rider.vy >= platform.vy - (mode == GENERAL_TASK::kRideLoose ? kLooseSlack : 0);
}

// The chip that a block-shaped actor covers, `level` chips above its lowest one. Null off the map.
uint8_t* coveredChip(GENERAL_TASK& task, int level) {
  APPLET& game = *task.applet;
  const GT_PARAM& p = *task.param;
  return findChip(game, blockAt(game, p.x), toChips(p.x),
                  screenRow(game, toChips(p.y)) - 1 - level);
}

int coveredAttribute(GENERAL_TASK& task, int level) {
  const uint8_t* chip = coveredChip(task, level);
  return chip ? *chip : int{Chip::kEmpty};
}

void setCoveredChips(GENERAL_TASK& task, int count, Chip::Attribute attribute) {
  for (int level = 0; level < count; ++level) {
    if (uint8_t* chip = coveredChip(task, level)) *chip = attribute;
  }
}

// The chips become empty, whatever they were before.
void releaseChips(GENERAL_TASK& task, int count, int32_t& claimed) {
  if (claimed) setCoveredChips(task, count, Chip::kEmpty);
  claimed = 0;
}

}  // namespace

int GENERAL_TASK::RideOnCheck(fix8 left, fix8 top, int width, int mode) {
  APPLET& game = *applet;
  GENERAL_TASK* player = game.playerTask;
  if (!player || game.playerFrozen) return 0;
  GT_PARAM& rider = *player->param;
  const bool climbing =
      player->inState<&GENERAL_TASK::GTS_P_Ladder>() || rider.has(StateBit::kOnLadder);
  if (climbing || (heroDying() && rider.hp <= 0)) return 0;

  int32_t& carrying = param->work[hero::kCarryingWord];
  const auto letGo = [&] {
    if (carrying == 1) {
      carrying = 0;
      --hero::rideMark(rider);
    }
    return 0;
  };

  if ((rider.onGround() && rider.y < top) || rider.vy < 0) return letGo();
  if (carrying == 1 && game.held(Action::kUp) && rider.poseTimer < 1 &&
      hero::grabLadderAbove(*player)) {
    return letGo();
  }
  if (!fallsFastEnough(rider, *param, mode) ||
      !feetCross(rider, toPixels(left), toPixels(top), width)) {
    return letGo();
  }

  if (player->inState<&GENERAL_TASK::GTS_P_Jump>()) playSound(Sound::kLand);
  if (top + px(1) < hero::platformTop(rider)) {
    hero::platformTop(rider) = top + px(1);
    game.ridePlatform = this;
  }
  carrying = 1;
  hero::rideMark(rider) = hero::kRiding;
  return 1;
}

// Two chips. What was there goes to work[1] (upper) and work[3] (lower).
void GENERAL_TASK::BlockAtbSet() {
  auto& work = param->work;
  if (!work[4]) {
    work[1] = coveredAttribute(*this, 1);
    work[3] = coveredAttribute(*this, 0);
    work[4] = 1;
  }
  setCoveredChips(*this, 2, Chip::kSolid);
}

void GENERAL_TASK::BlockAtbReset() { releaseChips(*this, 2, param->work[4]); }

// Four chips. What was in the lowest two goes to work[6] (upper) and work[7] (lower).
void GENERAL_TASK::BlockAtbSet_FireDog() {
  auto& work = param->work;
  if (!work[5]) {
    work[6] = coveredAttribute(*this, 1);
    work[7] = coveredAttribute(*this, 0);
    work[5] = 1;
  }
  setCoveredChips(*this, 4, Chip::kSolid);
}

void GENERAL_TASK::BlockAtbReset_FireDog() { releaseChips(*this, 4, param->work[5]); }

// One chip. What was there goes to work[1].
void GENERAL_TASK::BlockAtbSet_DB() {
  auto& work = param->work;
  if (!work[4]) {
    work[1] = coveredAttribute(*this, 0);
    work[4] = 1;
  }
  setCoveredChips(*this, 1, Chip::kSolid);
}

void GENERAL_TASK::BlockAtbReset_DB() { releaseChips(*this, 1, param->work[4]); }
