// voltboy-bench [BENCHMARK OPTION...] SCRIPT...: see docs/performance.md.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>

#include "desktop/folders.h"
#include "handset/dib_wrapper.h"
#include "platform/engine/files.h"
#include "platform/engine/headless_host.h"
#include "play_times.h"

namespace {

constexpr double kMilliseconds = 1000;

// The first frame is measured as the time to the first picture.
bool followsStartUp(const bench::Frame& frame) { return frame.number > 1; }

// A frame carries the scene that was in control when it began, so these are the frames that ran
// one of the two init scenes.
bool loadsStage(const bench::Frame& frame) {
  return frame.scene == "StartReadyInit" || frame.scene == "ReadyInit";
}

// Only a strictly greater time replaces the slowest so far, so the earlier of two equal frames
// wins. When no frame counts, the result has 0 seconds, script 0 and an empty scene; a
// play-through that loads no stage thus reports 0 for stage_load_ms.
bench::Frame slowestOf(std::span<const bench::Frame> frames, bool (*counts)(const bench::Frame&)) {
  bench::Frame slowest;
  for (const bench::Frame& frame : frames) {
    if (counts(frame) && frame.seconds > slowest.seconds) slowest = frame;
  }
  return slowest;
}

void playThrough(benchmark::State& state, const std::vector<std::string>& scripts, bool drawing) {
  std::vector<bench::Frame> frames;
  double total = 0;
  for ([[maybe_unused]] auto iteration : state) {
    frames = bench::timeFrames(scripts, drawing);
    total = 0;
    for (const bench::Frame& frame : frames) total += frame.seconds;
    // The benchmark is registered with manual time, so this sum of the frames' least times is what
    // gets reported. A clock around the loop would also count the repeated passes and the start of
    // the processes.
    state.SetIterationTime(total);
  }
  const bench::Frame slowest = slowestOf(frames, followsStartUp);
  const auto count = static_cast<double>(frames.size());
  state.counters["frames"] = count;
  // A rate over CPU time: 3000 frames that cost 1.5 seconds give 2000.
  state.counters["frames_a_second"] = count / total;
  state.counters["slowest_ms"] = slowest.seconds * kMilliseconds;
  state.counters["stage_load_ms"] = slowestOf(frames, loadsStage).seconds * kMilliseconds;
  state.SetLabel("slowest: " + std::filesystem::path(scripts[slowest.script]).stem().string() +
                 ", frame " + std::to_string(slowest.number) + ", " + std::string(slowest.scene));
}

void paletteChange(benchmark::State& state, const char* asset) {
  const engine::HeadlessHost host({.assetsDir = desktop::findAssets("")});
  Palette palette{};
  _IDIB picture;
  picture.pngData = engine::readFile(asset);
  // The picture points at the local palette, so the change made in the loop reaches the flush
  // without setting this again.
  picture.palette = palette.data();
  for ([[maybe_unused]] auto iteration : state) {
    ++palette.front();  // Colours never seen before, so that nothing remembered helps.
    IDIB_WRapper::_IDIB_FlushPalette(&picture);
  }
  if (!picture.texture) state.SkipWithError("the picture did not load");
}
BENCHMARK_CAPTURE(paletteChange, hero, "gz/ch_volt.png")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(paletteChange, chips, "gz/chip_b.png")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) try {
  benchmark::Initialize(&argc, argv);
  // Initialize takes the options it knows out of argv and lowers argc, so what is left after the
  // program's name is the scripts.
  const std::vector<std::string> scripts(argv + 1, argv + argc);
  if (scripts.empty()) throw std::runtime_error("name the scripts of a play-through, in order");
  for (const bool drawing : {false, true}) {
    // One iteration is enough, as timeFrames repeats the passes itself.
    benchmark::RegisterBenchmark(drawing ? "playThrough/drawing_on" : "playThrough/drawing_off",
                                 playThrough, scripts, drawing)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
} catch (const std::exception& error) {
  std::cerr << "voltboy-bench: " << error.what() << '\n';
  return EXIT_FAILURE;
}
