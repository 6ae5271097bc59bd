// The handset's plain types.
#pragma once

#include <array>
#include <cstdint>

/// The handset screen is a square of this many pixels, origin top-left, y down.
inline constexpr int kScreenSize = 240;

/// A rectangle by its top-left corner, width and height.
struct _AEERect {
  int16_t x = 0;
  int16_t y = 0;
  int16_t dx = 0;
  int16_t dy = 0;
};

constexpr _AEERect makeRect(int x, int y, int width, int height) {
  return {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(width),
          static_cast<int16_t>(height)};
}

/// A drawing colour, 0xBBGGRR00.
using COLOR_WORD = uint32_t;
inline constexpr COLOR_WORD kColorBlack = 0;
inline constexpr COLOR_WORD kColorWhite = 0xffffff00;

/// A palette colour, 0x00RRGGBB.
using PALETTE_WORD = uint32_t;
inline constexpr int kPaletteColors = 16;
/// In files a colour is three bytes: red, green, blue.
inline constexpr int kBytesPerColor = 3;
using Palette = std::array<PALETTE_WORD, kPaletteColors>;

/// The handle of the display. There is only one, so nothing looks at it.
struct _IDisplay;

/// The record that every handset applet starts with.
struct _AEEApplet {
  _IDisplay* displayHandle = nullptr;
};
