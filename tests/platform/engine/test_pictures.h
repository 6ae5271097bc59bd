/*
 * Converts between bitmaps and rows of letters, so that tests can write pictures and compare
 * results as text. bitmapOf() and rowsOf() share one table of letters, which makes them inverse
 * for the colours in it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/texture.h"

namespace engine::testing {

using Rows = std::vector<std::string>;

// Pictures are written as letters: red, green, blue, white, and '.' for black.
inline constexpr std::pair<char, Pixel> kLetters[] = {{'r', 0xFFFF0000},
                                                      {'g', 0xFF00FF00},
                                                      {'b', 0xFF0000FF},
                                                      {'w', kOpaqueWhite},
                                                      {'.', kOpaqueBlack}};

// The first row sets the width, so there must be one, and none of the others may be shorter. A
// letter outside the table leaves its pixel as the Bitmap was created.
inline Bitmap bitmapOf(const Rows& rows) {
  Bitmap bitmap(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      for (const auto& [letter, pixel] : kLetters) {
        if (letter == rows[y][x]) bitmap.row(y)[x] = pixel;
      }
    }
  }
  bitmap.touch(bitmap.bounds());
  return bitmap;
}

// Nearest filtering keeps enlarged pixels in pure colours; blended ones would have no letter.
inline std::shared_ptr<Texture> textureOf(const Rows& rows) {
  auto texture = std::make_shared<Texture>(bitmapOf(rows));
  texture->setFilter(Filter::kNearest);
  return texture;
}

// Only an exact match gets a letter, so a '?' in a result points to a blended, transparent or
// unexpected colour.
inline Rows rowsOf(const Bitmap& bitmap) {
  Rows rows(bitmap.height(), std::string(bitmap.width(), '?'));
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      for (const auto& [letter, pixel] : kLetters) {
        if (pixel == bitmap.at(x, y)) rows[y][x] = letter;
      }
    }
  }
  return rows;
}

}  // namespace engine::testing
