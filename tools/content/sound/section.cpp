/*
 * Joins the sound sources to the content tool, which can build the assets, list problems or draw
 * one score. Building renders the effects into a single bank, then reads all scores and shares the
 * tunes out among worker threads. Checking renders the effects and reads the scores the same way,
 * but gathers gaps, silence and clashes in a list; a source that cannot be read still ends it with
 * an error.
 */
#include "core/section.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <list>
#include <thread>

#include "data/sounds.h"
#include "sound/encode.h"
#include "sound/piano_roll.h"
#include "sound/recipe.h"

namespace content {
namespace sound {
namespace {

constexpr int kDefaultZoom = 3;

std::vector<Line> readAll(const Project& project, std::string_view extension) {
  std::vector<Line> lines;
  for (const auto& file : project.sources(extension)) {
    std::ranges::move(readSource(file), std::back_inserter(lines));
  }
  return lines;
}

// Every score of the project, with what its tunes point into.
struct Songbook {
  explicit Songbook(const Project& project) : band(readBand(readAll(project, ".band"))) {
    for (const auto& file : project.sources(".score")) {
      // The notes point to these lines. A list leaves its elements in place as it grows, where a
      // vector would move them.
      const std::vector<Line>& lines = scores.emplace_back(readSource(file));
      // Caught here because the reader's own error for an empty score cannot name the file.
      if (lines.empty()) throw SourceError(file.string() + ":1: the score is empty");
      Tune tune = readTune(lines, band);
      if (has(tune.number)) lines.front().fail("another score has this music number");
      tunes.push_back(std::move(tune));
    }
  }

  bool has(int number) const { return std::ranges::count(tunes, number, &Tune::number) > 0; }

  // Declared first, hence filled before the constructor's body reads scores against it.
  Band band;
  std::list<std::vector<Line>> scores;
  std::vector<Tune> tunes;
};

// In the bank's order; an effect without a recipe is empty.
std::vector<Samples> renderEffects(const Project& project) {
  std::vector<Samples> effects(Sound::kCount);
  for (const Line& line : readAll(project, ".effects")) {
    if (line.word(0) != "effect") line.fail("expected 'effect NUMBER'");
    const auto number =
        int(parseNumber(line, line.word(1), Sound::kFirst, Sound::kFirst + Sound::kCount - 1));
    Samples& effect = effects[number - Sound::kFirst];
    // Emptiness can serve as the mark, because a recipe that makes no sound fails instead of
    // returning nothing.
    if (!effect.empty()) line.fail("another effect has this number");
    effect = renderRecipe(line);
  }
  return effects;
}

void buildStream(const Project& project, const Tune& tune) {
  const std::string name = "sound/" + std::to_string(tune.number + 1) + ".cks";
  const Stereo sound = renderTune(tune);
  // The tune is rendered each time, and the slow encoding is skipped if the stream on disk already
  // holds this sound.
  if (isStreamOf(readFile(project.assetsDir / name), sound)) return;
  project.writeAsset(name, encodeStream(sound));
}

void build(const Project& project) {
  project.writeAsset("sound/se.ckb", encodeBank(renderEffects(project)));

  const Songbook songbook(project);
  std::atomic<size_t> next = 0;
  // The standard library may report 0 threads when it cannot tell, so at least one worker is made.
  std::vector<std::future<void>> workers(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  for (std::future<void>& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      // The atomic counter hands each tune to one worker, and since music numbers are unique, no
      // two workers write the same asset.
      for (size_t i; (i = next++) < songbook.tunes.size();) buildStream(project, songbook.tunes[i]);
    });
  }
  // Waits for the worker and rethrows its error here. If that cuts the loop short, destroying the
  // remaining futures still waits for their threads, before the songbook they read goes away.
  for (std::future<void>& worker : workers) worker.get();
}

std::vector<std::string> check(const Project& project) {
  std::vector<std::string> problems;
  const std::vector<Samples> effects = renderEffects(project);
  for (int i = 0; i < Sound::kCount; ++i) {
    // A recipe may set level 0, so an effect can have samples and still be silent.
    if (std::ranges::any_of(effects[i], [](float sample) { return std::abs(sample) > 0; }))
      continue;
    problems.push_back("effect " + std::to_string(Sound::kFirst + i) +
                       (effects[i].empty() ? " has no recipe" : " is silent"));
  }
  const Songbook songbook(project);
  for (int n = 0; n < Music::kCount; ++n) {
    if (!songbook.has(n)) problems.push_back("music " + std::to_string(n) + " has no score");
  }
  for (const Tune& tune : songbook.tunes) {
    if (std::ranges::all_of(tune.voices, [](const auto& notes) { return notes.empty(); })) {
      problems.push_back("music " + std::to_string(tune.number) + " is silent");
    }
    for (const auto& [note, what] : findClashes(tune)) {
      problems.push_back(note->line->file + ":" + std::to_string(note->line->number) + ": " + what);
    }
  }
  return problems;
}

void preview(const Project& project, const PreviewRequest& request) {
  const Band band = readBand(readAll(project, ".band"));
  // Named variables, because the tune points into lines and band while the roll is drawn.
  const std::vector<Line> lines = readSource(request.source);
  const Image roll =
      drawPianoRoll(readTune(lines, band), request.zoom ? request.zoom : kDefaultZoom);
  writeFile(request.output, roll.encodePng());
}

}  // namespace
}  // namespace sound

Section soundSection() { return {"sound", {".score"}, sound::build, sound::check, sound::preview}; }

}  // namespace content
