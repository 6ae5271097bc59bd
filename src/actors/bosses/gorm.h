#pragma once

#include "actors/bosses/boss.h"

/// Gorm is one kind of actor in five roles, each with a frame function of its own.
struct GormActor : BossActor {
  using BossActor::BossActor;

  using Role = GormRole::Role;
  using enum GormRole::Role;
  int32_t& started = p.work[0];
  int32_t& role = p.work[Work::kBossRole];

  /// Another actor of Gorm's, facing right, at a point in world pixels. Null when the pool is full.
  GENERAL_TASK* makeGorm(int chara, Role newRole, int anim, int x, int y) const;
};

uint16_t gormOverCastle(GENERAL_TASK& task);  // gorm.cpp
uint16_t gormMachine(GENERAL_TASK& task);     // gorm_machine.cpp
uint16_t gormArriving(GENERAL_TASK& task);    // gorm_phantom.cpp
uint16_t gormPhantom(GENERAL_TASK& task);
uint16_t gormBeaten(GENERAL_TASK& task);
