#pragma once

#include <string_view>
#include <vector>

#include "core/project.h"
#include "picture/canvas.h"
#include "picture/palette.h"

namespace content {

// The canvas from (0, 0) as a PNG with exactly 16 palette entries, the first transparent.
Bytes encodeIndexedPng(const Canvas& canvas, int width, int height, const Palette& palette);

// A true-colour picture, for previews and for the pictures that the game shows as they are.
class Image {
 public:
  static constexpr int kLetterWidth = 4;
  static constexpr int kLetterHeight = 6;

  Image(int width, int height, Color background = {0, 0, 0, 0});

  int width() const { return width_; }
  int height() const { return height_; }
  Color at(int x, int y) const { return pixels_[y * width_ + x]; }

  // All of these blend by alpha and are clipped to the image.
  void fill(const Box& box, Color color);
  void frame(const Box& box, Color color);
  void draw(const Canvas& canvas, const Palette& palette, Point origin, int zoom = 1);
  void draw(const Image& other, Point corner);
  void text(Point corner, std::string_view text, Color color, int zoom = 1);

  Bytes encodePng() const;

 private:
  void blend(int x, int y, Color color);

  int width_;
  int height_;
  std::vector<Color> pixels_;
};

}  // namespace content
