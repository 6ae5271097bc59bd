/*
 * Packs figures into one picture as a set number of rectangular cuts. findLayers() decides which
 * figures need pieces of their own, splitLargest() halves pieces until there are enough, and
 * layOut() places them on shelves below the fixed picture. The index of a piece is also that of
 * its cut, so pieces are changed in place or appended, but not reordered.
 */
#include "actor/packer.h"

#include <algorithm>
#include <numeric>

namespace content {
namespace {

constexpr int kSheetWidth = 256;
constexpr int kFixedMargin = 16;  // A fixed rectangle may be larger than what is drawn in it.

struct Piece {
  int figure;
  Box box;
};

int area(const Box& box) { return box.w * box.h; }

// bounds() is relative to the cut-out, so the corner of `box` is added back: a box at x 8 whose
// content starts 3 pixels in gives x 11.
Box trimmed(const Canvas& figure, const Box& box) {
  const Box inner = figure.cut(box).bounds();
  return {box.x + inner.x, box.y + inner.y, inner.w, inner.h};
}

// Halves the largest piece. Pieces are trimmed, so neither half is blank.
bool splitLargest(std::vector<Piece>& pieces, std::span<const Canvas> figures) {
  const auto largest =
      std::ranges::max_element(pieces, {}, [](const Piece& piece) { return area(piece.box); });
  if (largest == pieces.end() || area(largest->box) == 1) return false;
  const auto [figure, box] = *largest;
  Box first = box, second = box;
  // The longer side has at least two pixels here, so both halves have an extent; a width of 7
  // gives 3 and 4.
  if (box.w > box.h) {
    first.w = box.w / 2;
    second = {first.right(), box.y, box.w - first.w, box.h};
  } else {
    first.h = box.h / 2;
    second = {box.x, first.bottom(), box.w, box.h - first.h};
  }
  // Must come before push_back(), which may move the vector and leave `largest` dangling.
  largest->box = trimmed(figures[figure], first);
  pieces.push_back({figure, trimmed(figures[figure], second)});
  return true;
}

std::vector<int> asOverlay(std::span<const Canvas> figures, int figure) {
  for (int below = 0; below < figure; ++below) {
    for (int above = 0; above < figure; ++above) {
      Canvas both = figures[below];
      both.draw(figures[above]);
      if (both == figures[figure]) return {below, above};
    }
  }
  return {figure};
}

// For each figure, the earlier figures that it is made of, or else itself.
std::vector<std::vector<int>> findLayers(std::span<const Canvas> figures, int cutCount) {
  std::vector<std::vector<int>> layers;
  int distinct = 0;
  for (const Canvas& figure : figures) {
    const int first = static_cast<int>(std::ranges::find(figures, figure) - figures.begin());
    // The search stops at the figure itself only when no earlier one equals it; `first` is then
    // the index about to be added.
    distinct += first == std::ssize(layers);
    layers.push_back({first});
  }
  // Stops as soon as the count fits, since trying every pair is costly. A figure used as a layer
  // may itself become an overlay in a later round.
  for (int i = static_cast<int>(figures.size()) - 1; i >= 0 && distinct > cutCount; --i) {
    if (layers[i][0] != i) continue;
    layers[i] = asOverlay(figures, i);
    distinct -= layers[i][0] != i;
  }
  return layers;
}

void layOut(PackedSheet& sheet, std::span<const Piece> pieces, std::span<const Canvas> figures) {
  std::vector<int> order(pieces.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [&](int i) { return -pieces[i].box.h; });
  sheet.cuts.resize(pieces.size());
  Point at{0, sheet.picture.blank() ? 0 : sheet.picture.bounds().bottom() + kFixedMargin};
  int shelfBottom = at.y;
  for (const int i : order) {
    const auto& [figure, box] = pieces[i];
    // Widths 100, 100 and 60 land at 0 and 101; the third would reach 202 + 60 = 262, so it opens
    // a new shelf.
    if (at.x + box.w > kSheetWidth) at = {0, shelfBottom};
    sheet.picture.draw(figures[figure].cut(box), at);
    // The hotspot is the figure's origin seen from the cut's corner: a piece at 11,3 gets -11,-3.
    sheet.cuts[i] = {{at.x, at.y, box.w, box.h}, {-box.x, -box.y}};
    shelfBottom = std::max(shelfBottom, at.y + box.h + 1);
    at.x += box.w + 1;
  }
}

}  // namespace

PackedSheet packSheet(std::span<const Canvas> figures, int cutCount, const Canvas& fixed) {
  const auto layers = findLayers(figures, cutCount);
  std::vector<Piece> pieces;
  for (int i = 0; i < std::ssize(figures); ++i) {
    if (layers[i][0] == i) pieces.push_back({i, figures[i].bounds()});
  }
  while (std::ssize(pieces) < cutCount && splitLargest(pieces, figures)) {
  }

  PackedSheet sheet{fixed, {}, std::vector<std::vector<int>>(figures.size())};
  layOut(sheet, pieces, figures);
  for (int i = 0; i < std::ssize(pieces); ++i) sheet.patterns[pieces[i].figure].push_back(i);
  // Must run upwards: layers are earlier figures, whose lists of cuts are complete by then even if
  // they are overlays themselves.
  for (int i = 0; i < std::ssize(figures); ++i) {
    if (layers[i][0] == i) continue;
    for (const int layer : layers[i]) {
      std::ranges::copy(sheet.patterns[layer], std::back_inserter(sheet.patterns[i]));
    }
  }
  return sheet;
}

}  // namespace content
