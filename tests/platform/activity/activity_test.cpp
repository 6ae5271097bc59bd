#include "platform/activity/activity.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/engine/files.h"
#include "platform/engine/headless_host.h"

namespace activity {
namespace {

const Method* unlockMethod() {
  return findStaticMethod("GooglePlayGamesAchievementUnlock", "(Ljava/lang/String;)V");
}

TEST(Activity, MethodsNeedAnActivityAndTheRightSignature) {
  const Method* isVibrator = nullptr;
  {
    // The inner scope ends the activity while the handle is kept: calling it afterwards answers 0
    // instead of failing.
    engine::HeadlessHost host({.hasVibrator = true});
    EXPECT_FALSE(findStaticMethod("isVibrator", "()I"));
    isVibrator = findStaticMethod("isVibrator", "()Z");
    EXPECT_EQ(isVibrator->call(), 1);
  }
  EXPECT_FALSE(findStaticMethod("isVibrator", "()Z"));
  EXPECT_EQ(isVibrator->call(), 0);
}

TEST(Activity, SigningInReportsAResultAndConnects) {
  // Static, so that the callback can reach it without a capture.
  static std::string result;
  engine::HeadlessHost host;
  registerNatives({nullptr, [](const char* code) { result = code; }});
  const Method* state = findStaticMethod("isGooglePlayGameSignConnect", "()I");
  EXPECT_EQ(state->call(), 0);
  findStaticMethod("GooglePlayGamesSignIn", "()V")->call();
  EXPECT_EQ(result, "0");
  EXPECT_EQ(state->call(), 2);
}

TEST(Activity, UnlocksFromAnyThreadLastUntilTheNextRun) {
  engine::HeadlessHost host;
  {
    // The jthread joins at the end of the block, so both unlocks are complete before the next run
    // is created on the same folder. They precede the definitions, and "b" stays locked.
    const std::jthread other([] { unlockMethod()->call("a"); });
    unlockMethod()->call("c");
  }
  create(engine::writablePath(), false, {});
  defineAchievements({{"a", "A"}, {"b", "B"}, {"c", "C"}});
  std::string unlocked;
  for (const Achievement& entry : achievements()) unlocked += entry.unlocked ? entry.title : "-";
  EXPECT_EQ(unlocked, "A-C");
}

}  // namespace
}  // namespace activity
