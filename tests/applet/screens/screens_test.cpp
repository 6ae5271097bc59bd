/*
 * Steers the whole game by routes of key and scene names, and reads the results back from the save
 * file and the recorded platform calls. The longer helpers are built on walk, which taps keys and
 * waits for scenes, so beginGame has to follow bootToTitle or another route that ends in the title
 * menu. A save has to be written before the boot that is to load it.
 */
#include "applet/screens/screens_test.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "applet/core/scene_names.h"
#include "platform/activity/activity.h"
#include "platform/engine/run_loop.h"

// A word that is not a key has to be a scene name. An unknown one fails the test and ends this
// walk, but the caller carries on.
void ScreensTest::walk(const std::string& route) {
  const std::map<std::string, Keys> keys{
      {"left", Key::kLeft}, {"right", Key::kRight}, {"up", Key::kUp},     {"down", Key::kDown},
      {"ok", Key::kOk},     {"back", Key::kBack},   {"menu", Key::kMenu}, {"weapon", Key::kWeapon}};
  SCOPED_TRACE(route);
  std::istringstream words(route);
  for (std::string word; words >> word;) {
    if (keys.contains(word)) {
      step(keys.at(word));
      // Two idle frames release the key, so that the same word twice in a route is two presses.
      step(Key::kNone, 2);
    } else {
      SCOPED_TRACE(word);
      ASSERT_TRUE(findScene(word));
      stepUntilScene(findScene(word), Key::kNone, 150);
    }
  }
}

void ScreensTest::bootToTitle() {
  builtAssets = true;
  boot();
  walk("OpeningCtrl ok MenuCtrl");
}

// The modes are rows of one list, so the mode number is also the count of Down presses from the
// top row.
void ScreensTest::beginGame(int mode) {
  walk("ok GameModeSelectCtrl");
  for (int row = 0; row < mode; ++row) walk("down");
  walk("ok FpsSpeedSelectCtrl ok ContinueSelectCtrl ok");
  walk(mode == Mode::kBossRush ? "SC_RoundDisp" : "StageSelectCtrl");
}

void ScreensTest::awaitHero() {
  stepUntil([] {
    return applet().heroIn(state<&GENERAL_TASK::GTS_P_Stand>) && hero().onGround() &&
           !applet().bossIntroOn;
  });
}

void ScreensTest::loseLife() {
  awaitHero();
  step(Key::kShot);  // One boss keeps the peace until he fires.
  stepUntil([] { return applet().ctrlFunc != scene<&APPLET::GameMainCtrl>; }, Key::kRight, 5000);
  // The wait stops as soon as ctrlFunc changes, and this step runs the scene that took over.
  step();
}

void ScreensTest::writeSave(const Words& words) {
  auto record = InitNVDataTbl;
  for (const auto& [word, value] : words) record[word] = value;
  std::ofstream(savePath(), std::ios::binary)
      .write(reinterpret_cast<const char*>(record.data()), sizeof record);
}

ScreensTest::Words ScreensTest::savedWords() const {
  // Starts as zeros, so if the file can't be read, the words whose initial value is not zero are
  // reported as changed.
  std::array<int32_t, Save::kWordCount> record{};
  std::ifstream(savePath(), std::ios::binary)
      .read(reinterpret_cast<char*>(record.data()), sizeof record);
  Words words;
  for (int word = 0; word < Save::kWordCount; ++word) {
    if (record[word] != InitNVDataTbl[word] && word != Save::kSignedIn) words[word] = record[word];
  }
  return words;
}

// With 9 stages in the normal mode this gives words 10 to 18 and 24. In the hard mode it gives 59
// to 67 and 73.
ScreensTest::Words ScreensTest::cleared(int count, int mode) {
  const int first = mode == Mode::kHard ? 59 : 10;
  Words words;
  for (int stage = 0; stage < count; ++stage) words[first + stage] = 1;
  if (count > kBossStageCount) words[first + 14] = 1;
  return words;
}

std::vector<std::string> ScreensTest::unlocksSent() {
  std::vector<std::string> ids;
  for (const activity::Call& call : activity::calls()) {
    if (call.name != "GooglePlayGamesAchievementUnlock") continue;
    ids.push_back(std::get<std::string>(call.argument));
  }
  return ids;
}

int ScreensTest::serviceCalls(std::string_view method) {
  return std::ranges::count(activity::calls(), method, &activity::Call::name);
}

// Rounded because the interval is a fraction: 1/12 of a second has to come out as exactly 12.
int ScreensTest::fps() { return std::lround(1 / engine::runLoop().frameInterval()); }
