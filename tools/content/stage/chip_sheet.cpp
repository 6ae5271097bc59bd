/*
 * Flattens the plan's layers cell by cell into chip pictures and gives each block its list of chip
 * numbers. Numbers with a fixed meaning, for doors and for the corners of lift tracks, are set
 * aside first; the other pictures then take the lowest free numbers, and equal ones share one. All
 * of this happens in the constructor, and the public methods only read the result to draw it or to
 * total it up.
 */
#include "stage/chip_sheet.h"

#include <algorithm>

#include "data/doors.h"
#include "data/lift_tracks.h"

namespace content::stages {
namespace {

constexpr int kNoChip = 255;  // In the door table.

// Open doors that the game knows by numbers which are not in its door table.
constexpr int kLavaOpenBottom = 17;
constexpr int kPrismBossRoomOpen = 29;

struct Flattened {
  Pixels pixels{};
  std::string makers;  // Such as "kelp over sea".
};

// Paints from back to front, with 0 as the clear colour. A layer that is wholly clear here leaves
// no name, and an opaque one wipes out the names beneath it, as nothing of them shows.
Flattened flatten(const Plan& plan, Point place) {
  Flattened flat;
  const auto add = [&](const Layer& layer) {
    const Material* material = layer.at(place);
    if (!material) return;
    const Pixels paint = layer.paint(place);
    const size_t clear = std::ranges::count(paint, 0);
    if (clear == paint.size()) return;
    flat.makers = material->name + (clear == 0 ? "" : " over " + flat.makers);
    std::ranges::transform(paint, flat.pixels, flat.pixels.begin(),
                           [](uint8_t over, uint8_t under) { return over ? over : under; });
  };
  std::ranges::for_each(plan.behind, add);
  add(plan.terrain);
  std::ranges::for_each(plan.inFront, add);
  return flat;
}

int doorNumber(const Plan& plan, Point place) {
  const int stage = plan.facts.stage;
  const auto chip = [&](DoorRow::Number row) { return StageDoorDataTbl[row][stage]; };
  // Door cells in a screen's first column show the open door; those in other columns show the
  // closed one.
  if (place.x % kBlockColumns == 0) {
    const int order = plan.facts.route.holding(place)->order;
    if (stage == Stage::kPrism && order > chip(DoorRow::kSecondScreen)) return kPrismBossRoomOpen;
    const int behind = chip(DoorRow::kOpenBehindB);
    return behind != kNoChip ? behind : chip(DoorRow::kFirstOpenLower);
  }
  // Counts the door cells above this one to tell which piece of the door it is; the limit keeps
  // the count below the door's height.
  int depth = 0;
  while (depth < kDoorHeight - 1 &&
         plan.cell(place - Point{0, depth + 1}).nature == Nature::kDoor) {
    ++depth;
  }
  return chip(DoorRow::kFirstClosed) + (stage == Stage::kLava ? kLavaDoorOffsets[depth] : 0);
}

}  // namespace

ChipSheet::ChipSheet(Plan& plan, const TileSet& tiles) : blocks_(plan.facts.route.screens.size()) {
  // Doors and reserved numbers must be settled before the first cell is numbered, or share() would
  // hand them out.
  if (!plan.facts.doorScreens.empty()) pinDoors(plan.facts, tiles);
  if (const int set = liftTrackSet(plan.facts.stage); set >= 0) {
    reserved_.assign(Rihuto_ChipType[set].begin(), Rihuto_ChipType[set].end());
  }
  for (const Screen& screen : plan.facts.route.screens) {
    bool seeThrough = false;
    for (int chip = 0; chip < kBlockChips; ++chip) {
      const Point place = screen.place(chip % kBlockColumns, chip / kBlockColumns);
      const int number = blocks_[screen.block][chip] = numberCell(plan, place);
      if (!seeThrough && plan.cell(place).line && std::ranges::count(chips_[number], 0) > 0) {
        seeThrough = true;
        plan.complain(place, "the chip is see-through: it needs a background");
      }
    }
  }
  // The highest number decides, not the count, since the numbers set aside can leave gaps.
  if (chips_.rbegin()->first >= kCapacity) {
    plan.complain(1, "the stage needs " + std::to_string(count()) + " chips, of 256");
  }
}

void ChipSheet::pinDoors(const Facts& facts, const TileSet& tiles) {
  if (!tiles.closedDoor) tiles.layersLine.fail("this stage's tile set needs a 'door' line");
  Pixels open{};
  overlay(open, tiles.openDoor, {});
  for (int row = DoorRow::kFirstOpenLower; row <= DoorRow::kOpenBehindB; ++row) {
    if (const int number = StageDoorDataTbl[row][facts.stage]; number != kNoChip) {
      chips_[number] = open;
    }
  }
  if (facts.stage == Stage::kLava) chips_[kLavaOpenBottom] = open;
  if (facts.stage == Stage::kPrism) chips_[kPrismBossRoomOpen] = open;
  const int lastPiece = facts.stage == Stage::kLava ? kLavaDoorOffsets.back() : 0;
  for (int piece = 0; piece <= lastPiece; ++piece) {
    // The closed door starts as a copy of the open one and has its own picture laid over that.
    Pixels& closed = chips_[StageDoorDataTbl[DoorRow::kFirstClosed][facts.stage] + piece] = open;
    overlay(closed, tiles.closedDoor, {0, piece});
  }
  // The count is that of the doors alone only because nothing else has been numbered yet.
  costs_["doors"] = count();
}

int ChipSheet::numberCell(Plan& plan, Point place) {
  if (plan.cell(place).nature == Nature::kDoor && !plan.facts.doorScreens.empty()) {
    return doorNumber(plan, place);
  }
  const Flattened flat = flatten(plan, place);
  const std::optional<int> corner = plan.terrain.trackCorner(place);
  if (!corner || reserved_.empty()) return share(flat.pixels, flat.makers);
  const int number = reserved_[*corner];
  // The first corner of its kind sets the picture; a later one must come out the same, because
  // both have to use this one number.
  if (chips_.try_emplace(number, flat.pixels).first->second != flat.pixels) {
    plan.complain(place, "a track's corner is one chip: make it opaque, or its background plain");
  }
  return number;
}

int ChipSheet::share(const Pixels& pixels, const std::string& spentOn) {
  if (const auto found = shared_.find(pixels); found != shared_.end()) return found->second;
  // Passes over reserved numbers even while no chip stands there yet: with 0 and 1 taken and 2
  // reserved, the next picture gets 3.
  int number = 0;
  while (chips_.contains(number) || std::ranges::count(reserved_, number) > 0) ++number;
  chips_[number] = pixels;
  ++costs_[spentOn];
  return shared_[pixels] = number;
}

// The highest number sets the height: 17 needs 17 / 8 + 1 = 3 rows.
Point ChipSheet::size() const {
  return {kColumns * kChipSize, (chips_.rbegin()->first / kColumns + 1) * kChipSize};
}

void ChipSheet::draw(Canvas& canvas, int number, Point chip) const {
  const Pixels& pixels = chips_.at(number);
  for (int i = 0; i < std::ssize(pixels); ++i) {
    canvas.set(chip.x * kChipSize + i % kChipSize, chip.y * kChipSize + i / kChipSize, pixels[i]);
  }
}

Canvas ChipSheet::sheet() const {
  Canvas canvas;
  for (const auto& [number, pixels] : chips_) {
    draw(canvas, number, {number % kColumns, number / kColumns});
  }
  return canvas;
}

Canvas ChipSheet::picture(const Screen& screen) const {
  Canvas canvas;
  for (int chip = 0; chip < kBlockChips; ++chip) {
    draw(canvas, number(screen, chip), {chip % kBlockColumns, chip / kBlockColumns});
  }
  return canvas;
}

// Materials that cost the same stay in order of name. Track corners are in the count but under no
// material, so the parts can add up to less than the total.
std::string ChipSheet::costs() const {
  std::multimap<int, std::string, std::greater<>> dearest;
  for (const auto& [name, chips] : costs_) dearest.emplace(chips, name);
  std::string text = std::to_string(count()) + " of 256 chips:";
  for (const auto& [chips, name] : dearest) text += " " + name + " " + std::to_string(chips) + ";";
  text.pop_back();
  return text;
}

}  // namespace content::stages
