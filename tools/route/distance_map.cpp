/*
 * Finds the cheapest way from each chip to a goal by Dijkstra's algorithm, run backwards from the
 * goals. The constructor sizes the grid, picks the goal cells and spreads the distances outwards,
 * pricing each move by the terrain around it. From then on the table is only read: the hero's
 * position is turned into a chip, and its distance is refined by where in the chip he is.
 */
#include "route/distance_map.h"

#include <algorithm>
#include <cstdlib>
#include <queue>

namespace route {
namespace {

// Marks a chip that the spread has not settled, and is also the answer for cells outside the grid.
constexpr int kUnreachable = 1 << 28;
constexpr int kJumpChips = 3;

constexpr int kRunCost = kChipSize;
constexpr int kFallCost = 8;
constexpr int kRiseCost = 20;
// Open air can only be crossed on something that the map does not show.
constexpr int kFlyCost = 24;
// Six times an ordinary rise, so that the way leads up through open air only where other ways are
// much longer.
constexpr int kSoarCost = 120;

bool isWater(int attribute) {
  return attribute == Chip::kWaterTop || attribute == Chip::kDeepWater;
}

bool isOpen(int attribute) {
  return attribute == Chip::kEmpty || attribute == Chip::kLadder || attribute == Chip::kShutter ||
         isWater(attribute);
}

}  // namespace

// Members are initialised in the order of their declaration, so both sizes are known when
// distance_ is made. It must be filled before the spread, which skips chips that already have a
// distance.
DistanceMap::DistanceMap(const GameState& game)
    : map_(game),
      columns_(game.gridW * kBlockColumns),
      rows_(game.gridH * kBlockRows),
      distance_(static_cast<size_t>(columns_) * rows_, kUnreachable) {
  spreadFrom(goals(game));
}

bool DistanceMap::inside(Cell cell) const {
  return cell.column >= 0 && cell.column < columns_ && cell.row >= 0 && cell.row < rows_;
}

int DistanceMap::order(Cell cell) const {
  if (!inside(cell)) return kNoOrder;
  return map_.orderGrid.at(cell.column / kBlockColumns, cell.row / kBlockRows);
}

// Outside the grid all is open air. What keeps the hero from going there is order, which fitsHero
// asks as well.
int DistanceMap::attribute(Cell cell) const {
  if (!inside(cell)) return Chip::kEmpty;
  const int block = map_.blockGrid.at(cell.column / kBlockColumns, cell.row / kBlockRows);
  return map_.attributeAt(block,
                          cell.row % kBlockRows * kBlockColumns + cell.column % kBlockColumns);
}

// The chip above must be open too, except in the top row of a block, where it would belong to
// another screen.
bool DistanceMap::fitsHero(Cell cell) const {
  const bool headroom =
      cell.row % kBlockRows == 0 || isOpen(attribute({cell.column, cell.row - 1}));
  return order(cell) != kNoOrder && isOpen(attribute(cell)) && headroom;
}

bool DistanceMap::withinAJumpOfFooting(Cell cell) const {
  if (isWater(attribute(cell)) || attribute(cell) == Chip::kLadder) return true;
  // Footing is sought only down to the last row of the cell's own block. From row 5, rows 6 to 9
  // are tried if the block goes that far.
  const int lastRow = cell.row / kBlockRows * kBlockRows + kBlockRows - 1;
  for (int dx = -2; dx <= 2; ++dx) {
    const int column = cell.column + dx;
    if (!isOpen(attribute({column, cell.row}))) continue;
    for (int row = cell.row + 1; row <= std::min(cell.row + 1 + kJumpChips, lastRow); ++row) {
      const int below = attribute({column, row});
      if (!isOpen(below) || below == Chip::kLadder) return true;
    }
  }
  return false;
}

// The price of the hero's move from `from` to `to`. Only `from` is tested for room, since `to` is
// either a goal or was tested when the spread reached it.
std::optional<int> DistanceMap::stepCost(Cell from, Cell to) const {
  if (!fitsHero(from) || std::abs(order(from) - order(to)) > 1) return std::nullopt;
  if (to.row > from.row) return kFallCost;
  const bool supported = withinAJumpOfFooting(to);
  if (to.row == from.row) return supported ? kRunCost : kFlyCost;
  // Only rises get this far. One that leads into a screen of another order has to start on a
  // ladder.
  if (order(from) != order(to) && attribute(from) != Chip::kLadder) return std::nullopt;
  return supported ? kRiseCost : kSoarCost;
}

std::vector<DistanceMap::Cell> DistanceMap::goals(const GameState& game) const {
  std::vector<Cell> cells;
  game.gtManager.forEach([&](const GENERAL_TASK& task) {
    const GT_PARAM& p = *task.param;
    const bool inView = p.pixelX() / kBlockWidth == game.viewLeft() / kBlockWidth &&
                        p.pixelY() / kBlockHeight == game.viewTop() / kBlockHeight;
    if (p.chara == Chara::kTeleporter && inView && !(task.flags & TaskFlag::kDelete)) {
      cells.push_back({toChips(p.x + px(10)), toChips(p.y + px(31))});
    }
  });
  // Here nothing but a teleporter will do. With none in view there are no goals, and the whole map
  // stays unreachable.
  if (game.stageNo == Stage::kFortress5) return cells;

  int last = 0;
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      const Cell cell{column, row};
      if (!fitsHero(cell) || order(cell) < last) continue;
      // A higher order throws out what was gathered before: of cells with orders 3, 3, 5 and 4,
      // only the one with 5 is left.
      if (order(cell) > last) cells.clear();
      last = order(cell);
      cells.push_back(cell);
    }
  }
  return cells;
}

