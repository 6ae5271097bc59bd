// Paints shapes of material, choosing each cell's edges and corners from its neighbours.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "data/chips.h"
#include "stage/tile_set.h"

namespace content::stages {

using Pixels = std::array<uint8_t, kChipSize * kChipSize>;

// Lays the chip of `texture` that is `chip` chips from its corner over `pixels`.
void overlay(Pixels& pixels, const Texture& texture, Point chip);

class Layer {
 public:
  // Textures are counted from `anchor`, which is not right of or below `area`.
  Layer(const Box& area, Point anchor, const Material* everywhere = nullptr);

  const Material* at(Point place) const;
  void set(Point place, const Material* material);

  // Shapes that leave these boxes are taken to go on, and get no edge there.
  void addStretch(const Box& box) { stretches_.push_back(box); }

  Pixels paint(Point place) const;

  // For a bend of a track: 0 to 3, clockwise from the top left.
  std::optional<int> trackCorner(Point place) const;

 private:
  bool known(Point place) const;
  bool joined(Point place, Point step) const;
  int runBefore(Point place, Point step) const;
  void paintFill(Pixels& pixels, Point place) const;
  void paintQuarter(Pixels& pixels, Point place, Point side) const;
  void paintTrack(Pixels& pixels, Point place) const;

  Box area_;
  Point anchor_;
  std::vector<const Material*> cells_;
  std::vector<Box> stretches_;
};

}  // namespace content::stages
