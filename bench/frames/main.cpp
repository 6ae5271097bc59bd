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

void playThrough(benchmark::State& state, const std::vector<std::string>& scripts, bool drawing) {
  bench::PlayTimes times;
  for ([[maybe_unused]] auto iteration : state) {
    times = bench::playThrough(scripts, drawing);
    state.SetIterationTime(times.total);
  }
  state.counters["frames"] = times.frames;
  state.counters["frames_a_second"] = times.frames / times.total;
  state.counters["slowest_ms"] = times.slowest.seconds * kMilliseconds;
  state.counters["stage_load_ms"] = times.slowestStageLoad * kMilliseconds;
  state.SetLabel(
      "slowest: " + std::filesystem::path(scripts[times.slowest.script]).stem().string() +
      ", frame " + std::to_string(times.slowest.number) + ", " + std::string(times.slowest.scene));
}

void paletteChange(benchmark::State& state, const char* asset) {
  const engine::HeadlessHost host({.assetsDir = desktop::findAssets("")});
  Palette palette{};
  _IDIB picture;
  picture.pngData = engine::readFile(asset);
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
  const std::vector<std::string> scripts(argv + 1, argv + argc);
  if (scripts.empty()) throw std::runtime_error("name the scripts of a play-through, in order");
  for (const bool drawing : {false, true}) {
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
