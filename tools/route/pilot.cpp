/*
 * Drives the game through its menus and stages by key presses, and builds the script that repeats
 * the session. hold steps the game and logs the frames, until logs and runs a wait for a scene,
 * and the other methods press their keys through these two. In a stage, playLeg asks findLeg for
 * moves and plays them; clearStage and winRushRound call it until the goal shows in the game's
 * state. A screen that is not reached throws, while a stuck search comes back as false.
 */
#include "route/pilot.h"

#include <algorithm>
#include <ostream>

#include "applet/core/scene_names.h"
#include "route/judge.h"
#include "route/search.h"

namespace route {
namespace {

namespace Key = desktop::Key;

constexpr int kGridColumns = 3;
constexpr int kFortressCell = 4;
constexpr int kMapFrames = 150;  // until the fortress map takes keys
constexpr int kMostTries = 2000;

// Repeats a step until the game has got where it should, and complains if it never does.
template <class Done, class Step>
void repeat(const std::string& aim, Done done, Step step) {
  // The goal is checked before each step, so one already met costs no key press, and one met by
  // the 2000th step still counts.
  for (int tries = 0; !done(); ++tries) {
    if (tries == kMostTries) throw std::runtime_error("never got to " + aim);
    step();
  }
}

}  // namespace

void Pilot::hold(desktop::Keys keys, int frames) {
  // Equal keys in a row share one entry: two holds of 2 frames become one of 4. An until entry is
  // not added to.
  if (script_.empty() || !script_.back().until.empty() || script_.back().keys != keys) {
    script_.emplace_back().keys = keys;
  }
  script_.back().frames += frames;
  for (; frames > 0; --frames) {
    // Scene and life are read before the step, as the frame may change both. Healing gives a
    // negative difference, which counts as 0.
    const bool playing = isAt("GameMainCtrl");
    const int life = playing ? applet().hero().hp : 0;
    game_.step(keys);
    framesPlayed_ += playing;
    if (playing && applet().playerTask) damageTaken_ += std::max(life - applet().hero().hp, 0);
  }
}

void Pilot::tap(desktop::Keys keys, int times) {
  for (; times > 0; --times) {
    // The release keeps two taps from running together into one long press.
    hold(keys, kFramesPerMove);
    hold(Key::kNone, kFramesPerMove);
  }
}

bool Pilot::isAt(const std::string& scene) const {
  return game_.frame() > 0 && applet().ctrlFunc == findScene(scene);
}

void Pilot::until(const std::string& scene) {
  replay::Step step;
  step.until = scene;
  script_.push_back(step);
  if (replay::run(game_, {step})) throw std::runtime_error("never got to " + scene);
}

void Pilot::tapUntil(const std::string& scene) {
  repeat(
      scene, [&] { return isAt(scene); }, [&] { tap(Key::kOk); });
  // The scene is already there, but the script needs the wait as well.
  until(scene);
}

void Pilot::moveCursorTo(int item, desktop::Keys forward) {
  const desktop::Keys back = forward == Key::kDown ? Key::kUp : Key::kLeft;
  repeat(
      "a menu item", [&] { return applet().menuCursor == item; },
      [&] { tap(applet().menuCursor < item ? forward : back); });
}

void Pilot::waitForPlay() {
  repeat(
      "play", [&] { return isInPlay(applet()); }, [&] { hold(Key::kNone, kFramesPerMove); });
}

void Pilot::startGame(int mode) {
  until("MenuCtrl");
  tapUntil("GameModeSelectCtrl");
  moveCursorTo(mode, Key::kDown);
  tapUntil("FpsSpeedSelectCtrl");
  tapUntil("ContinueSelectCtrl");
  tap(Key::kOk);
  until(mode == Mode::kBossRush ? "GameMainCtrl" : "StageSelectCtrl");
}

void Pilot::enterStage(int stage) {
  const bool fortress = stage >= kBossStageCount;
  // The fortress has the centre of the 3 by 3 grid, so stages from 4 on shift by one cell: stage 4
  // is cell 5, in row 1 and column 2, which takes one tap to the right. The cursor must start in
  // the centre.
  const int cell = fortress ? kFortressCell : stage < kFortressCell ? stage : stage + 1;
  if (cell / kGridColumns != 1) tap(cell < kFortressCell ? Key::kUp : Key::kDown);
  if (cell % kGridColumns != 1) tap(cell % kGridColumns == 0 ? Key::kLeft : Key::kRight);
  tap(Key::kOk);
  if (fortress) {
    until("GormStageSelectCtrl");
    hold(Key::kNone, kMapFrames);
    moveCursorTo(stage - kBossStageCount, Key::kRight);
    tap(Key::kOk);
  }
  until("GameMainCtrl");
  waitForPlay();
}

bool Pilot::playLeg() {
  hold(Key::kNone, kFramesPerMove);
  waitForPlay();
  // The new seed gives each leg its own random choices. A leg that got stuck is played too.
  const Leg leg = findLeg(applet(), seed_++, verbose_);
  for (const desktop::Keys keys : leg.moves) hold(keys, kFramesPerMove);
  if (leg.arrived && isLost(applet())) throw std::runtime_error("the route did not replay");
  return leg.arrived;
}

bool Pilot::clearStage() {
  while (!applet().stageClearState) {
    if (!playLeg()) return false;
  }
  return true;
}

bool Pilot::winRushRound() {
  for (const int round = applet().bossRushRound; applet().bossRushRound == round; waitForPlay()) {
    if (!playLeg()) return false;
  }
  return true;
}

void Pilot::leaveStage() {
  const int stage = applet().stageNo;
  if (stage < kBossStageCount) {
    until("StageSelectCtrl");
  } else if (stage != Stage::kFortress6) {
    until("GormStageSelectCtrl");
  } else {
    until("EndingCtrl");
    repeat(
        "the title", [&] { return isAt("MenuCtrl"); },
        [&] {
          hold(Key::kNone, 200);
          if (isAt("EndingCtrl")) tap(Key::kOk);
        });
    until("MenuCtrl");
  }
}

void Pilot::loseRush() {
  repeat(
      "a defeat", [&] { return isLost(applet()); },
      [&] {
        hold(applet().boss().x < applet().hero().x ? Key::kLeft : Key::kRight, 6);
        hold(Key::kNone, 30);
      });
  until("GameOverCtrl");
  tapUntil("MenuCtrl");
}

void Pilot::writeScript(std::ostream& out) const {
  for (const replay::Step& step : script_) {
    out << (step.until.empty() ? std::to_string(step.frames) : "until " + step.until)
        << replay::keyNames(step.keys) << '\n';
  }
}

}  // namespace route
