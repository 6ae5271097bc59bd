/*
 * Looks up the application's static methods by name and signature and runs them against one
 * process-wide record guarded by a lock. A caller gets a Method from findStaticMethod(); its
 * call() takes the lock, logs the call and runs the body, which reads or changes the state.
 * create() resets the state and reads back the unlocked achievements, so it has to come first:
 * without an activity, lookups give null and calls give 0. The host sees what the calls did
 * through achievements(), takeViewRequest() and calls().
 */
#include "platform/activity/activity.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <set>
#include <sstream>
#include <utility>

#include "platform/engine/files.h"

namespace activity {
namespace {

constexpr const char* kAchievementsFile = "achievements";  // One unlocked id a line.
constexpr int kSignedOut = 0;
constexpr int kConnected = 2;
constexpr const char* kResultOk = "0";
constexpr size_t kCallsKept = 1024;

struct State {
  bool hasVibrator = false;
  CkConfig audio;
  std::string achievementsPath;
  std::set<std::string> unlocked;
  std::vector<Achievement> defined;
  bool signedIn = false;
  bool viewRequested = false;
  std::deque<Call> calls;
};

struct Activity {
  // Recursive, because a method may call back into the application.
  std::recursive_mutex mutex;
  bool exists = false;
  // Kept outside State, so the reset in create() leaves the registered callbacks in place.
  Natives natives;
  State state;
};

// Never destroyed: a detached thread may call in while the process ends.
Activity& self() {
  static Activity& instance = *new Activity;
  return instance;
}

std::unique_lock<std::recursive_mutex> lock() { return std::unique_lock(self().mutex); }

State& state() { return self().state; }

int nothing(const Argument& /*unused*/) { return 0; }

int signIn(const Argument& /*unused*/) {
  state().signedIn = true;
  // The flag is set before the callback runs, so a callback that asks for the sign-in state gets
  // kConnected.
  if (const auto report = self().natives.getActivityResultCode) report(kResultOk);
  return 0;
}

int signOut(const Argument& /*unused*/) {
  state().signedIn = false;
  return 0;
}

int signInState(const Argument& /*unused*/) { return state().signedIn ? kConnected : kSignedOut; }

int showAchievements(const Argument& /*unused*/) {
  state().viewRequested = true;
  return 1;
}

int unlockAchievement(const Argument& argument) {
  const auto* id = std::get_if<std::string>(&argument);
  // An argument that is no string, or an id that is already in the set, returns here without
  // touching the file.
  if (!id || !state().unlocked.insert(*id).second) return 0;
  std::string text;
  // The file is written whole each time, with the ids in the set's sorted order.
  for (const std::string& unlocked : state().unlocked) text += unlocked + '\n';
  engine::writeFile(state().achievementsPath, std::vector<uint8_t>(text.begin(), text.end()));
  return 0;
}

int hasVibrator(const Argument& /*unused*/) { return state().hasVibrator ? 1 : 0; }

// The first one is looked up every frame.
constexpr Method kMethods[] = {
    {"cancelVibrator", "()V", nothing},
    {"setVibrator", "(I)V", nothing},
    {"isVibrator", "()Z", hasVibrator},
    {"getLocaleId", "()I", nothing},
    {"GooglePlayGamesInit", "()V", nothing},
    {"GooglePlayGamesSignIn", "()V", signIn},
    {"GooglePlayGamesConnect", "()V", signIn},
    {"GooglePlayGamesSignOut", "()V", signOut},
    {"isGooglePlayGameSignConnect", "()I", signInState},
    {"GooglePlayGamesShowAchievement", "()Z", showAchievements},
    {"GooglePlayGamesAchievementUnlock", "(Ljava/lang/String;)V", unlockAchievement},
};

std::set<std::string> readLines(const std::string& path) {
  const std::vector<uint8_t> bytes = engine::readFile(path);
  std::istringstream text(std::string(bytes.begin(), bytes.end()));
  std::set<std::string> lines;
  // The newline that ends the last id yields no extra empty line, and the set drops repeated ones.
  for (std::string line; std::getline(text, line);) lines.insert(line);
  return lines;
}

}  // namespace

int Method::call(const Argument& argument) const {
  const auto guard = lock();
  if (!self().exists) return 0;
  // Making room first caps the log at 1024 entries: the 1025th call pushes out the first.
  if (state().calls.size() == kCallsKept) state().calls.pop_front();
  // Logged before the body runs, so calls that a callback makes from inside it are listed after
  // this one.
  state().calls.push_back({name, argument});
  return body(argument);
}

const Method* findStaticMethod(std::string_view name, std::string_view signature) {
  const auto guard = lock();
  // The search stops at the first entry with this name and only then compares signatures, so a
  // second entry of the same name would never be found.
  const Method* method = std::ranges::find(kMethods, name, &Method::name);
  return self().exists && method != std::end(kMethods) && method->signature == signature ? method
                                                                                         : nullptr;
}

void registerNatives(const Natives& natives) {
  const auto guard = lock();
  self().natives = natives;
}

CkConfig audioConfig() {
  const auto guard = lock();
  return state().audio;
}

void create(const std::string& writablePath, bool hasVibrator, CkConfig audio) {
  const auto guard = lock();
  self().exists = true;
  // This also empties the defined achievements, so defineAchievements() has to follow create().
  state() = {};
  state().hasVibrator = hasVibrator;
  state().audio = std::move(audio);
  // Plain joining, so the path must bring its own separator: "data/" gives "data/achievements".
  state().achievementsPath = writablePath + kAchievementsFile;
  state().unlocked = readLines(state().achievementsPath);
}

void start() {
  const auto guard = lock();
  // The lock is held meanwhile. The callback may use this module from the same thread, but other
  // threads wait until it returns.
  if (self().natives.initCricket) self().natives.initCricket();
}

void destroy() {
  const auto guard = lock();
  self().exists = false;
}

void defineAchievements(std::vector<Achievement> achievements) {
  const auto guard = lock();
  state().defined = std::move(achievements);
}

std::vector<Achievement> achievements() {
  const auto guard = lock();
  std::vector<Achievement> list = state().defined;
  // The flag is worked out afresh on the copy, so whatever defineAchievements() was given in it
  // has no effect.
  for (Achievement& entry : list) entry.unlocked = state().unlocked.contains(entry.id);
  return list;
}

bool takeViewRequest() {
  const auto guard = lock();
  // Reading and clearing under one lock lets a single caller see a request; several requests
  // before that count as one.
  return std::exchange(state().viewRequested, false);
}

std::vector<Call> calls() {
  const auto guard = lock();
  return {state().calls.begin(), state().calls.end()};
}

}  // namespace activity
