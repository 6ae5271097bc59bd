/*
 * Starts the game on a host, with its achievements defined before the launch so that they are in
 * place when the game begins, and brings held keys to the pad of the running applet.
 */
#include "desktop/power_on.h"

#include <cstdio>

#include "applet/core/applet.h"
#include "data/achievements.h"
#include "platform/activity/activity.h"

namespace desktop {

void powerOn(engine::Host& host) {
  std::vector<activity::Achievement> achievements;
  achievements.reserve(kAchievementCount);
  for (AchievementNo no = 0; no < kAchievementCount; ++no) {
    achievements.push_back({ACHIEVEMENT_ID[no], kAchievementTitles[no]});
  }
  activity::defineAchievements(std::move(achievements));
  host.launch(engine::startUp());
}

void discardStandardOutput() {
  [[maybe_unused]] const FILE* discarded = std::freopen("/dev/null", "w", stdout);
}

void holdKeys(Keyboard& keyboard, Keys keys) {
  if (const APPLET* applet = APPLET::GetAPP()) keyboard.hold(*applet->pad, keys);
}

}  // namespace desktop
