// Any bytes as the save file. Loading leaves the file alone, and the game can be played from it.
#include <algorithm>

#include "applet/core/applet.h"
#include "fuzz/target.h"
#include "platform/engine/files.h"
#include "soak/monkey.h"

namespace {

constexpr int kLoadingFrames = 3;
constexpr int kFrames = 600;

}  // namespace

void fuzz(Bytes input) {
  desktop::HeadlessGame& game = freshGame(false);
  const std::string path = engine::writablePath() + SAVE_FILE_NAME;
  putFile(path, input);
  game.applet().ctrlFunc = scene<&APPLET::Loading00>;
  game.step(desktop::Key::kNone, kLoadingFrames);
  require(input.empty() || std::ranges::equal(engine::readFile(path), input),
          "loading keeps the save file");

  soak::Monkey monkey(checksum(input));
  for (int frame = 0; frame < kFrames; ++frame) game.step(monkey.keys(game.applet()));
}
