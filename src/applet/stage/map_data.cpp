// The stage file: unsigned bytes, section after section, in the order that parseStage reads them.
#include "applet/stage/map_data.h"

#include <algorithm>
#include <limits>

#include "data/spawn_tables.h"

namespace {

// Positions in the stage are kept in 16 bits.
constexpr int kMaxGridWidth = std::numeric_limits<int16_t>::max() / kBlockWidth;
// The division rounds down, so the far edge of the largest grid still fits: a screen 256 pixels
// wide allows 32767 / 256 = 127 columns.
constexpr int kMaxGridHeight = std::numeric_limits<int16_t>::max() / kBlockHeight;

constexpr int kEntryStep = 8;  // pixels

// Past the end of the file it reads zeros, and remembers that it did.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> file) : rest_(file) {}

  // Only a read beyond the end sets the flag; a file that ends exactly at its last field leaves it
  // clear. Callers can therefore read straight through and test once.
  uint8_t byte() {
    if (rest_.empty()) {
      ranOut_ = true;
      return 0;
    }
    const uint8_t value = rest_.front();
    rest_ = rest_.subspan(1);
    return value;
  }
  void fill(std::span<uint8_t> bytes) {
    for (uint8_t& value : bytes) value = byte();
  }
  bool ranOut() const { return ranOut_; }

 private:
  std::span<const uint8_t> rest_;
  bool ranOut_ = false;
};

template <class Block>
void readBlocks(Reader& in, std::vector<Block>& blocks, int count) {
  blocks.resize(count);
  for (Block& block : blocks) in.fill(block);
}

// The file runs along each row while CellGrid stores column by column, so cells are placed one at
// a time. A width or height of 0 reads nothing.
CellGrid readGrid(Reader& in, int width, int height) {
  CellGrid grid(width, height);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) grid[column][row] = in.byte();
  }
  return grid;
}

void readEntry(Reader& in, MAP_ENTRY& entry) {
  // Both pixel offsets come before both screen numbers, so these reads must keep their order.
  // Bytes 3, 5, 2, 1 give x = 24 + 2 * kBlockWidth and y = 40 + kBlockHeight.
  const int x = in.byte() * kEntryStep;
  const int y = in.byte() * kEntryStep;
  entry.x = static_cast<int16_t>(x + in.byte() * kBlockWidth);
  entry.y = static_cast<int16_t>(y + in.byte() * kBlockHeight);
}

void readEntry(Reader& in, MAP_EX_ENTRY& entry) {
  entry.fromUnit = in.byte();
  entry.row = in.byte();
  entry.toUnit = in.byte();
  entry.spare = in.byte();
}

// Both counts are single bytes, so no list exceeds 255 entries and makeSpawnLink can pack list *
// 256 + entry without two links coinciding.
template <class Entry>
void readLists(Reader& in, std::vector<MAP_LIST<Entry>>& lists) {
  lists.resize(in.byte());
  for (MAP_LIST<Entry>& list : lists) {
    list.kind = in.byte();
    list.entries.resize(in.byte());
    for (Entry& entry : list.entries) readEntry(in, entry);
  }
}

template <class Lists, class Table>
bool kindsAreIn(const Lists& lists, const Table& table) {
  return std::ranges::all_of(lists,
                             [&](const auto& list) { return list.kind < std::ssize(table); });
}

// The size test must come first: findStartRow later reads column 0, which has to exist.
const char* findProblem(const MAP_DATA& map) {
  if (map.gridW < 1 || map.gridW > kMaxGridWidth || map.gridH < 1 || map.gridH > kMaxGridHeight) {
    return "the size of its grid cannot be used";
  }
  for (int column = 0; column < map.gridW; ++column) {
    for (int row = 0; row < map.gridH; ++row) {
      const int block = map.blockGrid[column][row];
      if (block != kNoBlock && !map.hasBlock(block)) return "its grid names a block that it lacks";
    }
  }
  if (!kindsAreIn(map.enemyList, EnemyCharaTbl) || !kindsAreIn(map.exList, EnemyCharaTbl) ||
      !kindsAreIn(map.itemList, ItemDataTbl)) {
    return "a spawn list is of an unknown kind";
  }
  return nullptr;
}

// Searches the first column from the bottom up for order 0. Row 0 is the fallback and is not
// tested.
int findStartRow(const MAP_DATA& map) {
  for (int row = map.gridH - 1; row > 0; --row) {
    if (map.orderGrid[0][row] == 0) return row;
  }
  return 0;
}

}  // namespace

std::optional<MAP_DATA> parseStage(std::span<const uint8_t> file, const char** problem) {
  Reader in(file);
  MAP_DATA map;
  const int blockCount = in.byte();
  readBlocks(in, map.chipNo, blockCount);
  readBlocks(in, map.chipAtb, blockCount);
  map.gridW = in.byte();
  map.gridH = in.byte();
  map.blockGrid = readGrid(in, map.gridW, map.gridH);
  readLists(in, map.enemyList);
  readLists(in, map.exList);
  readLists(in, map.itemList);
  map.orderGrid = readGrid(in, map.gridW, map.gridH);
  readBlocks(in, map.pitMap, blockCount);
  // One byte for each enemy, indexed as enemyList is; the list lengths read earlier say how many
  // bytes to take.
  for (const auto& list : map.enemyList) in.fill(map.enemyParam.emplace_back(list.entries.size()));

  // Running out is tested first, because the zeros read past the end could make findProblem give a
  // misleading reason.
  if (const char* found = in.ranOut() ? "it is missing or cut short" : findProblem(map)) {
    if (problem) *problem = found;
    return std::nullopt;
  }
  map.startRowY = findStartRow(map) * kBlockHeight;
  return map;
}
