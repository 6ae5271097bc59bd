// For tests of the rules that all actors obey: stand-ins that owe nothing to any enemy's code.
#pragma once

#include <gmock/gmock.h>

#include "fixture/game_test.h"

class CoreTest : public GameTest {
 protected:
  static constexpr int kFloorY = TestStage::kFloorY;
  static constexpr int kSmallRect = 6;  // 8 x 8
  static constexpr int kChipRect = 10;  // 15 x 16

  // An actor without a script, which flies at its speed and joins the collision pass.
  static GENERAL_TASK& dummy(int group, int chara, int side, int events, int rect, int x, int y) {
    const StateFunc drift = [](GENERAL_TASK* task) {
      task->param->Move();
      applet().gtManager.AttackRequest(task);
      applet().gtManager.BeingRequest(task);
      return kStay;
    };
    GENERAL_TASK& task = *applet().gtManager.Entry(group, nullptr, drift, nullptr);
    task.Initialize(DrawPri::kEnemy, Dir::kRight, 20, kNoLink);
    GT_PARAM& p = *task.param;
    p.chara = chara;
    p.hitSide = side;
    p.eventBits = events;
    p.rectNo = rect;
    p.x = p.oldX = px(x);
    p.y = p.oldY = px(y);
    return task;
  }

  static GENERAL_TASK& hazardOnHero(int chara) {
    return dummy(Group::kEnemy, chara, HitSide::kEnemy, EventBit::kHurts, kChipRect,
                 hero().pixelX(), hero().pixelY());
  }

  // One frame's contact with a character.
  void touch(int chara) {
    GENERAL_TASK& hazard = hazardOnHero(chara);
    step();
    hazard.markForRemoval();
  }

  // What `read` gives after each of some frames.
  template <class Read>
  std::vector<int> trace(Keys keys, int frames, Read read) {
    std::vector<int> values;
    while (std::ssize(values) < frames) {
      step(keys);
      values.push_back(read());
    }
    return values;
  }

  template <uint16_t (GENERAL_TASK::*kState)()>
  static bool heroIn() {
    return applet().heroIn(state<kState>);
  }

  static int heroX() { return hero().pixelX(); }
  static int heroY() { return hero().pixelY(); }
  static int heroVx() { return hero().vx; }
  static int heroHeight() { return kFloorY - heroY(); }

  static TestStage room(const TestStage::Picture& picture = TestStage::flat()) {
    return TestStage().screen(0, 0, 0, picture);
  }
};
