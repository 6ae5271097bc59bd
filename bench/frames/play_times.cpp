#include "play_times.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "applet/core/applet.h"
#include "applet/core/scene_names.h"
#include "desktop/folders.h"
#include "measuring.h"
#include "replay/runner.h"

namespace bench {
namespace {

// Start-up is measured as the time to the first picture.
constexpr int kStartUpFrames = 1;

struct ScratchFolder {
  ScratchFolder() {
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  std::string path = std::filesystem::temp_directory_path() / "voltboy-bench-XXXXXX";
};

bool loadsStage(std::string_view scene) {
  return scene == "StartReadyInit" || scene == "ReadyInit";
}

PlayTimes addScript(PlayTimes times, std::span<const std::string> scripts, size_t index,
                    const engine::HostOptions& options) {
  std::ifstream file(scripts[index]);
  if (!file) throw std::runtime_error("cannot read " + scripts[index]);
  const replay::Script script = replay::parseScript(file);

  desktop::HeadlessGame game(options);
  std::string_view scene;
  double began = cpuSeconds();
  const replay::Step* unmet = replay::run(game, script, [&] {
    if (options.drawing) game.host().window();
    const double ended = cpuSeconds();
    const double seconds = ended - std::exchange(began, ended);
    ++times.frames;
    times.total += seconds;
    if (game.frame() > kStartUpFrames && seconds > times.slowest.seconds) {
      times.slowest = {seconds, index, game.frame(), scene};
    }
    if (loadsStage(scene)) times.slowestStageLoad = std::max(times.slowestStageLoad, seconds);
    scene = sceneName(game.applet().ctrlFunc);
  });
  if (unmet) throw std::runtime_error(scripts[index] + " did not reach " + unmet->until);
  return times;
}

}  // namespace

PlayTimes playThrough(std::span<const std::string> scripts, bool drawing) {
  const ScratchFolder saves;
  const engine::HostOptions options{
      .assetsDir = desktop::findAssets(""), .saveDir = saves.path, .drawing = drawing};
  PlayTimes times;
  for (size_t i = 0; i < scripts.size(); ++i) {
    const auto sum = inOwnProcess([&] { return addScript(times, scripts, i, options); });
    if (!sum) throw std::runtime_error("the play-through failed");
    times = *sum;
  }
  return times;
}

}  // namespace bench
