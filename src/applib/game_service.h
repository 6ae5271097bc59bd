#pragma once

#include <atomic>
#include <string_view>

namespace tamo_lib {

/// Sign-in and achievements. Without a service every call does nothing and answers 0 or false.
class GooglePlayGamesManager {
 public:
  static constexpr int kNoResult = 255;

  static void GooglePlayGamesInit();
  static void GooglePlayGamesSignIn();
  static void GooglePlayGamesConnect();
  static void GooglePlayGamesSignOut();
  static bool GooglePlayGamesShowAchievement();

  // These two may be called from any thread.
  static int isSignInConnect();
  static void GooglePlayGamesShowAchievementUnlock(std::string_view achievementId);

  /// What the service last reported, from a thread of its own; kNoResult until it has.
  static inline std::atomic<int> activityResultCode = kNoResult;
};

/// Called by the activity with the result of the service, as a decimal number.
void getActivityResultCode(const char* code);

}  // namespace tamo_lib
