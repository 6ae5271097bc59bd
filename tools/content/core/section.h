#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/project.h"

namespace content {

// voltboy-content preview SOURCE [NAME...] [-o FILE] [-z ZOOM]
struct PreviewRequest {
  std::filesystem::path source;
  std::vector<std::string> names;  // What to show of the source; empty for all of it.
  std::filesystem::path output;
  int zoom = 0;  // 0 leaves it to the section.
};

// One kind of content. A mistake in a source is thrown as a SourceError.
struct Section {
  std::string name;                     // As in "voltboy-content build NAME".
  std::vector<std::string> extensions;  // Of the sources that it previews.
  void (*build)(const Project&);
  std::vector<std::string> (*check)(const Project&);  // What is missing, blank or miscounted.
  void (*preview)(const Project&, const PreviewRequest&);
};

Section pictureSection();
Section stageSection();
Section soundSection();

}  // namespace content
