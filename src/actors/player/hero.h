#pragma once

#include "actors/core/general_task.h"

// What the hero's states share with each other, and with the terrain and collision code.
namespace hero {

inline constexpr fix8 kGravity = px(6);
inline constexpr fix8 kWaterGravity = px(2);

// ---- His work words -----------------------------------------------------------------------------

/// Counts down through his death; he bursts into orbs at kBurstTime.
inline int32_t& deathTimer(GT_PARAM& p) { return p.work[0]; }
inline constexpr int kBurstTime = 38;

/// Rungs climbed since his picture was last mirrored.
inline int32_t& climbSteps(GT_PARAM& p) { return p.work[2]; }

/// His vy before a screen flip.
inline int32_t& speedBeforeFlip(GT_PARAM& p) { return p.work[4]; }

/// Where the highest platform under him in this frame puts his feet.
inline int32_t& platformTop(GT_PARAM& p) { return p.work[5]; }

/// kRiding when a platform holds him in this frame, below 0 when one has let him go.
inline int32_t& rideMark(GT_PARAM& p) { return p.work[6]; }
inline constexpr int kRiding = 999;

/// Frames since he vanished from a teleporter. In BOSS RUSH the next warp takes him at
/// kRushWarpFrames.
inline int32_t& framesAway(GT_PARAM& p) { return p.work[7]; }
inline constexpr int kRushWarpFrames = 10;

/// A platform's own work word: 1 while it carries him.
inline constexpr int kCarryingWord = 5;

inline void forgetPlatforms(GT_PARAM& p) {
  platformTop(p) = INT32_MAX;
  rideMark(p) = 0;
}

// ---- Changes of state ---------------------------------------------------------------------------

inline void stand(GENERAL_TASK& player) {
  player.changeState(state<&GENERAL_TASK::GTS_P_Stand>, HeroAnim::kStand);
}

inline void run(GENERAL_TASK& player) {
  player.changeState(state<&GENERAL_TASK::GTS_P_Move>, HeroAnim::kRun);
}

inline void fall(GENERAL_TASK& player) {
  player.changeState(state<&GENERAL_TASK::GTS_P_Jump>, HeroAnim::kJump);
}

// ---- movement.cpp -------------------------------------------------------------------------------

/// A door, a boss's entrance or a scroll has taken the controls from him.
bool isHeld(const APPLET& game);
void faceHeldDirection(const APPLET& game, GT_PARAM& p);
/// Walls, floors, then water, ice and conveyors.
void meetTerrain(GENERAL_TASK& player);
/// The sled, if it is his newest shot and points the way the wind blows.
GENERAL_TASK* sledBeforeWind(const APPLET& game);
void pushByBossWind(APPLET& game, GT_PARAM& p);
/// The pattern he shows with `weapon`, while firing it and afterwards.
int firingPattern(const GT_PARAM& p, int weapon);
int plainPattern(const GT_PARAM& p, int weapon);

// ---- ladder.cpp ---------------------------------------------------------------------------------

bool grabLadderAbove(GENERAL_TASK& player);
void mirrorEverySecondRung(GT_PARAM& p);

// ---- firing.cpp ---------------------------------------------------------------------------------

bool autoFireOn(const APPLET& game);

// ---- damage.cpp ---------------------------------------------------------------------------------

/// The music stops, the menus lock and any charge is lost.
void announceDeath(APPLET& game);

}  // namespace hero
