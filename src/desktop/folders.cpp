/*
 * Works out where the game's assets are and where its saves belong, without creating either
 * folder. Each search takes the first candidate that passes its test and throws when none does,
 * with a message that names the option to use.
 */
#include "desktop/folders.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/engine/files.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

bool holdsAssets(const fs::path& folder) {
  // One file of each kind: pictures, pad, stages and sound.
  return std::ranges::all_of(
      std::array{"gz/font.png", "pad/voltboy_ui.ssbp", "gz/bc.dat", "sound/se.ckb"},
      [&](const char* file) {
        // With an error code, a missing or unreadable path counts as false instead of throwing, so
        // the next candidate still gets its turn.
        std::error_code ignored;
        return fs::is_regular_file(folder / file, ignored);
      });
}

// XDG has relative paths ignored.
fs::path absoluteFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  // Unset, empty and relative values all become the empty path that defaultSaveDir() tests for.
  return value && fs::path(value).is_absolute() ? value : "";
}

}  // namespace

std::string findAssets(const std::string& asked) {
  const fs::path program = engine::programFolder();
  const fs::path folder = asked.empty() ? program / "assets" : fs::path(asked);
  if (holdsAssets(folder)) return folder;
  const fs::path installed = program / "../share/voltboy/assets";
  // Tried only when no folder was asked for, so a mistyped --assets is reported rather than
  // replaced.
  if (asked.empty() && holdsAssets(installed)) return installed;
  throw std::runtime_error("the game's assets are not in " + folder.string() +
                           " (name their folder with --assets)");
}

std::string defaultSaveDir() {
  if (const fs::path data = absoluteFromEnvironment("XDG_DATA_HOME"); !data.empty()) {
    return data / "voltboy";
  }
  if (const fs::path home = absoluteFromEnvironment("HOME"); !home.empty()) {
    return home / ".local/share/voltboy";
  }
  throw std::runtime_error("HOME is not set (name a folder for saves with --save-dir)");
}

}  // namespace desktop
