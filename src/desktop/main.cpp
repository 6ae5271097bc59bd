/*
 * Reads the command line, then runs the game in a window until the host's run loop returns.
 * Options are parsed straight into HostOptions, and play fills in the folders and a random seed
 * before it starts the game. An exception that gets out of play is logged and ends the program
 * with a failure code.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "desktop/folders.h"
#include "desktop/power_on.h"
#include "desktop/window_keys.h"
#include "platform/engine/system.h"

namespace {

constexpr int kBadOption = 2;

constexpr const char* kKeyHelp = R"(Keys:
  Arrows        move, climb
  Z or Space    jump; OK in menus
  X             shoot
  C             next weapon
  Enter         weapon menu; OK in menus
  Escape        pause; back in menus)";

void play(engine::HostOptions options) {
  options.assetsDir = desktop::findAssets(options.assetsDir);
  if (options.saveDir.empty()) options.saveDir = desktop::defaultSaveDir();
  options.seed = std::random_device()();

  desktop::WindowKeys keys;
  engine::WindowHost host(options, "Voltboy", keys);
  desktop::powerOn(host);
  host.run();
}

}  // namespace

int main(int argc, char** argv) try {
  engine::HostOptions options;
  CLI::App app("Voltboy: the city's lights are going out.");
  app.add_option("--assets", options.assetsDir, "The game's assets (default: beside the program)")
      ->type_name("DIR");
  app.add_option("--save-dir", options.saveDir, "Where saves go (default: ~/.local/share/voltboy)")
      ->type_name("DIR");
  app.set_version_flag("--version", "Voltboy " VOLTBOY_VERSION);
  app.footer(kKeyHelp);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 throws for help and version requests too, with exit code 0; a real mistake gives 2.
    return app.exit(error) == 0 ? EXIT_SUCCESS : kBadOption;
  }
  // Only after parsing, so that the help and version texts can still be printed.
  desktop::discardStandardOutput();
  play(options);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  engine::logError(error.what());
  return EXIT_FAILURE;
}
