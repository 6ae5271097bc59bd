// A stage as its source describes it (docs/content/stages.md).
#pragma once

#include <string>
#include <vector>

#include "stage/cast.h"
#include "stage/facts.h"
#include "stage/layer.h"

namespace content::stages {

struct Cell {
  enum class Water { kDry, kSurface, kUnder };

  Nature nature = Nature::kNone;
  Water water = Water::kDry;
  int line = 0;  // Of the source.
};

struct Actor {
  const Role* role;
  Point corner;  // Of its cell, in pixels; it stands on the middle of that cell's bottom.
  int parameter = 0;
  int line = 0;

  Point place() const { return {corner.x / kChipSize, corner.y / kChipSize}; }
  Point feet() const { return corner + Point{kChipSize / 2, kChipSize}; }
};

struct Swarm {
  const Role* role;
  int row;       // Of the grid.
  int from, to;  // Half screens from the stage's left end, both included.
};

struct Plan {
  Plan(int stage, std::string sourceName);

  Facts facts;
  std::string file;
  std::vector<Layer> behind;  // From the back.
  Layer terrain;
  std::vector<Layer> inFront;
  std::vector<Actor> actors;
  std::vector<Swarm> swarms;
  std::vector<std::string> problems;  // Each as "file:line: what".

  Cell& cell(Point place) { return cells_.at(place.y * width_ + place.x); }
  const Cell& cell(Point place) const;  // Empty outside the grid.
  Chip::Attribute attribute(Point place) const;
  bool isGround(Point place) const;  // It can be stood on, from any side.
  bool isWall(Point place) const;    // The hero cannot enter it.
  bool isPit(Point place) const;

  void complain(int line, const std::string& what);
  void complain(Point place, const std::string& what);

 private:
  int width_;
  std::vector<Cell> cells_;
};

// Mistakes of form are thrown; those that leave a stage to look at go to its `problems`.
Plan readPlan(int stage, const std::string& sourceName, const std::vector<Line>& lines,
              TileSet& tiles);

// Adds to its `problems` whatever would go wrong in play.
void checkRules(Plan& plan);

}  // namespace content::stages
