#pragma once

#include "picture/canvas.h"

namespace content {

// Moves each pixel to move(x, y).
template <typename Move>
Canvas moved(const Canvas& canvas, Move move) {
  Canvas result;
  canvas.forEach([&](int x, int y, uint8_t index) {
    const Point to = move(x, y);
    result.set(to.x, to.y, index);
  });
  return result;
}

// Gives each pixel the index recolor(x, y, index).
template <typename Recolor>
Canvas recolored(const Canvas& canvas, Recolor recolor) {
  Canvas result;
  canvas.forEach([&](int x, int y, uint8_t index) { result.set(x, y, recolor(x, y, index)); });
  return result;
}

// These three work about the middle of the box.
Canvas mirrored(const Canvas& canvas, const Box& box);
Canvas flipped(const Canvas& canvas, const Box& box);
Canvas rotated(const Canvas& canvas, const Box& box, int degreesClockwise);

// These work about the origin.
Canvas stretched(const Canvas& canvas, Point percent);
Canvas doubledSmoothly(const Canvas& canvas);  // Slants stay slants, not larger steps.

}  // namespace content
