/*
 * Ties stage sources into the content tool as a section that can be built, checked and previewed.
 * All three load pictures through a PictureLibrary and compile a source together with its tile
 * set. Building writes assets for the stages without problems. Checking writes nothing, but also
 * asks whether the stages as a whole are complete and use everything the game offers.
 */
#include <algorithm>
#include <set>

#include "data/stages.h"
#include "picture/image.h"
#include "picture/likeness.h"
#include "stage/compiled_stage.h"

namespace content {
namespace stages {
namespace {

namespace fs = std::filesystem;

int stageNumber(const fs::path& source) {
  const std::string name = source.filename().string();
  // Requires exactly two leading digits with something after them: "07-x.stage" gives 7, while
  // "7.stage" and "123.stage" give -1.
  const int number = name.find_first_not_of("0123456789") == 2 ? std::stoi(name) : -1;
  if (number < 0 || number >= kStageCount) {
    throw SourceError(source.string() + ":0: a stage's name begins with its number, 00 to 13");
  }
  return number;
}

// The tile set lies beside the source under the same name. It is handed over by reference, so
// callers create the library before the stages and keep it for as long.
CompiledStage compile(PictureLibrary& library, const fs::path& source) {
  const PictureFile& tiles = library.load(fs::path(source).replace_extension(".tiles"));
  return {stageNumber(source), tiles, source.string(), readSource(source)};
}

void writeAssets(const Project& project, const CompiledStage& stage) {
  const auto write = [&](int entry, const Bytes& bytes) {
    project.writeAsset("gz/" + std::string(GGZ_ENTRY_NAME[entry]), bytes);
  };
  const Facts& facts = stage.plan.facts;
  const Point size = stage.chips.size();
  write(ggz::kStages + facts.stage, stage.stageFile());
  write(ggz::kChips + facts.stage,
        encodeIndexedPng(stage.chips.sheet(), size.x, size.y, stage.tiles.palettes[0]));
  for (size_t layer = 0; layer < facts.layers.size(); ++layer) {
    // Palette 0 went into the chip sheet, so layer n takes palette n + 1. The tile set must
    // therefore have at least one palette more than there are layers.
    write(ggz::kFirstPalette + facts.layers[layer], stage.tiles.palettes[layer + 1].fileBytes());
  }
}

void build(const Project& project) {
  PictureLibrary library(project.contentDir);
  std::string problems;
  for (const fs::path& source : project.sources(".stage")) {
    const CompiledStage stage = compile(library, source);
    for (const std::string& problem : stage.plan.problems) problems += problem + '\n';
    // A stage with problems is left unwritten while the loop goes on, so one run reports the
    // problems of all stages. The throw comes after the sound ones are written.
    if (stage.plan.problems.empty()) writeAssets(project, stage);
  }
  if (!problems.empty()) throw SourceError(problems);
}

// Cuts the sheet row by row, from left to right.
std::vector<Canvas> chipsOf(const ChipSheet& chips) {
  const Canvas sheet = chips.sheet();
  std::vector<Canvas> figures;
  for (int y = 0; y < chips.size().y; y += kChipSize) {
    for (int x = 0; x < chips.size().x; x += kChipSize) {
      figures.push_back(sheet.cut({x, y, kChipSize, kChipSize}));
    }
  }
  return figures;
}

std::vector<std::string> check(const Project& project) {
  PictureLibrary library(project.contentDir);
  std::vector<std::string> problems;
  std::multiset<int> numbers;
  // Roles are told apart by address, so an actor has to point at the entry in kCast itself, not at
  // a copy.
  std::set<const Role*> roles;
  std::set<int> attributes;
  Figures tileSets;
  for (const fs::path& source : project.sources(".stage")) {
    const CompiledStage stage = compile(library, source);
    const Plan& plan = stage.plan;
    problems.insert(problems.end(), plan.problems.begin(), plan.problems.end());
    numbers.insert(plan.facts.stage);
    tileSets[source.stem().string() + ".tiles"] = chipsOf(stage.chips);
    for (const Actor& actor : plan.actors) roles.insert(actor.role);
    for (const Swarm& swarm : plan.swarms) roles.insert(swarm.role);
    for (const Screen& screen : plan.facts.route.screens) {
      for (int chip = 0; chip < kBlockChips; ++chip) {
        attributes.insert(plan.attribute(screen.place(chip % kBlockColumns, chip / kBlockColumns)));
      }
    }
  }
  for (int stage = 0; stage < kStageCount; ++stage) {
    // Catches both a missing stage, with 0 sources, and a number used twice, which the multiset
    // keeps count of.
    if (numbers.count(stage) == 1) continue;
    problems.push_back("stage " + std::to_string(stage) + " has " +
                       std::to_string(numbers.count(stage)) + " sources");
  }
  // Works on the tile sets of all stages together, so it has to wait until the loop has filled
  // them in.
  std::ranges::copy(findCopies(tileSets), std::back_inserter(problems));
  for (const Role& role : kCast) {
    if (!roles.contains(&role)) problems.push_back("no stage has '" + std::string(role.name) + "'");
  }
  if (!roles.contains(&kSpikes)) problems.emplace_back("no stage has spikes");
  for (int attribute = 0; attribute <= Chip::kPlayerWall; ++attribute) {
    if (attributes.contains(attribute)) continue;
    problems.push_back("no stage has chips of attribute " + std::to_string(attribute));
  }
  return problems;
}

void preview(const Project& project, const PreviewRequest& request) {
  PictureLibrary library(project.contentDir);
  // A tile set is shown by itself, without needing a stage that uses it. Any other extension is
  // compiled as a stage.
  if (request.source.extension() == ".tiles") {
    previewTiles(library.load(request.source), request);
  } else {
    previewStage(compile(library, request.source), request);
  }
}

}  // namespace
}  // namespace stages

Section stageSection() {
  return {"stages", {".stage", ".tiles"}, stages::build, stages::check, stages::preview};
}

}  // namespace content
