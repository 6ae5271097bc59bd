// What the game's code takes for granted about each stage.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/resources.h"
#include "stage/route.h"

namespace content::stages {

// A point at which the game puts someone down.
struct Footing {
  std::string what;
  Point feet;  // In pixels from the top left corner of the grid.
  bool restart = false;
  bool needsFloor = true;

  Box floor() const;  // The one or two chips under him.
};

// A screen whose shape a boss relies on.
struct Arena {
  int order = 0;
  std::optional<int> floorRow = {};  // A flat floor from wall to wall.
  int leftWall = -1;                 // Columns; -1 for none.
  int rightWall = kLastColumn;
  bool flooded = false;
  bool conveyor = false;
};

// Where ladders and holes may cross a screen's top or bottom edge.
struct Columns {
  int first = 0, last = kLastColumn;
  bool contains(int column) const { return column >= first && column <= last; }
};

struct Facts {
  explicit Facts(int stageNo);

  int stage;
  Route route;
  std::vector<Footing> footings;
  std::vector<Arena> arenas;
  std::vector<int> doorScreens;  // Order numbers: each has a door in its last column.
  std::vector<PaletteNo> layers;

  bool hasDoor(int order) const;
  bool hasGate(int order) const;                       // A one-way gate on its right.
  Columns restingColumns(const Screen& screen) const;  // In which the hero leaves the view at rest.
  std::string describe() const;
};

}  // namespace content::stages