void DistanceMap::spreadFrom(const std::vector<Cell>& goals) {
  using Entry = std::pair<int, int>;  // distance, cell
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  for (const Cell goal : goals) open.emplace(0, indexOf(goal));
  while (!open.empty()) {
    const auto [distance, index] = open.top();
    open.pop();
    // A chip may be queued several times. The smallest distance comes out first, so later entries
    // for it are stale.
    if (distance_[index] != kUnreachable) continue;
    distance_[index] = distance;

    const Cell to{index % columns_, index / columns_};
    for (const Cell from : {Cell{to.column - 1, to.row}, Cell{to.column + 1, to.row},
                            Cell{to.column, to.row - 1}, Cell{to.column, to.row + 1}}) {
      // Neighbours outside the grid get no cost, so indexOf is never asked for their index.
      if (const auto cost = stepCost(from, to)) open.emplace(distance + *cost, indexOf(from));
    }
  }
}

int DistanceMap::at(Cell cell) const {
  return inside(cell) ? distance_[indexOf(cell)] : kUnreachable;
}

std::optional<int> DistanceMap::ofHero(const GameState& game) const {
  if (!game.playerTask) return std::nullopt;
  const GT_PARAM& hero = *game.playerTask->param;
  // One pixel up, so that feet on the edge between two chips count for the upper one: 160 becomes
  // 159, which is row 9 and not 10.
  int y = hero.pixelY() - 1;
  // Unless the screen is flipping, a hero above the view counts as in its top row.
  if (game.udScrollFlag == Flip::kNone) y = std::max(y, game.viewTop());
  y += map_.startRowY;

  const Cell cell{toChips(hero.x), y >> 4};
  const int here = at(cell);
  if (here == kUnreachable) return std::nullopt;

  // Within the chip, it counts which way its neighbours fall off.
  const auto slope = [&](Cell before, Cell after) {
    // Negative when only the chip after is nearer the goal, positive when only the one before is,
    // and 0 when both or neither are. With chips of 16 pixels and the goal to the right, pixel 12
    // gives -1 * (12 - 8), so 4 less than the chip's own distance.
    return (at(after) < here ? -1 : 0) + (at(before) < here ? 1 : 0);
  };
  const int acrossChip = (hero.pixelX() & 15) - kChipSize / 2;
  const int downChip = (y & 15) - kChipSize / 2;
  return here + slope({cell.column - 1, cell.row}, {cell.column + 1, cell.row}) * acrossChip +
         slope({cell.column, cell.row - 1}, {cell.column, cell.row + 1}) * downChip / 2;
}

}  // namespace route
