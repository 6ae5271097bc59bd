/*
 * Compares sheets by the shape of their figures: each figure is cut to its bounds, then a sheet is
 * reported when all its figures match, straight or mirrored, figures of one and the same other
 * sheet.
 */
#include "picture/likeness.h"

#include <algorithm>
#include <array>

namespace content {
namespace {

// A figure without its place.
struct Trimmed {
  explicit Trimmed(const Canvas& figure) : box(figure.bounds()), canvas(&figure) {}

  uint8_t at(int x, int y) const { return canvas->at(box.x + x, box.y + y); }

  Box box;
  const Canvas* canvas;
};

// Does each ink of the original always become the same ink? Several may become one.
bool isRecolour(const Trimmed& copy, const Trimmed& original, bool mirrored) {
  const int width = copy.box.w, height = copy.box.h;
  if (width != original.box.w || height != original.box.h) return false;
  // Zero means that no ink is recorded yet. That works because the test below lets a drawn pixel
  // match only a drawn one. Inks 1 and 2 may both become 3, but 1 cannot become 3 and later 4, so
  // swapping the arguments can change the answer.
  std::array<uint8_t, UINT8_MAX + 1> becomes{};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint8_t from = original.at(mirrored ? width - 1 - x : x, y), to = copy.at(x, y);
      if ((from == 0) != (to == 0) || (becomes[from] != 0 && becomes[from] != to)) return false;
      becomes[from] = to;
    }
  }
  return true;
}

bool repeats(const std::vector<Trimmed>& sheet, const std::vector<Trimmed>& other) {
  return std::ranges::all_of(sheet, [&](const Trimmed& figure) {
    return std::ranges::any_of(other, [&](const Trimmed& original) {
      return isRecolour(figure, original, false) || isRecolour(figure, original, true);
    });
  });
}

}  // namespace

std::vector<std::string> findCopies(const Figures& sheets) {
  std::map<std::string, std::vector<Trimmed>> trimmed;
  for (const auto& [name, figures] : sheets) {
    for (const Canvas& figure : figures) {
      // A sheet with nothing but blank figures gets no entry; otherwise repeats() would be true of
      // its empty list.
      if (!figure.blank()) trimmed[name].emplace_back(figure);
    }
  }
  std::vector<std::string> copies;
  for (const auto& [name, sheet] : trimmed) {
    for (const auto& [otherName, other] : trimmed) {
      if (name == otherName || !repeats(sheet, other)) continue;
      copies.push_back(std::string(name).append(" is a copy or recolour of ").append(otherName));
      break;
    }
  }
  return copies;
}

}  // namespace content
