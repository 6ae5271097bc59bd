/*
 * Reports achievements to the game service, singly as the game earns them and in one pass from the
 * save record. The pass runs on its own thread, which turns each mode's progress words into
 * achievement numbers and sends them through the same unlock call as the game. Two flags under one
 * mutex tie thread and owner together: the destructor raises one to ask for a stop, then waits for
 * the other.
 */
#include "applet/screens/achievements.h"

#include <thread>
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
  // Any value above 0 counts, so a beaten final boss is enough even before the ending has been
  // seen.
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
    : record_(record) {
  // The thread uses this object until raise returns, so that call must stay its last.
  std::thread([this, signInWait] {
    run(signInWait);
    raise(finished_);
  }).detach();
}

AchievementResync::~AchievementResync() {
  raise(stopping_);
  finish();
}

void AchievementResync::finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return finished_; });
}

void AchievementResync::run(Duration signInWait) {
  if (!sleep(signInWait) || GameService::isSignInConnect() != kConnected) return;
  for (const int mode : {Mode::kNormal, Mode::kHard}) {
    const int progress = mode == Mode::kHard ? Save::kHardProgress : Save::kNormalProgress;
    for (const AchievementNo achievement : provenBy(record_, progress)) {
      unlockAchievement(mode, achievement);
      if (!sleep(kSendGap)) return;
    }
  }
}

// False when woken to stop.
bool AchievementResync::sleep(Duration time) {
  std::unique_lock lock(mutex_);
  // The predicate is tested before waiting too, so a stop raised between two sleeps is not missed.
  return !changed_.wait_for(lock, time, [this] { return stopping_; });
}

// Notifies under the lock, because the one who waits may go on to destroy the object.
void AchievementResync::raise(bool& flag) {
  const std::lock_guard lock(mutex_);
  flag = true;
  changed_.notify_all();
}
