/*
 * Holds a stage's cells and answers what they mean in play: the attribute the game gets for a
 * chip, and whether it is ground, a wall or a pit. The questions go through the const cell(), so
 * they may be asked about places off the route. Complaints are gathered in `problems` and don't
 * stop the work.
 */
#include "stage/plan.h"

#include <utility>

namespace content::stages {
namespace {

Box wholeGrid(const Route& route) {
  return {0, 0, route.size().x * kBlockColumns, route.size().y * kBlockRows};
}

}  // namespace

// `terrain`, `width_` and `cells_` are sized from the route, so `facts` must stay declared before
// them.
Plan::Plan(int stage, std::string sourceName)
    : facts(stage),
      file(std::move(sourceName)),
      terrain(wholeGrid(facts.route), {}),
      width_(wholeGrid(facts.route).w),
      cells_(static_cast<size_t>(width_) * wholeGrid(facts.route).h) {}

const Cell& Plan::cell(Point place) const {
  static constexpr Cell kOutside;
  return facts.route.holding(place) ? cells_[place.y * width_ + place.x] : kOutside;
}

Chip::Attribute Plan::attribute(Point place) const {
  const Cell& here = cell(place);
  switch (here.nature) {
    case Nature::kSolid:
      return here.water == Cell::Water::kUnder ? Chip::kSolidUnderWater : Chip::kSolid;
    case Nature::kIce:
      return Chip::kIce;
    case Nature::kBeltLeft:
      return Chip::kConveyorLeft;
    case Nature::kBeltRight:
      return Chip::kConveyorRight;
    case Nature::kLadder:
      return Chip::kLadder;
    case Nature::kBarrier:
      return Chip::kPlayerWall;
    case Nature::kDoor:
      return Chip::kShutter;
    // Natures without an attribute of their own, such as spikes, count as whatever water they are
    // in.
    default:
      return here.water == Cell::Water::kUnder     ? Chip::kDeepWater
             : here.water == Cell::Water::kSurface ? Chip::kWaterTop
                                                   : Chip::kEmpty;
  }
}

bool Plan::isGround(Point place) const {
  const Nature nature = cell(place).nature;
  return nature == Nature::kSolid || nature == Nature::kIce || nature == Nature::kBeltLeft ||
         nature == Nature::kBeltRight;
}

bool Plan::isWall(Point place) const {
  return isGround(place) || cell(place).nature == Nature::kBarrier;
}

bool Plan::isPit(Point place) const {
  const Screen* screen = facts.route.holding(place);
  // In screens of 15 rows, grid row 29 is a last row, as 29 % 15 = 14. A screen linked below makes
  // it a way down instead.
  return screen && place.y % kBlockRows == kLastRow && !isGround(place) &&
         !facts.route.linked(*screen, kDown);
}

void Plan::complain(int line, const std::string& what) {
  problems.push_back(file + ":" + std::to_string(line) + ": " + what);
}

void Plan::complain(Point place, const std::string& what) {
  complain(std::as_const(*this).cell(place).line, "at " + facts.route.name(place) + ", " + what);
}

}  // namespace content::stages
