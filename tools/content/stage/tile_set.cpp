/*
 * Reads a tile set's materials, palettes and door pictures from the text lines of a picture file,
 * and looks materials up by name. Each line is dispatched on its first word, and anything unknown
 * is refused with the line at fault. Textures point into the file's parts instead of copying them,
 * so the file has to outlive the tile set. A part that no material line mentions can still be used
 * as a plain material, made when first asked for.
 */
#include "stage/tile_set.h"

#include <algorithm>

#include "data/chips.h"

namespace content::stages {
namespace {

// Ties a word in a material line to the member it fills, so that one branch can read all the
// textures. `wholeChips` marks those whose size must be a multiple of a chip.
struct Slot {
  std::string_view name;
  Texture Material::*texture;
  bool wholeChips;
};

constexpr Slot kSlots[] = {
    {"fill", &Material::fill, true},      {"block", &Material::block, true},
    {"core", &Material::core, true},      {"vary", &Material::vary, true},
    {"frame", &Material::frame, true},    {"top", &Material::top, false},
    {"bottom", &Material::bottom, false}, {"left", &Material::left, false},
    {"right", &Material::right, false},   {"corners", &Material::corners, false},
    {"inner", &Material::inner, false},
};

}  // namespace

// kDoor has no word here, so a material line cannot ask for it.
std::optional<Nature> findNature(std::string_view name) {
  static const std::map<std::string_view, Nature> kNames = {
      {"none", Nature::kNone},
      {"solid", Nature::kSolid},
      {"ice", Nature::kIce},
      {"beltleft", Nature::kBeltLeft},
      {"beltright", Nature::kBeltRight},
      {"ladder", Nature::kLadder},
      {"barrier", Nature::kBarrier},
      {"spikes", Nature::kSpikes},
      {"track", Nature::kTrack},
  };
  const auto found = kNames.find(name);
  return found == kNames.end() ? std::nullopt : std::optional(found->second);
}

bool Material::joinsWith(const Material* other) const {
  // Goes one way: this material may list the other without being listed in return. Null joins with
  // nothing.
  return other && (other == this || std::ranges::count(joins, other->name) > 0);
}

TileSet::TileSet(const PictureFile& file) : file_(file) {
  // Set before reading, so that the complaint about missing palettes can name the file even if
  // there is no 'layers' line.
  layersLine.file = file.path.string();
  for (const Line& line : file.others) {
    const std::string& keyword = line.word(0);
    if (keyword == "material") {
      readMaterial(line);
    } else if (keyword == "layers") {
      layersLine = line;
      for (size_t i = 1; i < line.words.size(); ++i) {
        palettes.push_back(file.palette(line.words[i], line));
      }
    } else if (keyword == "door") {
      closedDoor = texture(line.word(1), line, true);
      openDoor = texture(line.word(2), line, true);
    } else {
      line.fail("a tile set has no '" + keyword + "'");
    }
  }
  if (palettes.empty()) layersLine.fail("a 'layers' line must name the tile set's palettes");
}

void TileSet::readMaterial(const Line& line) {
  Material material;
  material.name = line.word(1);
  for (size_t i = 2; i < line.words.size(); ++i) {
    const std::vector<std::string> option = split(line.words[i], '=');
    const std::string key = option.empty() ? "" : option[0];
    // "top=grass" splits into "top" and "grass" and finds the slot for `top`. An unknown key gives
    // the end of kSlots, which is tested before the slot is used.
    const Slot* slot = std::ranges::find(kSlots, key, &Slot::name);
    if (const auto nature = findNature(line.words[i])) {
      material.nature = *nature;
    } else if (option.size() == 2 && slot != std::end(kSlots)) {
      material.*slot->texture = texture(option[1], line, slot->wholeChips);
    } else if (option.size() == 2 && key == "round") {
      material.round = line.toInteger(option[1]);
    } else if (option.size() == 2 && key == "joins") {
      material.joins = split(option[1], ',');
    } else {
      line.fail("a material has no '" + line.words[i] + "'");
    }
  }
  const Point frame = material.frame.size;
  // A material without a frame has size 0 and passes. Each direction is tested alone, so 2 x 3
  // chips are refused as well.
  if (frame.x == 2 * kChipSize || frame.y == 2 * kChipSize) {
    line.fail("a frame is one chip, or at least three, in each direction");
  }
  if (material.nature == Nature::kTrack && frame != Point{3 * kChipSize, 3 * kChipSize}) {
    line.fail("a track needs a frame of 3 x 3 chips");
  }
  // emplace leaves an existing entry alone and reports false, which is how a name used twice is
  // noticed.
  if (!materials_.emplace(material.name, material).second) {
    line.fail("there is a material '" + material.name + "' already");
  }
}

Texture TileSet::texture(const std::string& name, const Line& line, bool wholeChips) const {
  const Part& part = file_.part(name, line);
  // Measured from the part's origin, not from its first pixel: a box that starts at x 4 and is 12
  // wide gives a width of 16.
  const Point size{part.box().right(), part.box().bottom()};
  if (size.x <= 0 || size.y <= 0) line.fail("'" + name + "' is blank");
  if (wholeChips && (size.x % kChipSize != 0 || size.y % kChipSize != 0)) {
    line.fail("'" + name + "' is " + std::to_string(size.x) + "x" + std::to_string(size.y) +
              ", which is not whole chips");
  }
  return {&part.canvas, size};
}

// Declared materials win over parts of the same name. A part becomes a material with only a fill,
// which must be whole chips. Null means that the name is neither.
const Material* TileSet::find(const std::string& name, const Line& line) {
  if (const auto found = materials_.find(name); found != materials_.end()) return &found->second;
  if (!file_.findPart(name)) return nullptr;
  Material material;
  material.name = name;
  material.fill = texture(name, line, true);
  // Stored under its name, so later calls find this same entry, and joinsWith can go by address.
  return &(materials_[name] = material);
}

const Material& TileSet::get(const std::string& name, const Line& line) {
  const Material* material = find(name, line);
  // fail must not return, since the pointer is used right after.
  if (!material) line.fail("the tile set has no material or part '" + name + "'");
  return *material;
}

}  // namespace content::stages
