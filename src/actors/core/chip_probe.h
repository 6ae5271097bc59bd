#pragma once

#include <algorithm>

#include "applet/core/applet.h"

// How actors look up chips. Columns are the world's; rows count from the top of the view.

inline constexpr int kLastRow = kBlockRows - 1;

inline int screenRow(const APPLET& game, int worldRow) { return worldRow + (game.scrollY >> 4); }

inline int clampRow(int row) { return std::clamp(row, 0, kLastRow); }

/// The block that holds x, in the view's row of screens.
inline int blockAt(APPLET& game, fix8 x) {
  return game.GetBlockNo(toPixels(x) + 1, game.viewTop());
}

/// The block one pixel right of x: the hero's probes are that much narrower than he is.
inline int blockPast(APPLET& game, fix8 x) {
  return game.GetCeilingBlockNo(toPixels(x) + 1, game.viewTop());
}

/// Null where there is no screen, left of the stage, and above or below the block.
inline uint8_t* findChip(APPLET& game, int block, int column, int row) {
  if (!game.hasBlock(block) || column < 0 || row < 0 || row > kLastRow) return nullptr;
  return &game.chipAtb[block][row * kBlockColumns + column % kBlockColumns];
}

inline int chipAt(APPLET& game, int block, int column, int row) {
  const uint8_t* chip = findChip(game, block, column, row);
  return chip ? *chip : int{Chip::kEmpty};
}

/// The row that an actor's feet are in; standing on a floor, the one above it.
inline int shinRow(const APPLET& game, fix8 y) { return toChips(y - 1 + px(game.scrollY)); }
