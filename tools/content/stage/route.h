#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/chips.h"
#include "picture/canvas.h"

namespace content::stages {

inline constexpr Point kUp{0, -1}, kDown{0, 1}, kLeft{-1, 0}, kRight{1, 0};
inline constexpr int kLastColumn = kBlockColumns - 1;
inline constexpr int kLastRow = kBlockRows - 1;

// Places count chips from the top left corner of the stage's grid.
struct Screen {
  int order = 0;
  int block = 0;
  Point cell;

  Point place(int column, int row) const {
    return {cell.x * kBlockColumns + column, cell.y * kBlockRows + row};
  }
};

// The screens of a stage, in the order they are passed.
struct Route {
  std::vector<Screen> screens;
  int spareColumns = 0;  // Empty ones, to the right of all the screens.

  // `moves` such as "R4 D2 U1" lead from column 0 of `startRow`.
  static Route walk(std::string_view moves, int startRow);

  Point size() const;  // In screens.

  // Each of these is null where there is no such screen.
  const Screen* withOrder(int order) const;
  const Screen* inCell(Point cell) const;
  const Screen* holding(Point place) const;
  const Screen* linked(const Screen& from, Point step) const;  // The next or the last on the route.

  std::string name(Point place) const;  // As sources write it: "screen:column,row".
};

}  // namespace content::stages
