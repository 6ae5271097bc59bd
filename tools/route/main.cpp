/*
 * Sets up a game without pictures, has a pilot search for keys that win, and reports how it went.
 * After the start of the game the work takes one of three ways: a survey of a stage, a round of
 * the rush, or a stage played to its end. The two that use a stage share the same entry, with its
 * shortcuts to later stages and restart points. The exit status is 0 for success, 1 when the
 * search got stuck or the survey found something wrong, and 2 for bad input or an error.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <map>

#include "applet/core/applet.h"
#include "data/save_points.h"
#include "data/weapon_menu.h"
#include "desktop/folders.h"
#include "desktop/power_on.h"
#include "route/pilot.h"
#include "route/survey.h"

namespace {

constexpr int kStuck = 1;
constexpr int kBadInput = 2;

struct Options {
  int mode = Mode::kNormal;
  int stage = 0;
  // At 0 the stage begins where it normally does.
  int restartPoint = 0;
  uint32_t searchSeed = 1;
  bool survey = false;
  bool verbose = false;
  std::string script;
  engine::HostOptions host;
};

// The two shortcuts for trying a stage out. A script made with them does not replay by itself.
void grantEarlierStages(APPLET& game, int stage) {
  // The first stages need nothing before them. For a later one, every stage below it is marked as
  // cleared.
  if (stage < kBossStageCount) return;
  for (int earlier = 0; earlier < stage; ++earlier) {
    if (game.stageCleared[earlier]) continue;
    // Both the running game and its save data are told, so that the two agree.
    game.stageCleared[earlier] = game.progressWord(Save::kStageCleared + earlier) = 1;
    // Only the boss stages give a weapon, so later ones add no bit here.
    if (earlier < kBossStageCount) game.ownedWeapons |= WeaponNom2[weaponOfStage(earlier)];
  }
  game.newGame = false;
}

void restartAt(APPLET& game, int index) {
  const auto points = kSavePoints[game.stageNo];
  // Tested before anything is changed. Callers pass an index above 0.
  if (index >= std::ssize(points)) throw std::runtime_error("the stage has no such restart point");
  // Actors already set up for the usual start have to go before the stage gets ready again at the
  // new place.
  game.emptyActorPool();
  game.startX = px(points[index].x);
  game.startY = px(points[index].y);
  game.startXOffset = points[index].correction;
  game.ctrlFunc = scene<&APPLET::ReadyInit>;
}

// The order matters. Earlier stages are granted before the pilot goes in, restartAt needs the
// stage number that entering sets, and the wait comes last because a restart sends the game back
// to its ready scene.
void enterStage(route::Pilot& pilot, APPLET& game, const Options& options) {
  grantEarlierStages(game, options.stage);
  pilot.enterStage(options.stage);
  if (options.restartPoint > 0) restartAt(game, options.restartPoint);
  pilot.waitForPlay();
}

bool surveyStage(route::Pilot& pilot, APPLET& game, const Options& options) {
  enterStage(pilot, game, options);
  const route::SurveyReport report = route::survey(game, options.searchSeed);
  const auto list = [](const char* title, const std::set<std::string>& places) {
    if (places.empty()) return;
    std::cerr << title;
    for (const std::string& place : places) std::cerr << ' ' << place;
    std::cerr << '\n';
  };
  std::cerr << report.footings << " footings" << (report.reachedBoss ? "" : ", short of the boss")
            << '\n';
  list("traps:", report.traps);
  list("leaks:", report.leaks);
  list("pick-ups never collected:", report.itemsMissed);
  // Missed pick-ups are listed but do not make the survey fail.
  return report.reachedBoss && report.traps.empty() && report.leaks.empty();
}

// When the stage is not cleared, the game is left where the search gave up, and reportPlace reads
// the spot from there.
bool playStage(route::Pilot& pilot, APPLET& game, const Options& options) {
  enterStage(pilot, game, options);
  if (!pilot.clearStage()) return false;
  pilot.leaveStage();
  return true;
}

// A won round is followed by a lost one, so that the keys run on to the game over.
bool playRush(route::Pilot& pilot) {
  if (!pilot.winRushRound()) return false;
  pilot.loseRush();
  return true;
}

void reportPlace(APPLET& game) {
  const GT_PARAM& hero = game.hero();
  // One pixel up, to name the place that the feet are in and not the ground below. The int braces
  // print life as a number even if a narrow type holds it.
  std::cerr << "stuck at " << route::placeName(game, hero.pixelX(), hero.pixelY() - 1) << " with "
            << int{hero.hp} << " life";
  if (game.bossFightOn) std::cerr << ", the boss with " << int{game.boss().hp};
  std::cerr << "; ";
}

int find(Options options) {
  options.host.assetsDir = desktop::findAssets(options.host.assetsDir);
  options.host.drawing = false;
  desktop::HeadlessGame game(options.host);
  route::Pilot pilot(game, options.searchSeed, options.verbose);

  pilot.startGame(options.mode);
  // A survey ends here and writes no script, even if one was asked for.
  if (options.survey) return surveyStage(pilot, game.applet(), options) ? EXIT_SUCCESS : kStuck;
  const bool won =
      options.mode == Mode::kBossRush ? playRush(pilot) : playStage(pilot, game.applet(), options);
  const std::string figures = std::to_string(pilot.framesPlayed()) + " frames of play, " +
                              std::to_string(pilot.damageTaken()) + " damage taken";
  if (!won) reportPlace(game.applet());
  std::cerr << figures << "; " << game.frame() << " frames in all\n";

  // The keys are written even when the search got stuck, so that the way there can be replayed.
  if (!options.script.empty()) {
    std::ofstream script(options.script);
    // The figures stand behind a '#', which the script parser cuts off.
    script << "# Found by voltboy-route: " << figures << ".\n";
    pilot.writeScript(script);
    // One test for all: a stream that could not be opened or written to stays failed until here.
    if (!script.flush()) throw std::runtime_error("cannot write " + options.script);
  }
  return won ? EXIT_SUCCESS : kStuck;
}

}  // namespace

int main(int argc, char** argv) try {
  const std::map<std::string, int> modes = {
      {"normal", Mode::kNormal}, {"hard", Mode::kHard}, {"rush", Mode::kBossRush}};
  Options options;
  CLI::App app("Searches for keys that win a stage of Voltboy, and writes them as a script.");
  app.add_option("STAGE", options.stage)->check(CLI::Range(0, kStageCount - 1));
  // The transformer turns the word into its number before it is stored, and the empty description
  // keeps its own list out of the help.
  app.add_option("--mode", options.mode, "normal, hard, or rush for a round and a game over")
      ->transform(CLI::CheckedTransformer(modes).description(""));
  app.add_option("--from", options.restartPoint, "Starts at that restart point")->type_name("N");
  app.add_option("-o,--script", options.script, "Writes the keys")->type_name("FILE");
  app.add_option("--search-seed", options.searchSeed, "Another gives another route")
      ->type_name("N");
  app.add_option("--assets", options.host.assetsDir, "Default: beside the program")
      ->type_name("DIR");
  app.add_option("--save-dir", options.host.saveDir, "Default: a fresh temporary folder")
      ->type_name("DIR");
  app.add_flag("--survey", options.survey, "Looks for traps and unreachable pick-ups instead");
  app.add_flag("-v,--verbose", options.verbose, "Tells where the search had to try harder");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError, but exits with 0.
    return app.exit(error) == 0 ? EXIT_SUCCESS : kBadInput;
  }
  // The reports above all go to standard error, so they are still seen.
  desktop::discardStandardOutput();
  return find(options);
} catch (const std::exception& error) {
  std::cerr << "voltboy-route: " << error.what() << '\n';
  return kBadInput;
}
