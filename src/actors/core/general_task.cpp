/*
 * Prepares and frees the records of actors, runs their current state, and gives the states short
 * ways to reach the applet. CreateParam() has to come before Initialize() and the states, which
 * write through param. ReleaseParam() raises serial, and that is what turns older ActorRefs to
 * null.
 */
#include "actors/core/general_task.h"

#include "actors/core/trigonometry.h"
#include "applet/core/applet.h"

void GENERAL_TASK::TaskInit() {
  stateFunc = nullptr;
  drawProc = nullptr;
  parent = nullptr;
  child = {};
  group = -1;
  drawPri = DrawPri::kNotDrawn;
  flags = 0;
  counter = 0;
}

void GENERAL_TASK::ReleaseParam() {
  TaskInit();
  param = nullptr;
  ++serial;
}

void GENERAL_TASK::CreateParam(GT_PARAM& block) {
  // Releasing first raises serial, so references to the record's last actor cannot pass to the new
  // one.
  ReleaseParam();
  block = {};
  param = &block;
}

void GENERAL_TASK::Initialize(int priority, int dir, int hp, int link) {
  drawPri = priority;
  param->Initialize(dir, hp, link);
}

uint16_t GENERAL_TASK::Ctrl() { return stateFunc ? stateFunc(this) : kStay; }

void GENERAL_TASK::playSound(int sound) const { applet->playSound(sound); }

int GENERAL_TASK::randomBelow(int count) const {
  return static_cast<int>(applet->random.randMT() % static_cast<uint32_t>(count));
}

GT_PARAM& GENERAL_TASK::hero() const { return applet->hero(); }

bool GENERAL_TASK::heroDying() const { return applet->heroDying(); }

void GENERAL_TASK::faceHero() { param->dir = hero().x < param->x ? Dir::kLeft : Dir::kRight; }

void GENERAL_TASK::aimAtHero(fix8 speed, fix8 offsetY) {
  GT_PARAM& p = *param;
  const int angle = ATan(hero().y + offsetY - p.y, hero().x - p.x);
  // Multiplied before the shift, to keep the fraction: a cosine of 2048 and a speed of 1024, 4
  // pixels, give 512, 2 pixels.
  p.vx = Cos(angle) * speed >> 12;
  p.vy = Sin(angle) * speed >> 12;
}

GENERAL_TASK* GENERAL_TASK::createEffect(int chara, int x, int y, int imageSet, int anim, int kind,
                                         int priority) const {
  GENERAL_TASK* effect =
      applet->gtManager.Entry(Group::kEffect, chara, x, y, imageSet, anim, kind, 0);
  if (effect) effect->drawPri = priority;
  return effect;
}
