/*
 * Connects libFuzzer to fuzz() and keeps what the targets work on: one scratch folder of assets
 * and one game, both made on first use and kept for the whole process. Inputs go into the folder
 * through putFile(), and freshGame() puts the game's state back on each call.
 */
#include "fuzz/target.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>

#include "applet/core/applet.h"
#include "applib/virtual_pad.h"
#include "desktop/power_on.h"
#include "support/scratch_folder.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz({data, size});
  return 0;
}

void require(bool condition, const char* promise) {
  if (condition) return;
  std::fprintf(stderr, "broken: %s\n", promise);
  std::abort();
}

const std::string& scratchAssets() {
  static const ScratchFolder assets;
  if (fs::is_empty(assets.path())) {
    fs::copy(VOLTBOY_ASSETS_DIR "/", assets.path(), fs::copy_options::recursive);
    fs::remove_all(assets.path() + "/sound");
  }
  return assets.path();
}

void putFile(const std::string& path, Bytes bytes) {
  // Joining an absolute path drops the folder, so the save file, for one, is written where its own
  // path says.
  std::ofstream(fs::path(scratchAssets()) / path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

desktop::HeadlessGame& freshGame(bool drawing) {
  static desktop::HeadlessGame game({.assetsDir = scratchAssets(), .drawing = drawing});
  static const GameState loaded = [] {
    desktop::discardStandardOutput();
    do game.step();
    while (game.applet().ctrlFunc != scene<&APPLET::NorvexLogoInit>);
    return GameState(game.applet());
  }();
  game.applet().pad->set(PAD_MODE_NONE);
  // Assigns only the GameState part of the applet; the pad's mode and the keys are reset
  // separately around it.
  static_cast<GameState&>(game.applet()) = loaded;
  game.applet().KeyReset();
  return game;
}

uint32_t checksum(Bytes bytes) { return crc32_z(0, bytes.data(), bytes.size()); }
