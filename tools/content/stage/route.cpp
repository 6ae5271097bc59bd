/*
 * Lays out a stage's screens from a list of moves and finds them again by order, by cell or by
 * chip. The finders return pointers into `screens`, which hold only while that vector stays
 * unchanged.
 */
#include "stage/route.h"

#include <algorithm>
#include <cstdlib>

#include "core/source.h"

namespace content::stages {

// "R2 D1" from row 1 gives the cells (0,1), (1,1), (2,1) and (2,2), with orders 0 to 3.
Route Route::walk(std::string_view moves, int startRow) {
  Route route{{{0, 0, {0, startRow}}}};
  for (const std::string& move : split(moves, ' ')) {
    const Point step = move[0] == 'R' ? kRight : move[0] == 'D' ? kDown : kUp;
    for (int left = std::stoi(move.substr(1)); left > 0; --left) {
      const Screen last = route.screens.back();
      route.screens.push_back({last.order + 1, last.block + 1, last.cell + step});
    }
  }
  return route;
}

Point Route::size() const {
  Point size;
  for (const Screen& screen : screens) {
    size = {std::max(size.x, screen.cell.x + 1), std::max(size.y, screen.cell.y + 1)};
  }
  return {size.x + spareColumns, size.y};
}

const Screen* Route::withOrder(int order) const {
  const auto found = std::ranges::find(screens, order, &Screen::order);
  return found == screens.end() ? nullptr : &*found;
}

const Screen* Route::inCell(Point cell) const {
  const auto found = std::ranges::find(screens, cell, &Screen::cell);
  return found == screens.end() ? nullptr : &*found;
}

const Screen* Route::holding(Point place) const {
  // Division rounds towards zero, so without this a place just left of the grid would count as
  // column 0.
  if (place.x < 0 || place.y < 0) return nullptr;
  return inCell({place.x / kBlockColumns, place.y / kBlockRows});
}

const Screen* Route::linked(const Screen& from, Point step) const {
  const Screen* next = inCell(from.cell + step);
  // A winding route can bring distant screens side by side; only consecutive orders are linked.
  return next && std::abs(next->order - from.order) == 1 ? next : nullptr;
}

std::string Route::name(Point place) const {
  const Screen* screen = holding(place);
  if (!screen) return "a place off the route";
  const Point local = place - screen->place(0, 0);
  return std::to_string(screen->order) + ":" + std::to_string(local.x) + "," +
         std::to_string(local.y);
}

}  // namespace content::stages
