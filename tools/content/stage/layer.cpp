/*
 * Turns a grid of materials into chip pictures, one cell at a time. paint() looks at a cell's
 * neighbours and builds it up: the fill first, then a track piece or the frame's quarters, then
 * edge strips, then corners. Since index 0 leaves a pixel as it was, later pictures lie over
 * earlier ones. A cell that no stretch covers reads as empty, so a layer needs both its materials
 * and its stretches before it is painted.
 */
#include "stage/layer.h"

#include <algorithm>

#include "stage/route.h"

namespace content::stages {
namespace {

constexpr int kHalf = kChipSize / 2;
// trackCorner() returns an index into this list, so its clockwise order from the top left must
// stay.
constexpr Point kQuarters[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
constexpr uint32_t kVariantRarity = 6;

// Depends on nothing but the place, so a stage comes out the same on each run. The unsigned
// products may wrap; the result is 0 to 65535.
uint32_t scatter(Point place) {
  const uint32_t mixed = (place.x * 73856093U ^ place.y * 19349663U) * 2654435761U;
  return mixed >> 16;
}

void lay(uint8_t& pixel, uint8_t index) {
  if (index != 0) pixel = index;
}

// Along one axis: the chip of a frame that half a cell is taken from. The half on the `side`
// shows that edge if it is open, or else the far edge, which may reach a whole chip in.
int frameChip(int chips, int side, bool nearOpen, bool farOpen, int along) {
  if (chips == 1) return 0;
  // Neither edge is open, so the chips between the outer two repeat: of 4 chips, `along` 5 gives 1
  // + 5 % 2 = 2.
  if (!nearOpen && !farOpen) return 1 + along % (chips - 2);
  // The left half takes chip 0 if the left is open, and the last chip if just the right is; the
  // right half mirrors this.
  return (side < 0) == nearOpen ? 0 : chips - 1;
}

// Along one axis: where a picture `extent` long has the pixel, when it is pushed against `side`.
int against(int side, int pixel, int extent) {
  // Pushed right in a 16-pixel chip, a picture 4 long has its pixel 0 at 12, as 12 - 16 + 4 = 0.
  return side < 0 ? pixel : pixel - kChipSize + extent;
}

int depth(int side, int pixel) { return side < 0 ? pixel : kChipSize - 1 - pixel; }

template <typename Visit>
void forEachPixel(Pixels& pixels, Visit visit) {
  for (int y = 0; y < kChipSize; ++y) {
    for (int x = 0; x < kChipSize; ++x) visit(x, y, pixels[y * kChipSize + x]);
  }
}

// Across the edge, the strip's own size is its thickness. Along the edge it is read by chip, so
// its pattern runs on from cell to cell.
void layEdge(Pixels& pixels, const Texture& strip, Point side, Point chip) {
  if (!strip) return;
  forEachPixel(pixels, [&](int x, int y, uint8_t& pixel) {
    if (side.x != 0 && depth(side.x, x) < strip.size.x) {
      lay(pixel, strip.at({against(side.x, x, strip.size.x), chip.y * kChipSize + y}));
    } else if (side.y != 0 && depth(side.y, y) < strip.size.y) {
      lay(pixel, strip.at({chip.x * kChipSize + x, against(side.y, y, strip.size.y)}));
    }
  });
}

void layCorner(Pixels& pixels, const Texture& quarters, Point side) {
  if (!quarters) return;
  const Point size = quarters.size;
  forEachPixel(pixels, [&](int x, int y, uint8_t& pixel) {
    // The picture holds four corners, one in each quarter, so half its size is the reach of one
    // corner.
    if (depth(side.x, x) < size.x / 2 && depth(side.y, y) < size.y / 2) {
      lay(pixel, quarters.at({against(side.x, x, size.x), against(side.y, y, size.y)}));
    }
  });
}

}  // namespace

void overlay(Pixels& pixels, const Texture& texture, Point chip) {
  if (!texture) return;
  forEachPixel(pixels, [&](int x, int y, uint8_t& pixel) {
    lay(pixel, texture.at({chip.x * kChipSize + x, chip.y * kChipSize + y}));
  });
}

Layer::Layer(const Box& area, Point anchor, const Material* everywhere)
    : area_(area), anchor_(anchor), cells_(static_cast<size_t>(area.w) * area.h, everywhere) {}

const Material* Layer::at(Point place) const {
  if (!area_.contains(place.x, place.y) || !known(place)) return nullptr;
  return cells_[(place.y - area_.y) * area_.w + place.x - area_.x];
}

void Layer::set(Point place, const Material* material) {
  cells_.at((place.y - area_.y) * area_.w + place.x - area_.x) = material;
}

bool Layer::known(Point place) const {
  return std::ranges::any_of(stretches_,
                             [&](const Box& box) { return box.contains(place.x, place.y); });
}

// The cell itself must hold a material; paint() sees to that by returning early for an empty one.
bool Layer::joined(Point place, Point step) const {
  return !known(place + step) || at(place)->joinsWith(at(place + step));
}

// Ends at an empty cell too, provided `place` itself isn't empty. The third cell of a run gets 2.
int Layer::runBefore(Point place, Point step) const {
  int run = 0;
  for (Point next = place + step; at(next) == at(place); next = next + step) ++run;
  return run;
}

void Layer::paintFill(Pixels& pixels, Point place) const {
  const Material& material = *at(place);
  overlay(pixels, material.fill, place - anchor_);
  if (material.block) {
    // A block is counted from where its run of the same material begins, not from the anchor, so
    // its picture starts afresh with each shape.
    overlay(pixels, material.block, {runBefore(place, kLeft), runBefore(place, kUp)});
  }
  // The diagonals count as well: a cell at an inner corner has four joined sides but isn't
  // enclosed.
  const bool enclosed = std::ranges::all_of(kQuarters, [&](Point side) {
    return joined(place, side) && joined(place, {side.x, 0}) && joined(place, {0, side.y});
  });
  if (!enclosed) return;
  overlay(pixels, material.core, place - anchor_);
  // About one enclosed cell in six gets a variant. Dividing the same number by the rarity then
  // picks which: 18 gives column 3.
  if (const uint32_t lot = scatter(place); lot % kVariantRarity == 0) {
    overlay(pixels, material.vary, {static_cast<int>(lot / kVariantRarity), 0});
  }
}

void Layer::paintQuarter(Pixels& pixels, Point place, Point side) const {
  const Texture& frame = at(place)->frame;
  const Point along = place - anchor_;
  const int column = frameChip(frame.size.x / kChipSize, side.x, !joined(place, {side.x, 0}),
                               !joined(place, {-side.x, 0}), along.x);
  const int row = frameChip(frame.size.y / kChipSize, side.y, !joined(place, {0, side.y}),
                            !joined(place, {0, -side.y}), along.y);
  forEachPixel(pixels, [&](int x, int y, uint8_t& pixel) {
    if (depth(side.x, x) < kHalf && depth(side.y, y) < kHalf) {
      lay(pixel, frame.at({column * kChipSize + x, row * kChipSize + y}));
    }
  });
}

std::optional<int> Layer::trackCorner(Point place) const {
  const Material* track = at(place);
  if (!track || track->nature != Nature::kTrack) return std::nullopt;
  for (int corner = 0; corner < 4; ++corner) {
    const Point side = kQuarters[corner];
    // A bend has its track on the two sides away from its corner: the top left one goes on to the
    // right and below. Where more than one corner fits, the first is taken.
    if (at(place - Point{side.x, 0}) == track && at(place - Point{0, side.y}) == track) {
      return corner;
    }
  }
  return std::nullopt;
}

void Layer::paintTrack(Pixels& pixels, Point place) const {
  const bool upright = at(place + kUp) == at(place) || at(place + kDown) == at(place);
  const std::optional<int> corner = trackCorner(place);
  const Point side = corner ? kQuarters[*corner] : upright ? kLeft : kUp;
  // The frame is read as 3 by 3 chips with the bends at its corners. Upright pieces come from the
  // middle of its left side, level ones and lone cells from the middle of its top.
  overlay(pixels, at(place)->frame, side + Point{1, 1});
}

Pixels Layer::paint(Point place) const {
  Pixels pixels{};
  const Material* material = at(place);
  if (!material) return pixels;
  paintFill(pixels, place);
  if (material->nature == Nature::kTrack) {
    paintTrack(pixels, place);
    return pixels;
  }
  if (material->frame) {
    for (const Point side : kQuarters) paintQuarter(pixels, place, side);
  }
  // The order matters where strips cross: the top one is laid last and covers the ends of the
  // others.
  for (const auto& [strip, side] : {std::pair{material->bottom, kDown},
                                    {material->left, kLeft},
                                    {material->right, kRight},
                                    {material->top, kUp}}) {
    if (!joined(place, side)) layEdge(pixels, strip, side, place - anchor_);
  }
  for (const Point side : kQuarters) {
    const bool across = joined(place, {side.x, 0}), along = joined(place, {0, side.y});
    // Both sides go on but the diagonal doesn't, so the shape bends inwards here.
    if (across && along && !joined(place, side)) layCorner(pixels, material->inner, side);
    if (across || along) continue;
    layCorner(pixels, material->corners, side);
    // Rounding comes after the corner picture, so that it cuts this away too. A `round` of 2
    // clears three pixels: the corner and its two neighbours along the edges.
    forEachPixel(pixels, [&](int x, int y, uint8_t& pixel) {
      if (depth(side.x, x) + depth(side.y, y) < material->round) pixel = 0;
    });
  }
  return pixels;
}

}  // namespace content::stages
