// Which screen lies under a point, and the few rewrites of a loaded stage's attributes.
#include <algorithm>

#include "applet/core/applet.h"

namespace {

constexpr int kDrainedBlock = 2;
constexpr int kSubmergedBlock = 11;
constexpr int kSubmergedColumn = 13;

// Finds the first screen, by column and then by row, that is touched by an area of one screen with
// its top-left corner at (x, y). So where the point itself has no screen, the one to its right or
// below answers for it.
bool findCell(APPLET& applet, int firstColumn, int x, int y) {
  const int gridY = y + applet.startRowY;
  const int lastColumn = std::min((x >> 8) + 1, applet.gridW - 1);
  const int lastRow = std::min(screenRowOf(gridY + kBlockHeight - 1), applet.gridH - 1);
  const int firstRow = std::max(screenRowOf(gridY), 0);
  for (int column = std::max(firstColumn, 0); column <= lastColumn; ++column) {
    for (int row = firstRow; row <= lastRow; ++row) {
      if (applet.blockGrid[column][row] == kNoBlock) continue;
      applet.queryCol = column;
      applet.queryRow = row;
      return true;
    }
  }
  return false;
}

void replaceAttribute(BlockChips& attributes, uint8_t from, uint8_t to) {
  std::ranges::replace(attributes, from, to);
}

}  // namespace

// A point on the line between two columns belongs to the left one.
int APPLET::GetBlockNo(int x, int y) {
  return findCell(*this, (x - 1) >> 8, x, y) ? blockGrid[queryCol][queryRow] : kNoBlock;
}

int APPLET::GetOrderNo(int x, int y) {
  return findCell(*this, (x - 1) >> 8, x, y) ? orderGrid[queryCol][queryRow] : kNoOrder;
}

// Here it belongs to the right one.
int APPLET::GetCeilingBlockNo(int x, int y) {
  return findCell(*this, x >> 8, x, y) ? blockGrid[queryCol][queryRow] : kNoBlock;
}

int APPLET::heroOrder() { return GetOrderNo(hero().pixelX() + 1, viewTop()); }

int APPLET::OtoB(int order) {
  for (int column = 0; column < gridW; ++column) {
    for (int row = 0; row < gridH; ++row) {
      if (orderGrid[column][row] != order) continue;
      return GetCeilingBlockNo(column * kBlockWidth + 1, rowTopY(row));
    }
  }
  return kNoBlock;
}

// Direction 0 turns the conveyors in view to the left, any other to the right.
void APPLET::Map_MS_LiftChange(int dir) {
  const int block = viewBlock();
  if (block == kNoBlock) return;
  if (dir == 0) {
    replaceAttribute(chipAtb[block], Chip::kConveyorRight, Chip::kConveyorLeft);
  } else {
    replaceAttribute(chipAtb[block], Chip::kConveyorLeft, Chip::kConveyorRight);
  }
}

void APPLET::Map_G5_WaterChipClear() {
  if (GetBlockNo(viewLeft() + 1, viewTop()) != kDrainedBlock) return;
  replaceAttribute(chipAtb[kDrainedBlock], Chip::kDeepWater, Chip::kEmpty);
  replaceAttribute(chipAtb[kDrainedBlock], Chip::kSolidUnderWater, Chip::kSolid);
}

void APPLET::Map_G3_WaterChipClear() {
  if (GetBlockNo(viewLeft() + 1, viewTop()) != kSubmergedBlock) return;
  for (int row : {0, 1}) {
    uint8_t& attribute = chipAtb[kSubmergedBlock][row * kBlockColumns + kSubmergedColumn];
    if (attribute == Chip::kDeepWater) attribute = Chip::kSolidUnderWater;
  }
}
