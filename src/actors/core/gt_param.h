#pragma once

#include <array>
#include <cstdint>

#include "actors/core/fix8.h"
#include "data/actor_names.h"
#include "data/actor_tables.h"
#include "data/weapons.h"

inline constexpr int kNoLink = -1;

/// Everything that moves, animates or can be hurt about one actor.
struct GT_PARAM {
  /// The state function's own words. By habit work[0] is its step, 0 on the first frame.
  std::array<int32_t, 8> work{};
  uint32_t stateBits = 0;  ///< StateBit
  int16_t chara = 0;
  int16_t reqAnim = 0;     ///< The animation wanted.
  int16_t curAnim = 0;     ///< The animation running; -1 restarts reqAnim.
  uint16_t eventBits = 0;  ///< EventBit
  int16_t frameTimer = 0;
  int8_t hp = 0;
  uint8_t hitWeapon = 0;  ///< The weapon that hit since the last step, or Weapon::kNone.
  int32_t spawnLink = 0;  ///< Map list * 256 + entry that spawned the actor, or kNoLink.
  int16_t scriptIndex = 0;
  int16_t hitSide = 0;
  int8_t poseTimer = 0;  ///< Frames left of the hero's shooting pose.
  fix8 x = 0, y = 0;     ///< The middle of the feet, in the world.
  fix8 oldX = 0, oldY = 0;
  fix8 vx = 0, vy = 0;
  int32_t rectOffX = 0, rectOffY = 0;
  int16_t imageSet = 0;
  int8_t dir = 0;       ///< Dir
  int16_t pattern = 0;  ///< -1 draws nothing.
  int8_t invTimer = 0;
  uint8_t invBits = 0;  ///< InvBit
  int32_t rectNo = 0;
  uint8_t hitThrough = 0;  ///< Can be hurt although invincible.
  uint8_t guard = 0;       ///< A shot that has bounced, or a target that deflects shots.
  int32_t inWater = 0;
  int8_t keep = 0;                  ///< Survives flips and doors.
  std::array<int32_t, 4> exWork{};  ///< exWork[3] is the map entry's parameter.
  fix8 drawOffY = 0;
  int32_t bossDeathCount = 0;

  void Initialize(int direction, int hitPoints, int link) {
    dir = direction;
    hp = hitPoints;
    spawnLink = link;
    hitWeapon = Weapon::kNone;
  }

  void Move() {
    if (chara == Chara::kPlayer && hp == 0) return;
    x += vx;
    y += vy;
  }

  void StopMove() { vx = vy = 0; }
  void SetRect() { rectNo = reqAnim == HeroAnim::kJump ? 3 : 1; }

  // Any of the given StateBits.
  bool has(int bits) const { return stateBits & bits; }
  void set(int bits) { stateBits |= bits; }
  void clear(int bits) { stateBits &= ~bits; }

  bool onGround() const { return has(StateBit::kOnGround); }
  bool onGroundOrPlatform() const { return has(StateBit::kOnGround | StateBit::kRiding); }
  bool touchingWall() const { return has(StateBit::kWall); }
  bool touchingCeiling() const { return has(StateBit::kCeiling); }

  bool animEnded() const { return eventBits & EventBit::kEnded; }
  bool atActionPoint() const { return eventBits & EventBit::kAction; }
  void clearEvents(int bits) { eventBits &= ~bits; }
  /// True once for each action point the animation reaches.
  bool takeActionPoint() {
    const bool reached = atActionPoint();
    clearEvents(EventBit::kAction);
    return reached;
  }
  /// Plays an animation from its start, even the one that is running.
  void restartAnim(int anim) {
    reqAnim = anim;
    curAnim = -1;
  }

  bool facingLeft() const { return dir & Dir::kLeft; }
  void turnRound() { dir ^= Dir::kLeft; }
  /// A speed or distance, pointed the way the actor faces.
  int forward(int amount) const { return facingLeft() ? -amount : amount; }

  bool wasHit() const { return hitWeapon != Weapon::kNone; }
  bool invincible() const { return invBits & InvBit::kInvincible; }

  int pixelX() const { return toPixels(x); }
  int pixelY() const { return toPixels(y); }
  HitSize hitSize() const {
    return rectNo >= 0 && rectNo < std::ssize(RectDataTbl) ? RectDataTbl[rectNo] : HitSize{};
  }
};
