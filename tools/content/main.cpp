/*
 * Parses the command line and passes the work to sections, which bundle the build, check and
 * optional preview callbacks for one kind of source. The folders start as compiled-in paths, which
 * options may replace before a command sees the Project. Failures travel as exceptions to main,
 * which prints them to stderr and returns 1, while problems found by a check go to stdout and only
 * set the exit status.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "core/section.h"
#include "data/stages.h"
#include "stage/facts.h"

namespace content {
namespace {

// An empty name selects every section. Any other must match exactly, and one that matches none
// throws, so a mistyped name cannot pass for a run with nothing to do.
std::vector<Section> chooseSections(const std::string& name) {
  std::vector<Section> sections = {pictureSection(), stageSection(), soundSection()};
  if (name.empty()) return sections;
  std::erase_if(sections, [&](const Section& section) { return section.name != name; });
  if (sections.empty()) throw std::runtime_error("there is no section '" + name + "'");
  return sections;
}

int check(const Project& project, const std::string& sectionName) {
  int status = 0;
  for (const Section& section : chooseSections(sectionName)) {
    for (const std::string& problem : section.check(project)) {
      std::cout << problem << '\n';
      status = 1;
    }
  }
  return status;
}

void preview(const Project& project, PreviewRequest request) {
  if (request.output.empty()) {
    // The += appends without a path separator: hero.txt with assets in x/assets gives
    // x/previews/hero.png, and a stem like a.b keeps its ".b".
    request.output = project.assetsDir.parent_path() / "previews" / request.source.stem();
    request.output += ".png";
  }
  for (const Section& section : chooseSections("")) {
    // The callback may be unset, so it is tested first. The first section that lists the
    // extension, dot included, draws the preview.
    if (section.preview &&
        std::ranges::count(section.extensions, request.source.extension().string())) {
      section.preview(project, request);
      std::cout << request.output.string() << '\n';
      return;
    }
  }
  throw std::runtime_error("there is no preview of " + request.source.string());
}

int run(int argc, char** argv) {
  Project project{VOLTBOY_CONTENT_DIR, VOLTBOY_ASSETS_DIR, VOLTBOY_GENERATED_DIR};
  std::string sectionName;
  PreviewRequest request;

  CLI::App app("Turns the sources under content/ into the game's assets.");
  // Subcommands inherit fallthrough when they are added, so it is set before them. It lets
  // --assets and its like also follow the command's name.
  app.require_subcommand(1)->fallthrough();
  app.add_option("--content", project.contentDir, "The folder of the sources");
  app.add_option("--assets", project.assetsDir, "The folder for the assets");
  app.add_option("--generated", project.generatedDir, "The folder for generated C++");
  CLI::App* building = app.add_subcommand("build", "Write the assets");
  CLI::App* checking = app.add_subcommand("check", "List what is missing, blank or miscounted");
  for (CLI::App* command : {building, checking}) {
    command->add_option("section", sectionName, "pictures, stages or sound; all by default");
  }
  CLI::App* previewing = app.add_subcommand("preview", "Draw one source as a PNG");
  previewing->add_option("source", request.source)->required()->check(CLI::ExistingFile);
  previewing->add_option("names", request.names, "What to show of it; everything by default");
  previewing->add_option("-o,--output", request.output, "The file to write");
  previewing->add_option("-z,--zoom", request.zoom, "The enlargement")->check(CLI::Range(1, 32));
  int stage = 0;
  CLI::App* listing = app.add_subcommand("facts", "List what the game's code fixes in a stage");
  listing->add_option("stage", stage)->required()->check(CLI::Range(0, kStageCount - 1));
  // On a parse error or --help this macro returns from run with CLI11's exit code, so no command
  // starts with half-read options.
  CLI11_PARSE(app, argc, argv);

  if (*checking) return check(project, sectionName);
  if (*listing) std::cout << stages::Facts(stage).describe();
  if (*previewing) preview(project, request);
  if (*building) {
    for (const Section& section : chooseSections(sectionName)) section.build(project);
  }
  return 0;
}

}  // namespace
}  // namespace content

int main(int argc, char** argv) {
  try {
    return content::run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
