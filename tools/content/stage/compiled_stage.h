#pragma once

#include <filesystem>

#include "core/section.h"
#include "stage/chip_sheet.h"

namespace content::stages {

// A tile set and a plan, checked and turned into chips. `tileSource` must outlive it.
struct CompiledStage {
  CompiledStage(int stage, const PictureFile& tileSource, const std::string& planName,
                const std::vector<Line>& planSource);

  TileSet tiles;
  Plan plan;
  ChipSheet chips;

  Bytes stageFile() const;
};

void previewStage(const CompiledStage& stage, const PreviewRequest& request);
void previewTiles(const PictureFile& source, const PreviewRequest& request);

}  // namespace content::stages
