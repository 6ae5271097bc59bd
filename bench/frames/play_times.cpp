/*
 * Measures the CPU time of each frame in a series of replay scripts. One pass plays the scripts in
 * order, each in a process of its own, and they share a scratch save folder, so only the saves on
 * disk carry over from one script to the next. The child hands its frames back as raw bytes, so a
 * scene name must point to text that lies at the same address in the parent. Passes are then
 * matched frame by frame, which needs them to be equally long.
 */
#include "play_times.h"

#include <filesystem>
#include <fstream>

#include "applet/core/applet.h"
#include "applet/core/scene_names.h"
#include "desktop/folders.h"
#include "desktop/power_on.h"
#include "measuring.h"
#include "replay/runner.h"

namespace bench {
namespace {

constexpr int kPasses = 3;

struct ScratchFolder {
  ScratchFolder() {
    // mkdtemp writes the real name over the X's in place, so path is what the destructor must
    // delete.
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

std::vector<Frame> playScript(const std::string& path, const engine::HostOptions& options) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  const replay::Script script = replay::parseScript(file);

  // Runs in the child process, so the parent's report is still printed.
  desktop::discardStandardOutput();
  desktop::HeadlessGame game(options);
  std::vector<Frame> frames;
  std::string_view scene;
  double began = cpuSeconds();
  const replay::Step* unmet = replay::run(game, script, [&] {
    if (options.drawing) game.host().window();
    // The scene is the one noted after the previous frame, so the first frame's is empty.
    frames.push_back({.seconds = cpuSeconds() - began, .number = game.frame(), .scene = scene});
    scene = sceneName(game.applet().ctrlFunc);
    // Read last, so that the bookkeeping above is charged to no frame.
    began = cpuSeconds();
  });
  if (unmet) throw std::runtime_error(path + " did not reach " + unmet->until);
  return frames;
}

std::vector<Frame> playAll(std::span<const std::string> scripts, bool drawing) {
  // Made anew for each pass: saves left by an earlier pass would change the work done.
  const ScratchFolder saves;
  const engine::HostOptions options{
      .assetsDir = desktop::findAssets(""), .saveDir = saves.path, .drawing = drawing};
  std::vector<Frame> frames;
  for (size_t i = 0; i < scripts.size(); ++i) {
    for (Frame frame : inOwnProcess<Frame>([&] { return playScript(scripts[i], options); })) {
      frame.script = i;
      frames.push_back(frame);
    }
  }
  return frames;
}

}  // namespace

std::vector<Frame> timeFrames(std::span<const std::string> scripts, bool drawing) {
  std::vector<Frame> frames = playAll(scripts, drawing);
  for (int pass = 1; pass < kPasses; ++pass) {
    const std::vector<Frame> again = playAll(scripts, drawing);
    if (again.size() != frames.size()) throw std::runtime_error("the passes differ in length");
    for (size_t i = 0; i < frames.size(); ++i) {
      frames[i].seconds = std::min(frames[i].seconds, again[i].seconds);
    }
  }
  return frames;
}

}  // namespace bench
