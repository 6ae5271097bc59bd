#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "data/actor_data.h"
#include "data/stages.h"

struct SavePoint;

/// Once the view reaches this screen, the hero restarts at the stage's point of this number.
struct SavePointCheck {
  int16_t column, row, point;
};

/// The applet's views of the built-in tables. They are empty until loaded, and play never changes
/// them.
struct LoadedTables {
  template <typename T>
  using PerSheet = std::array<std::span<const T>, actor_data::kSheetCount>;

  std::array<std::span<const actor_data::Script>, actor_data::kCharaCount> actionSet;
  PerSheet<_C_CONV> cutSet;
  PerSheet<const int8_t*> patternSet;
  PerSheet<int8_t> patternSize;

  std::array<std::span<const SavePoint>, kStageCount> savePointList;
  std::array<std::vector<int16_t>, kStageCount> savePointCorrection;
  std::array<std::vector<SavePointCheck>, kStageCount> savePointCheck;  ///< For the mode chosen.
};
