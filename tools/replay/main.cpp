/*
 * Runs a script of keys through a headless game and turns the outcome into an exit status. The
 * main function fills the options and hands them to play, which reads the script and the shot list
 * before it builds the game, so that mistakes in either show before a frame is played. A callback
 * then writes the trace and the pictures after each frame. Errors travel as exceptions to main,
 * which prints them and answers 2, while a scene that was not reached answers 1.
 */
#include <CLI/CLI.hpp>
#include <charconv>
#include <fstream>
#include <iostream>
#include <map>

#include "desktop/folders.h"
#include "desktop/power_on.h"
#include "replay/runner.h"

namespace {

constexpr int kSceneNotReached = 1;
constexpr int kBadInput = 2;

struct Options {
  std::string script;
  std::string trace;
  std::vector<std::string> shots;
  engine::HostOptions host;
};

void complain(const std::string& message) { std::cerr << "voltboy-replay: " << message << '\n'; }

// A multimap, so that one frame can go to several files. "12:a.png" becomes 12 and "a.png".
std::multimap<int, std::string> parseShots(const std::vector<std::string>& options) {
  std::multimap<int, std::string> shots;
  for (const std::string& option : options) {
    int frame = 0;
    // With no digits, or a number too large for an int, frame stays 0 and is refused below. The
    // string ends in a null character, so rest[0] can be read even when the digits run to its end.
    const char* rest = std::from_chars(option.data(), option.data() + option.size(), frame).ptr;
    if (frame < 1 || rest[0] != ':' || rest[1] == '\0') {
      throw std::runtime_error("--shot " + option + ": expected FRAME:FILE.png, from frame 1 on");
    }
    shots.emplace(frame, rest + 1);
  }
  return shots;
}

replay::Script loadScript(const std::string& path) try {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  return replay::parseScript(file);
} catch (const replay::ScriptError& error) {
  throw std::runtime_error(path + ", " + error.what());
}

int play(Options options) {
  const replay::Script script = loadScript(options.script);
  auto shots = parseShots(options.shots);
  options.host.assetsDir = desktop::findAssets(options.host.assetsDir);
  options.host.drawing = !shots.empty();
  std::ofstream trace;
  if (!options.trace.empty()) trace.open(options.trace);
  // A stream that was never opened is still in a good state, so this fails only for a trace that
  // was asked for.
  if (!trace) throw std::runtime_error("cannot write " + options.trace);

  desktop::HeadlessGame game(options.host);
  const replay::Step* unmet = replay::run(game, script, [&] {
    if (trace.is_open()) trace << replay::traceLine(game) << '\n';
    // Taking each entry out as it is saved leaves in `shots` just those whose frame has not come.
    while (const auto shot = shots.extract(game.frame())) {
      if (!game.host().saveWindow(shot.mapped())) {
        throw std::runtime_error("cannot write " + shot.mapped());
      }
    }
  });

  if (trace.is_open() && !trace.flush()) throw std::runtime_error("cannot write " + options.trace);
  const std::string lastFrame = std::to_string(game.frame());
  // `unmet` points into `script`, which has to outlive it.
  if (unmet) {
    complain(options.script + ", line " + std::to_string(unmet->line) + ": " + unmet->until +
             " was not reached by frame " + lastFrame);
    return kSceneNotReached;
  }
  if (!shots.empty()) {
    throw std::runtime_error("no " + shots.begin()->second + ": the run ends at frame " +
                             lastFrame);
  }
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) try {
  Options options;
  CLI::App app("Plays Voltboy from power-on by a script of keys, without a window.");
  app.add_option("SCRIPT", options.script, "Lines of 'COUNT [KEY...]' or 'until SCENE [KEY...]'")
      ->required()
      ->check(CLI::ExistingFile);
  app.add_option("--assets", options.host.assetsDir, "Default: beside the program")
      ->type_name("DIR");
  app.add_option("--save-dir", options.host.saveDir, "Default: a fresh temporary folder")
      ->type_name("DIR");
  app.add_option("--seed", options.host.seed, "Of the engine's random numbers")->type_name("N");
  app.add_option("--trace", options.trace, "Writes one JSON object a frame")->type_name("FILE");
  app.add_option("--shot", options.shots, "Writes the window as it is after that frame")
      ->type_name("FRAME:FILE.png")
      ->allow_extra_args(false);
  app.footer("Keys:" + replay::keyNames(~desktop::Keys{}));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? EXIT_SUCCESS : kBadInput;
  }
  // Comes after the parse, because the help text goes to standard output.
  desktop::discardStandardOutput();
  return play(options);
} catch (const std::exception& error) {
  complain(error.what());
  return kBadInput;
}
