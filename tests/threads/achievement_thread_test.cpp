// The one thread that the game starts, beside the running game. For ThreadSanitizer above all.
#include <algorithm>

#include "applet/screens/achievements.h"
#include "applib/game_service.h"
#include "fixture/game_test.h"
#include "platform/activity/activity.h"

namespace {

using namespace std::chrono_literals;

class AchievementThreadTest : public GameTest {
 protected:
  void SetUp() override {
    start(TestStage().corridor(2));
    for (const int progress : {Save::kNormalProgress, Save::kHardProgress}) {
      // Sets each progress word of both modes, so that the resync has something to send for either
      // one.
      for (int word = Save::kStageCleared; word <= Save::kCompletion; ++word) {
        applet().NV_DATA[progress + word] = 1;
      }
    }
    applet().SaveDataBase();
    tamo_lib::GooglePlayGamesManager::GooglePlayGamesSignIn();
  }
  static int unlocked() {
    const auto all = activity::achievements();
    return static_cast<int>(std::ranges::count(all, true, &activity::Achievement::unlocked));
  }
};

TEST_F(AchievementThreadTest, SendsEverythingWhileTheGamePlaysSavesAndUnlocks) {
  // The delay of 0 ms packs the sends closely, so they overlap with the loop below, which saves,
  // reloads and unlocks in the meantime. The loop has no limit of its own and ends only when all
  // achievements are unlocked.
  const AchievementResync resync(applet().NV_DATA, 0ms);
  while (unlocked() < kAchievementCount) {
    step(Key::kShot);
    applet().saveStageClear();
    applet().LoadDataBase();
    unlockAchievement(Mode::kNormal, kEndingAchievement);
  }
}

TEST_F(AchievementThreadTest, StopsInMidSendOrOutlivesTheActivity) {
  {
    // Leaves its scope as soon as one achievement has been seen unlocked, so its destructor may
    // run with others still to send.
    const AchievementResync stopped(applet().NV_DATA, 0ms);
    while (unlocked() == 0) step();
  }
  AchievementResync orphan(applet().NV_DATA, 0ms);
  // The activity goes first on purpose: finish() has to return without it.
  activity::destroy();
  orphan.finish();
}

}  // namespace
