#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/audio/audio_kit.h"

// The application's activity: the vibrator and a local game service. Every function may be called
// from any thread.
namespace activity {

using Argument = std::variant<std::monostate, int, std::string>;

// One of the activity's static methods.
struct Method {
  std::string_view name;
  std::string_view signature;
  int (*body)(const Argument&);

  // The method's int, its boolean as 0 or 1, or 0 when it has no result.
  int call(const Argument& argument = {}) const;
};

// Null when there is no such method, or no activity.
const Method* findStaticMethod(std::string_view name, std::string_view signature);

// The two calls back into the application.
struct Natives {
  void (*initCricket)() = nullptr;
  void (*getActivityResultCode)(const char* code) = nullptr;
};
void registerNatives(const Natives& natives);
// What initCricket starts the audio kit with.
CkConfig audioConfig();

// For hosts. The activity exists from create() to destroy(); start() has it call initCricket.
void create(const std::string& writablePath, bool hasVibrator, CkConfig audio);
void start();
void destroy();

struct Achievement {
  std::string id;
  std::string title;
  bool unlocked = false;
};

// The achievements that the game service knows, in the order of its view.
void defineAchievements(std::vector<Achievement> achievements);
std::vector<Achievement> achievements();
// True once after each request for the achievements view.
bool takeViewRequest();

// The latest calls, oldest first, for tests to look at.
struct Call {
  std::string_view name;
  Argument argument;
  bool operator==(const Call&) const = default;
};
std::vector<Call> calls();

}  // namespace activity
