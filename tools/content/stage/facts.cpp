/*
 * Works out what is fixed about a stage before it is drawn: the route of screens, the palette
 * layers, the places that need floor, the doors and the boss rooms. The constructor lays the route
 * first, then adds the restart points and then whatever the stage's boss calls for. The queries
 * read those fields afterwards, together with the table of scroll gates, and describe() puts it
 * all into words, screen by screen.
 */
#include "stage/facts.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "data/boss_rooms.h"
#include "data/doors.h"
#include "data/save_points.h"

namespace content::stages {
namespace {

struct Outline {
  std::string_view moves;
  PaletteNo firstLayer = pal::kNone;
  // The layers are this many palette numbers in a row, from `firstLayer` on.
  int layerCount = 0;
};

// The only routes that pass through every restart point, door and boss room.
constexpr std::array<Outline, kStageCount> kOutlines = {{
    {"R4 D4 R13", pal::kChipB1, 2},
    {"R9 D2 R10", pal::kChipA1, 2},
    {"D7 R4 D8 R4", pal::kChipQ, 1},
    {"R7 D2 R10 D2 R2", pal::kChipH1, 2},
    {"R4 D2 R3 U2 R4 D4 R4"},
    {"R9 D2 R10", pal::kChipM1, 1},
    {"R6 D7 R6", pal::kChipF1, 2},
    {"U3 R1 U3 R1 U8 R3", pal::kChipC1, 2},
    {"R8 U3 R1 U3 R6"},
    {"R5 D4 R5 D3", pal::kChipG2First, 2},
    {"D3 R4 D5 R3"},
    {"U6 R1 D5 R4"},
    {"", pal::kChipG5First, 3},
    {"D3 R6", pal::kChipG6Flash, 5},
}};

constexpr int kFootReach = 5;  // Pixels from the hero's middle to the ends of his feet.
constexpr int kUsualFloor = 12;

// The view follows a hero who is about 132 pixels from its left edge, give or take a stride.
constexpr int kLastColumnBeforeScroll = 7;
constexpr int kFirstColumnAfterScroll = 9;

void addTeleporterRooms(Facts& facts) {
  // Orders ten apart keep the rooms from counting as successive screens: describeExit() looks for
  // the next order and finds none.
  constexpr int kHub = 0, kRematch = 10, kFlooded = 20, kMachine = 30, kLastHub = 40, kWreck = 50;
  constexpr Point kPadToFeet{10, 32};
  constexpr Point kCentrePad{120, 48};
  facts.route.screens = {{kHub, 0, {0, 0}},     {kRematch, 1, {1, 0}}, {kFlooded, 2, {2, 0}},
                         {kMachine, 3, {0, 1}}, {kLastHub, 4, {0, 2}}, {kWreck, 5, {0, 3}}};
  // In a grid's last column the view would follow the hero left, out of the flooded room.
  facts.route.spareColumns = 1;
  // The last hub repeats the first one's pads, so each entry of the table yields a teleporter in
  // the first hub and an arrival at the same spot in the last.
  const Point lastHub{0, facts.route.withOrder(kLastHub)->cell.y * kBlockHeight};
  for (const WarpPadPosition pad : sWarpInitPos) {
    const Point feet = Point{pad.x, pad.y} + kPadToFeet;
    facts.footings.push_back({"teleporter", feet});
    facts.footings.push_back({"arrival", lastHub + feet});
  }
  facts.footings.push_back({"centre teleporter", lastHub + kCentrePad + kPadToFeet});
  for (const int order : {kRematch, kFlooded, kMachine}) {
    facts.arenas.push_back(
        {.order = order, .floorRow = kUsualFloor, .leftWall = 0, .flooded = order == kFlooded});
  }
}

void addStageBoss(Facts& facts) {
  const int stage = facts.stage;
  const BossEntrance& boss = kStageBosses[stage];
  // Adding ScrollOffY turns the table's height into one on the route's grid, as it does for the
  // restart points.
  facts.footings.push_back({"boss landing", {boss.x, boss.landingY + ScrollOffY[stage]}});
  facts.doorScreens = {StageDoorDataTbl[DoorRow::kFirstScreen][stage],
                       StageDoorDataTbl[DoorRow::kSecondScreen][stage]};
  // The boss waits in the screen after the second door. The floor's row is set only for a flooded
  // room or one with a conveyor.
  Arena arena{.order = facts.doorScreens.back() + 1,
              .flooded = stage == Stage::kMarine,
              .conveyor = stage == Stage::kSteel};
  if (arena.flooded || arena.conveyor) arena.floorRow = kUsualFloor;
  facts.arenas.push_back(arena);
}

void addFortressBoss(Facts& facts) {
  std::vector<Screen>& screens = facts.route.screens;
  const int last = screens.back().order;
  if (const int door = fortressDoorScreen(facts.stage); door >= 0) facts.doorScreens = {door};
  switch (facts.stage) {
    case Stage::kFortress2:
      facts.arenas = {{.order = last, .floorRow = kUsualFloor, .leftWall = 2, .rightWall = 13}};
      break;
    case Stage::kFortress3:
      // Here -1 stands for no wall; describeArena() passes over negative columns.
      facts.arenas = {{.order = last, .floorRow = kUsualFloor, .rightWall = -1}};
      break;
    case Stage::kFortress5:
      addTeleporterRooms(facts);
      break;
    case Stage::kFortress6: {
      constexpr int kLastRoomBlock = 7;  // The clear event draws it by this number.
      // The two screens trade numbers; overwriting one would leave its old block without a screen.
      std::swap(screens.back().block, screens[kLastRoomBlock].block);
      facts.arenas = {{.order = last, .floorRow = kUsualFloor + 1}};
      break;
    }
  }
}

const ScrollGate* gateAt(int stage, int order) {
  const auto found = std::ranges::find_if(kScrollGates, [&](const ScrollGate& gate) {
    return gate.stage == stage && gate.order == order;
  });
  return found == kScrollGates.end() ? nullptr : &*found;
}

void describeExit(std::ostream& out, const Facts& facts, const Screen& screen) {
  const Screen* next = facts.route.withOrder(screen.order + 1);
  if (!next) return;
  const Point step = next->cell - screen.cell;
  if (step == kRight) {
    out << (facts.hasDoor(screen.order)   ? "; door on the right"
            : facts.hasGate(screen.order) ? "; one-way gate on the right"
                                          : "; on to the right");
    return;
  }
  const Columns here = facts.restingColumns(screen), there = facts.restingColumns(*next);
  const auto within = [&](int first, int last) { out << " in columns " << first << "-" << last; };
  out << (step == kUp ? "; ladder up" : "; way down");
  // A ladder up must stand where the hero can rest in both screens, so only the shared columns
  // count: if one range ends at 7 and the other at 12, the ladder's ends at 7.
  if (step == kUp)
    return within(std::max(here.first, there.first), std::min(here.last, there.last));
  within(here.first, here.last);
  // A drop may use the full range of this screen, but a ladder back up is held to what the screen
  // below allows as well.
  if (there.last < here.last) out << " (a ladder only up to column " << there.last << ")";
}

void describeArena(std::ostream& out, const Arena& arena) {
  out << "\n      boss room";
  if (arena.floorRow) out << "; flat floor in row " << *arena.floorRow;
  if (arena.conveyor) out << ", a conveyor";
  for (const int wall : {arena.leftWall, arena.rightWall}) {
    if (wall >= 0) out << "; wall in column " << wall;
  }
  if (arena.flooded) out << "; flooded";
}

void describeFooting(std::ostream& out, const Footing& footing) {
  const Box floor = footing.floor();
  // The remainders turn the route's rows and columns into those of a single screen.
  out << "\n      " << footing.what << (footing.needsFloor ? ": floor in" : ": a fall from")
      << " row " << floor.y % kBlockRows << ", column " << floor.x % kBlockColumns;
  if (floor.w > 1) out << "-" << (floor.right() - 1) % kBlockColumns;
}

}  // namespace

Box Footing::floor() const {
  // Feet 3 pixels past a chip's left edge reach 2 pixels into the chip before it, so the floor is
  // two chips wide; feet well inside a chip need only that one.
  const int first = (feet.x - kFootReach) / kChipSize, last = (feet.x + kFootReach) / kChipSize;
  return {first, feet.y / kChipSize, last - first + 1, 1};
}

Facts::Facts(int stageNo)
    : stage(stageNo),
      route(Route::walk(kOutlines.at(stageNo).moves, ScrollOffY[stageNo] / kBlockHeight)) {
  for (int layer = 0; layer < kOutlines[stage].layerCount; ++layer) {
    layers.push_back(static_cast<PaletteNo>(kOutlines[stage].firstLayer + layer));
  }
  for (const SavePoint& point : kSavePoints[stage]) {
    // Only the first restart point of this stage is a fall. The test relies on `footings` being
    // empty until then, so no other footing may be added earlier.
    const bool falls = stage == Stage::kFortress6 && footings.empty();
    footings.push_back(
        {"restart point", {point.x + point.correction, point.y + ScrollOffY[stage]}, true, !falls});
  }
  stage < kBossStageCount ? addStageBoss(*this) : addFortressBoss(*this);
}

bool Facts::hasDoor(int order) const { return std::ranges::count(doorScreens, order) > 0; }

bool Facts::hasGate(int order) const {
  const ScrollGate* gate = gateAt(stage, order);
  // A gate that does not slide right does not count, so the right side is then treated as
  // scrolling.
  return gate && gate->slidesRight;
}

// Gives the columns where the hero can stand without the view scrolling. A side with a linked
// screen loses its columns unless a gate holds the view there; with both sides open the range runs
// from 9 to 7, which is empty.
Columns Facts::restingColumns(const Screen& screen) const {
  const ScrollGate* gate = gateAt(stage, screen.order);
  Columns columns;
  if (route.linked(screen, kLeft) && !(gate && gate->barsLeft)) {
    columns.first = kFirstColumnAfterScroll;
  }
  if (route.linked(screen, kRight) && !hasGate(screen.order)) {
    columns.last = kLastColumnBeforeScroll;
  }
  return columns;
}

std::string Facts::describe() const {
  std::ostringstream out;
  out << "stage " << stage << ": " << route.screens.size() << " screens, " << layers.size()
      << " palette layers\n";
  for (const Screen& screen : route.screens) {
    out << "  screen " << screen.order << ": grid " << screen.cell.x << "," << screen.cell.y
        << ", block " << screen.block;
    describeExit(out, *this, screen);
    for (const Arena& arena : arenas) {
      if (arena.order == screen.order) describeArena(out, arena);
    }
    for (const Footing& footing : footings) {
      const Box floor = footing.floor();
      // A footing is listed under the one screen that holds its leftmost floor chip, even if it
      // reaches into the next.
      if (route.holding({floor.x, floor.y}) == &screen) describeFooting(out, footing);
    }
    out << '\n';
  }
  return out.str();
}

}  // namespace content::stages
