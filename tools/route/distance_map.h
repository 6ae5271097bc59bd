#pragma once

#include <optional>
#include <vector>

#include "applet/core/game_state.h"

namespace route {

// How far each chip of a stage is from the hero's goal, in pixels of running. It knows terrain but
// not lifts or timing, so it only tells the search which way is promising.
class DistanceMap {
 public:
  // The goal is a teleporter in view if there is one, and otherwise the stage's last screen.
  explicit DistanceMap(const GameState& game);

  // Nothing while the hero is inside terrain or out of the stage.
  std::optional<int> ofHero(const GameState& game) const;

 private:
  struct Cell {
    int column, row;  // Chips from the top left of the grid; the hero's feet are in it.
  };

  bool inside(Cell cell) const;
  int indexOf(Cell cell) const { return cell.row * columns_ + cell.column; }
  int attribute(Cell cell) const;
  int order(Cell cell) const;
  bool fitsHero(Cell cell) const;
  bool withinAJumpOfFooting(Cell cell) const;
  std::optional<int> stepCost(Cell from, Cell to) const;
  std::vector<Cell> goals(const GameState& game) const;
  void spreadFrom(const std::vector<Cell>& goals);
  int at(Cell cell) const;

  MAP_DATA map_;
  int columns_;
  int rows_;
  std::vector<int> distance_;
};

}  // namespace route
