#include "applet/screens/achievements.h"

#include <vector>

#include "applib/game_service.h"
#include "data/stages.h"

namespace {

using GameService = tamo_lib::GooglePlayGamesManager;

constexpr int kConnected = 2;
constexpr AchievementResync::Duration kSendGap{10};

std::vector<AchievementNo> provenBy(const SaveRecord& record, int progress) {
  std::vector<AchievementNo> proven;
  for (int stage = 0; stage < kBossStageCount; ++stage) {
    if (record[progress + Save::kStageCleared + stage] == 1) {
      proven.push_back(kStageAchievement[stage]);
    }
  }
  if (record[progress + Save::kCompletion] != 0) proven.push_back(kEndingAchievement);
  return proven;
}

}  // namespace

void unlockAchievement(int gameMode, AchievementNo achievement) {
  if (gameMode == Mode::kBossRush) return;
  if (gameMode == Mode::kHard) achievement += kAchievementsPerMode;
  GameService::GooglePlayGamesShowAchievementUnlock(ACHIEVEMENT_ID[achievement]);
}

AchievementResync::AchievementResync(const SaveRecord& record, Duration signInWait)
    : record_(record),
      thread_([this, signInWait](const std::stop_token& stop) { run(stop, signInWait); }) {}

void AchievementResync::run(const std::stop_token& stop, Duration signInWait) {
  if (!sleep(stop, signInWait) || GameService::isSignInConnect() != kConnected) return;
  for (const int mode : {Mode::kNormal, Mode::kHard}) {
    const int progress = mode == Mode::kHard ? Save::kHardProgress : Save::kNormalProgress;
    for (const AchievementNo achievement : provenBy(record_, progress)) {
      unlockAchievement(mode, achievement);
      if (!sleep(stop, kSendGap)) return;
    }
  }
}

// False when woken to stop.
bool AchievementResync::sleep(const std::stop_token& stop, Duration time) {
  std::unique_lock lock(mutex_);
  alarm_.wait_for(lock, stop, time, [] { return false; });
  return !stop.stop_requested();
}
