// A loaded stage: its blocks, the grid that places them, and its spawn lists.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "data/chips.h"

// An enemy or an item. Its y counts from the top of the grid, not from the start row.
struct MAP_ENTRY {
  int16_t x = 0;
  int16_t y = 0;
  uint8_t flag = 0;  // on screen or used up: not to be spawned again until re-armed
};

// The stretch of one screen row, in 128-pixel units, in which a generator runs.
struct MAP_EX_ENTRY {
  int16_t fromUnit = 0;
  int16_t row = 0;
  int16_t toUnit = 0;
  int16_t spare = 0;
  uint8_t state = 0;
};

template <class Entry>
struct MAP_LIST {
  std::vector<Entry> entries;
  int16_t kind = 0;  // an index into EnemyCharaTbl or ItemDataTbl
};

// One byte for each screen cell, indexed [column][row].
class CellGrid {
 public:
  CellGrid() = default;
  CellGrid(int width, int height)
      : width_(width), height_(height), cells_(static_cast<size_t>(width) * height) {}

  uint8_t* operator[](int column) { return &cells_[column * height_]; }
  const uint8_t* operator[](int column) const { return &cells_[column * height_]; }

  // As [column][row], but outside the grid there is no screen.
  int at(int column, int row) const {
    const bool inside = column >= 0 && column < width_ && row >= 0 && row < height_;
    return inside ? (*this)[column][row] : kNoBlock;
  }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> cells_;
};

using BlockChips = std::array<uint8_t, kBlockChips>;

struct MAP_DATA {
  int32_t gridW = 0;
  int32_t gridH = 0;
  int32_t startRowY = 0;
  std::vector<BlockChips> chipNo;
  std::vector<BlockChips> chipAtb;
  CellGrid blockGrid;
  CellGrid orderGrid;  // each screen's place along the path, from 0
  std::vector<std::vector<uint8_t>> enemyParam;
  std::vector<std::array<uint8_t, kBlockColumns>> pitMap;
  std::vector<MAP_LIST<MAP_ENTRY>> enemyList;
  std::vector<MAP_LIST<MAP_ENTRY>> itemList;
  std::vector<MAP_LIST<MAP_EX_ENTRY>> exList;

  int blockCount() const { return static_cast<int>(chipNo.size()); }
  // The y of the top edge of a grid row. Actors and the view count y from the start row; only the
  // spawn lists count it from the top of the grid.
  int rowTopY(int row) const { return row * kBlockHeight - startRowY; }
  bool hasBlock(int block) const { return block >= 0 && block < blockCount(); }

  // The attribute of chip (16 * row + column); empty where there is no such block or chip.
  int attributeAt(int block, int chip) const {
    const bool exists = hasBlock(block) && chip >= 0 && chip < kBlockChips;
    return exists ? chipAtb[block][chip] : int{Chip::kEmpty};
  }
};

// An actor's link back to the entry that spawned it.
constexpr int makeSpawnLink(int list, int entry) { return list * 256 + entry; }

// The entry that a spawn link names, or null when it names none.
template <class Entry>
Entry* linkedEntry(std::vector<MAP_LIST<Entry>>& lists, int link) {
  if (link < 0) return nullptr;
  const size_t list = link / 256;
  const size_t entry = link % 256;
  if (list >= lists.size() || entry >= lists[list].entries.size()) return nullptr;
  return &lists[list].entries[entry];
}

// Reads a stage file. For one that is cut short or could not be played it gives nothing, and
// points `problem` at the reason.
std::optional<MAP_DATA> parseStage(std::span<const uint8_t> file, const char** problem = nullptr);
