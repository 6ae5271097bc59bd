// The pieces of pictures that the menus and screens draw.
#pragma once

#include <array>

#include "data/cut.h"
#include "data/resources.h"

/// Indices into ConvData.
namespace cut {
enum : int {
  kTower = 1,
  kCursor = 3,
  kStageFrame,
  kMenuBackdrop,
  kOpeningBackdrop,

  kWindowTopLeft = 11,
  kWindowLeft,
  kWindowBottomLeft,
  kWindowBottom,
  kWindowBottomRight,
  kWindowTopRight,
  kWindowRight,
  kWindowTop,

  kBoxTopLeft = 19,
  kBoxTopRight,
  kBoxBottomLeft,
  kBoxBottomRight,
  kWeaponHeadingFirst = 23,
  // The loop that fills the heading runs up to this number, so it has to stay 12 above the first:
  // one cut for each of the 13 letters.
  kWeaponHeadingLast = 35,
  kUnlimitedLives,
  kHeroHead = 43,

  kMapTower = 44,
  kMapTowerLeftLight,
  kMapTowerRightLight,
  kMapNode,
  kMapNodeLit,
  kPathAcross,
  kPathUpright,
  kPathTopLeft,
  kPathTopRight,
  kPathBottomLeft,
  kPathBottomRight,

  // Sizes ConvData, so it has to stay last and above every other number; it is now 55.
  kCount
};
}  // namespace cut

/// Source x, y, width and height, hotspot x and y, slot, entry. Numbers without a name are empty.
inline constexpr std::array<_C_CONV, cut::kCount> ConvData = [] {
  using namespace cut;
  // Inside this function a bare name is the cut's number. The same name under slot:: is the
  // picture slot and under ggz:: the resource entry, so the prefixes cannot be dropped.
  std::array<_C_CONV, kCount> c{};
  c[kTower] = {0, 0, 103, 140, 0, 0, slot::kTower, ggz::kTower};
  c[kCursor] = {0, 0, 8, 7, 0, 0, slot::kCursor, ggz::kCursor};
  c[kStageFrame] = {0, 0, 45, 45, 0, 0, slot::kStageFrame, ggz::kStageFrame};
  c[kMenuBackdrop] = {0, 0, 240, 240, 0, 0, slot::kMenuBackdrop, ggz::kMenuBackdrop};
  c[kOpeningBackdrop] = {0, 0, 164, 220, 0, 0, slot::kOpeningBackdrop, ggz::kOpeningBackdrop};

  c[kWindowTopLeft] = {0, 40, 8, 16, 0, 0, slot::kWindow, ggz::kWindow};
  c[kWindowLeft] = {0, 0, 8, 16, 0, 0, slot::kWindow, ggz::kWindow};
  c[kWindowBottomLeft] = {0, 28, 16, 12, 0, 0, slot::kWindow, ggz::kWindow};
  c[kWindowBottom] = {0, 16, 16, 12, 0, 0, slot::kWindow, ggz::kWindow};
  c[kWindowBottomRight] = {0, 56, 12, 12, 0, 0, slot::kWindow, ggz::kWindow};
  c[kWindowTopRight] = {6, 40, 12, 16, 0, 0, slot::kWindow, ggz::kWindow};
  c[kWindowRight] = {5, 0, 12, 16, 0, 0, slot::kWindow, ggz::kWindow};
  // Rows 19 to 21 lie within the strip of kWindowBottom, rows 16 to 27, so repainting that strip
  // changes the top edge as well.
  c[kWindowTop] = {0, 19, 16, 3, 0, 0, slot::kWindow, ggz::kWindow};

  c[kBoxTopLeft] = {57, 0, 5, 5, 0, 0, slot::kWeaponFrame, ggz::kWeaponFrame};
  // The hotspot is subtracted from the drawing position. With 5 here, a corner drawn at x 100
  // covers 95 to 99, so each piece can be placed at its own corner of the box and grows inwards.
  c[kBoxTopRight] = {62, 0, 5, 5, 5, 0, slot::kWeaponFrame, ggz::kWeaponFrame};
  c[kBoxBottomLeft] = {57, 5, 5, 5, 0, 5, slot::kWeaponFrame, ggz::kWeaponFrame};
  c[kBoxBottomRight] = {62, 5, 5, 5, 5, 5, slot::kWeaponFrame, ggz::kWeaponFrame};

  // "WEAPONS ENERGY": each letter carries its place in the line as a negative hotspot.
  constexpr int16_t kLetterX[] = {29, 18, 0, 34, 46, 24, 12, 18, 24, 18, 40, 51, 6};
  // Letters advance by 8 pixels; the step from 48 to 61 adds 5 for the space between the words.
  constexpr int16_t kHotspot[] = {0, -8, -16, -24, -32, -40, -48, -61, -69, -77, -85, -93, -101};
  // The table is built at compile time, so an index past either letter array would stop the build.
  for (int i = 0; i <= kWeaponHeadingLast - kWeaponHeadingFirst; ++i) {
    c[kWeaponHeadingFirst + i] = {kLetterX[i],      0, 6, 10, kHotspot[i], 0, slot::kWeaponFrame,
                                  ggz::kWeaponFrame};
  }
  c[kUnlimitedLives] = {0, 0, 12, 8, 0, 0, slot::kInfinity, ggz::kInfinity};
  c[kHeroHead] = {0, 88, 16, 16, 0, 0, slot::kItems, ggz::kItems};

  c[kMapTower] = {0, 0, 16, 16, 0, 0, slot::kMapObjects, ggz::kMapObjects};
  // Both lights use one 2 by 2 piece from inside the kMapNode picture. Drawn at the tower's own
  // position, they land 4 and 10 pixels from its left edge, which leaves 4 pixels on either side
  // of the 16.
  c[kMapTowerLeftLight] = {20, 4, 2, 2, -4, -7, slot::kMapObjects, ggz::kMapObjects};
  c[kMapTowerRightLight] = {20, 4, 2, 2, -10, -7, slot::kMapObjects, ggz::kMapObjects};
  c[kMapNode] = {16, 0, 8, 8, 0, 0, slot::kMapObjects, ggz::kMapObjects};
  c[kMapNodeLit] = {16, 7, 8, 8, 0, 0, slot::kMapObjects, ggz::kMapObjects};
  // The path is 4 pixels thick and the hotspots centre it on an 8-pixel node: this piece covers
  // rows 2 to 5, and the upright one columns 2 to 5.
  c[kPathAcross] = {24, 10, 10, 4, 0, -2, slot::kMapObjects, ggz::kMapObjects};
  c[kPathUpright] = {34, 0, 4, 10, -2, 0, slot::kMapObjects, ggz::kMapObjects};
  // The corners are 6 by 6 pieces of one 10 by 10 square and overlap by 2 pixels in the sheet.
  c[kPathTopLeft] = {24, 0, 6, 6, -2, -2, slot::kMapObjects, ggz::kMapObjects};
  c[kPathTopRight] = {28, 0, 6, 6, 0, -2, slot::kMapObjects, ggz::kMapObjects};
  c[kPathBottomLeft] = {24, 4, 6, 6, -2, 0, slot::kMapObjects, ggz::kMapObjects};
  c[kPathBottomRight] = {28, 4, 6, 6, 0, 0, slot::kMapObjects, ggz::kMapObjects};
  return c;
}();
