// What the game reports to the game service.
#pragma once

#include <chrono>
#include <condition_variable>
#include <thread>

#include "applet/core/save_record.h"
#include "data/achievements.h"

// Unlocks a mode's own form of a NORMAL achievement. BOSS RUSH has none.
void unlockAchievement(int gameMode, AchievementNo achievement);

// A player may have earned achievements while signed out. This waits for the sign-in on a thread
// of its own, then sends again whatever the save record proves. Destroying it ends the thread at
// once, so the record only has to outlive the object.
class AchievementResync {
 public:
  using Duration = std::chrono::milliseconds;
  static constexpr Duration kSignInWait{5000};

  explicit AchievementResync(const SaveRecord& record, Duration signInWait = kSignInWait);
  // Returns when the thread has nothing more to send.
  void finish() { thread_.join(); }

 private:
  void run(const std::stop_token& stop, Duration signInWait);
  bool sleep(const std::stop_token& stop, Duration time);

  const SaveRecord& record_;
  std::mutex mutex_;
  std::condition_variable_any alarm_;
  std::jthread thread_;  // last: it starts after the rest, and stops before it
};
