// What the game reports to the game service.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "applet/core/save_record.h"
#include "data/achievements.h"

// Unlocks a mode's own form of a NORMAL achievement. BOSS RUSH has none.
void unlockAchievement(int gameMode, AchievementNo achievement);

// A player may have earned achievements while signed out. This waits for the sign-in on a detached
// thread, then sends again whatever the save record proves. The process may end at any time;
// destroying the object stops the thread, so the record only has to outlive the object.
class AchievementResync {
 public:
  using Duration = std::chrono::milliseconds;
  static constexpr Duration kSignInWait{5000};

  explicit AchievementResync(const SaveRecord& record, Duration signInWait = kSignInWait);
  ~AchievementResync();
  // Returns when the thread has nothing more to send.
  void finish();

 private:
  void run(Duration signInWait);
  bool sleep(Duration time);
  void raise(bool& flag);

  const SaveRecord& record_;
  std::mutex mutex_;  // guards the two flags
  std::condition_variable changed_;
  bool stopping_ = false;
  bool finished_ = false;
};
