// Boss fights in bare arenas that stand where the real ones do, entered as a player enters them.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "actors/core_test.h"

class BossTest : public CoreTest {
 protected:
  // These end with the introduction over and the hero out of harm's way (`playerNoHit`).
  void enterStageBoss(int stage, int mode = Mode::kNormal);
  void enterFortressBoss(int stage);
  void enterRematch(int pad);
  void awaitFight();
  static TestStage teleporterRoom();

  static GT_PARAM& boss() { return applet().boss(); }

  // Lets a shot of the weapon touch the target, and runs the frame in which it does. Answers the
  // hit points that took.
  int strike(GENERAL_TASK* target, int weapon, int charge = 0);
  int strikeBoss(int weapon, int charge = 0) { return strike(applet().bossTask, weapon, charge); }
  // Strikes until the boss has no hit points left.
  void beatWith(int weapon, int charge = 0);
  void fireTimeFreeze();
  // The hero loses his last hit point in the next frame.
  void doomHero();

  // Runs frames and takes note of what happens in them.
  void watch(int frames, Keys keys = Key::kNone);
  template <class Condition>
  int watchUntil(Condition done, Keys keys = Key::kNone, int limit = 500) {
    int frames = 0;
    for (; !done() && frames < limit; ++frames) watch(1, keys);
    EXPECT_TRUE(done()) << "still waiting after " << limit << " frames";
    return frames;
  }
  int watchUntilPose(int pose) {
    return watchUntil([pose] { return boss().reqAnim == pose; });
  }
  std::set<int> poses;      // of the boss
  std::map<int, int> made;  // actors that appeared, by character
  std::set<int> harmful;    // characters that could have hurt the hero

  // Waits for play to end, and answers the scene that takes over.
  std::string sceneAfterPlay();

 private:
  std::vector<ActorRef> known_;
};
