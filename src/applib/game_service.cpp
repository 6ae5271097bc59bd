/*
 * Passes sign-in and achievement requests to the activity by name. What the service reports comes
 * back separately through getActivityResultCode, so callers read activityResultCode later.
 */
#include "applib/game_service.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "applib/activity_call.h"

namespace tamo_lib {

void GooglePlayGamesManager::GooglePlayGamesInit() {
  // Tests whether the activity has the method, not what it returned; without it the code keeps its
  // value.
  if (callActivity("GooglePlayGamesInit", "()V")) activityResultCode = kNoResult;
}

void GooglePlayGamesManager::GooglePlayGamesSignIn() {
  callActivity("GooglePlayGamesSignIn", "()V");
}

void GooglePlayGamesManager::GooglePlayGamesConnect() {
  callActivity("GooglePlayGamesConnect", "()V");
}

void GooglePlayGamesManager::GooglePlayGamesSignOut() {
  callActivity("GooglePlayGamesSignOut", "()V");
}

bool GooglePlayGamesManager::GooglePlayGamesShowAchievement() {
  return callActivity("GooglePlayGamesShowAchievement", "()Z").value_or(0) != 0;
}

int GooglePlayGamesManager::isSignInConnect() {
  return callActivity("isGooglePlayGameSignConnect", "()I").value_or(0);
}

void GooglePlayGamesManager::GooglePlayGamesShowAchievementUnlock(std::string_view achievementId) {
  // The activity's name for this method lacks the "Show".
  callActivity("GooglePlayGamesAchievementUnlock", "(Ljava/lang/String;)V",
               std::string(achievementId));
}

void getActivityResultCode(const char* code) {
  if (code == nullptr) return;
  // Text without a number gives 0, and a value beyond int stops at its limit.
  const long value = std::clamp<long>(std::strtol(code, nullptr, 10), INT_MIN, INT_MAX);
  GooglePlayGamesManager::activityResultCode = static_cast<int>(value);
}

}  // namespace tamo_lib
