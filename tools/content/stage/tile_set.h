// The materials that a stage is built of (docs/content/stages.md).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "picture/library.h"

namespace content::stages {

// What a cell is to those who meet it.
enum class Nature {
  kNone,
  kSolid,
  kIce,
  kBeltLeft,
  kBeltRight,
  kLadder,
  kBarrier,
  kSpikes,
  kTrack,
  kDoor
};

std::optional<Nature> findNature(std::string_view name);

// A part that repeats in every direction. It may be absent.
struct Texture {
  const Canvas* canvas = nullptr;
  Point size;

  explicit operator bool() const { return canvas != nullptr; }
  uint8_t at(Point pixel) const { return canvas->at(pixel.x % size.x, pixel.y % size.y); }
};

// Its textures are laid over one another in this order.
struct Material {
  std::string name;
  Nature nature = Nature::kNone;
  Texture fill;
  Texture block;  // As the fill, but counted from each shape's own top left corner.
  Texture core;   // Cells that touch no edge.
  Texture vary;   // Chips side by side, scattered over those cells.
  Texture frame;  // Corners, sides and middle.
  Texture bottom, left, right, top;
  Texture corners, inner;  // Four quarters each.
  int round = 0;           // Pixels cut off the outer corners.
  std::vector<std::string> joins;

  bool joinsWith(const Material* other) const;
};

class TileSet {
 public:
  explicit TileSet(const PictureFile& file);

  // A material, or a part as a material that is all fill. Null when there is neither.
  const Material* find(const std::string& name, const Line& line);
  const Material& get(const std::string& name, const Line& line);

  const std::map<std::string, Material>& materials() const { return materials_; }

  Line layersLine;
  std::vector<Palette> palettes;  // The plain colours, then the palette layers.
  Texture closedDoor, openDoor;

 private:
  void readMaterial(const Line& line);
  Texture texture(const std::string& name, const Line& line, bool wholeChips) const;

  const PictureFile& file_;
  std::map<std::string, Material> materials_;
};

}  // namespace content::stages
