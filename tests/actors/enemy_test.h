// For tests that put real enemies, with their real scripts, beside a hero whom nothing can hurt.
#pragma once

#include "actors/core_test.h"

class EnemyTest : public CoreTest {
 protected:
  static constexpr int kHeroX = 128;

  void begin(const TestStage& stage = room(), const Start& where = {.x = kHeroX}) {
    start(stage, where);
    hero().guard = 1;
    applet().NV_DATA[Save::kAutoFire] = false;
  }

  // As the map would make it.
  static GT_PARAM& place(int chara, int x, int y = kFloorY, int parameter = 0) {
    GT_PARAM& p = *applet().EnemyCreate(0, chara, x, y, Dir::kLeft)->param;
    p.exWork[3] = parameter;
    return p;
  }

  static GT_PARAM& oldest(int chara) { return *findAll(chara).at(0)->param; }
  static GT_PARAM& newest(int chara) { return *findAll(chara).at(count(chara) - 1)->param; }
  static std::vector<int> each(int chara, int32_t GT_PARAM::*member) {
    std::vector<int> values;
    for (const GENERAL_TASK* task : findAll(chara)) values.push_back(task->param->*member);
    return values;
  }

  // These answer how many frames it took.
  int untilPose(const GT_PARAM& p, int anim) {
    return stepUntil([&] { return p.reqAnim == anim; });
  }
  int untilCount(int chara, int wanted, Keys keys = Key::kNone) {
    return stepUntil([=] { return count(chara) == wanted; }, keys);
  }

  // Puts a buster shot in the middle of a hit rectangle. Null when the pool is full.
  static GENERAL_TASK* shotOn(const GT_PARAM& target) {
    const int x = target.pixelX() + target.forward(target.rectOffX) - 4;
    const int y = target.pixelY() + target.rectOffY - target.hitSize().h / 2 + 3;
    GENERAL_TASK* shot = applet().playerTask->PShotCreate(Kind::kVoltShot, Chara::kVoltShot, x, y,
                                                          px(18), 0, Dir::kRight, 0, false);
    if (shot) ++applet().playerShotCount;
    return shot;
  }

  // Takes two frames, so that the target has felt it.
  enum Outcome { kMissed, kDeflected, kHit };
  Outcome shoot(const GT_PARAM& target) {
    const ActorRef shot = shotOn(target);
    step();
    const Outcome outcome = shot->param->guard                ? kDeflected
                            : shot->flags & TaskFlag::kDelete ? kHit
                                                              : kMissed;
    step();
    return outcome;
  }

  void kill(GT_PARAM& target) {
    target.hp = 0;
    step();
  }
};
