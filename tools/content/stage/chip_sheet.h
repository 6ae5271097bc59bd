// Flattens a stage's layers into chips, and numbers the different ones.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "stage/plan.h"

namespace content::stages {

class ChipSheet {
 public:
  static constexpr int kCapacity = 256;
  static constexpr int kColumns = 8;

  // What cannot be drawn goes to the plan's problems.
  ChipSheet(Plan& plan, const TileSet& tiles);

  int number(const Screen& screen, int chip) const { return blocks_[screen.block][chip]; }
  int count() const { return static_cast<int>(chips_.size()); }
  Point size() const;  // Of the sheet, in pixels.

  Canvas sheet() const;
  Canvas picture(const Screen& screen) const;
  std::string costs() const;  // How many chips each material takes, the dearest first.

 private:
  void pinDoors(const Facts& facts, const TileSet& tiles);
  int numberCell(Plan& plan, Point place);
  int share(const Pixels& pixels, const std::string& spentOn);
  void draw(Canvas& canvas, int number, Point chip) const;

  std::map<int, Pixels> chips_;
  std::map<Pixels, int> shared_;  // Not the chips whose numbers mean something to the game.
  std::vector<int> reserved_;
  std::map<std::string, int> costs_;
  std::vector<std::array<int, kBlockChips>> blocks_;
};

}  // namespace content::stages
