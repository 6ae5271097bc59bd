// How the eight stage bosses enter their rooms, and the gates that slide the view by one screen.
#pragma once

#include <array>
#include <cstdint>

#include "data/actor_names.h"
#include "data/stages.h"

// The floor of a boss's room, in pixels below the top of the view.
inline constexpr int kArenaFloorY = 192;

// The order number of the room of Gorm's machine, behind the last teleporter.
inline constexpr int kGormRoomOrder = 30;

// When a dropping boss is given its animation 1.
enum class BossDrop { kUnchanged, kOnLanding, kThroughout };

struct BossEntrance {
  int chara;
  int x, y;  // where it appears
  int landingY;
  BossDrop drop;
  int poseAnim;
  int fightAnim;
};

// By stage.
inline constexpr std::array<BossEntrance, kBossStageCount> kStageBosses = {{
    {Chara::kMarineBoss, 4550, 1060, 1152, BossDrop::kUnchanged, 1, 0},
    {Chara::kSkyBoss, 5066, 580, 672, BossDrop::kOnLanding, 2, 1},
    {Chara::kSwiftBoss, 2246, 3700, 3776, BossDrop::kOnLanding, 2, 1},
    {Chara::kLavaBoss, 5062, 1060, 1152, BossDrop::kOnLanding, 2, 4},
    {Chara::kFernBoss, 4038, 1060, 1152, BossDrop::kThroughout, 2, 1},
    {Chara::kSteelBoss, 5062, 580, 672, BossDrop::kThroughout, 2, 3},
    {Chara::kPrismBoss, 3278, 1780, 1824, BossDrop::kThroughout, 2, 3},
    {Chara::kBlastBoss, 1478, -3260, -3168, BossDrop::kThroughout, 2, 3},
}};

// The stage whose boss waits behind each pad of the teleporter room.
inline constexpr std::array<int, kBossStageCount> kRematchStages = {
    Stage::kLava,  Stage::kSky,   Stage::kFern,  Stage::kMarine,
    Stage::kSwift, Stage::kBlast, Stage::kSteel, Stage::kPrism};

// A screen in which the view does not follow the hero.
struct ScrollGate {
  int stage;
  int order;
  int column;
  bool slidesRight;  // walking out to the right slides the view to the next screen
  bool barsLeft;     // there is no way back
};

inline constexpr std::array<ScrollGate, 6> kScrollGates = {{
    {Stage::kMarine, 14, 10, true, false},
    {Stage::kMarine, 15, 11, false, true},
    {Stage::kFern, 6, 4, true, false},
    {Stage::kFern, 7, 5, true, true},
    {Stage::kFern, 8, 6, true, true},
    {Stage::kFern, 9, 7, false, true},
}};
