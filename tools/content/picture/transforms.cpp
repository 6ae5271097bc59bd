/*
 * Moves, turns and enlarges drawings, giving back a new canvas each time. Mirroring and flipping
 * send each pixel to its new place, stretching fills a block for each pixel, and rotation and
 * smooth doubling go the other way and look up a source for each target pixel.
 */
#include "picture/transforms.h"

#include <cmath>
#include <numbers>

namespace content {
namespace {

// The small addition absorbs rounding errors, such as a cosine of 90 degrees that is not quite 0,
// which could otherwise drop a whole number to the one below.
int floorOf(double value) { return static_cast<int>(std::floor(value + 1e-6)); }

}  // namespace

Canvas mirrored(const Canvas& canvas, const Box& box) {
  // In a box from 0 to 8, column 0 goes to 7 and column 7 to 0.
  return moved(canvas, [&](int x, int y) { return Point{box.x + box.right() - 1 - x, y}; });
}

Canvas flipped(const Canvas& canvas, const Box& box) {
  return moved(canvas, [&](int x, int y) { return Point{x, box.y + box.bottom() - 1 - y}; });
}

Canvas rotated(const Canvas& canvas, const Box& box, int degreesClockwise) {
  // Odd angles are sampled from a smoothly enlarged copy, which keeps thin lines whole.
  const int fineness = degreesClockwise % 90 == 0 ? 1 : 4;
  const Canvas source = fineness == 1 ? canvas : doubledSmoothly(doubledSmoothly(canvas));
  const double angle = degreesClockwise * std::numbers::pi / 180;
  const double cos = std::cos(angle), sin = std::sin(angle);
  const double midX = box.x + box.w / 2.0, midY = box.y + box.h / 2.0;
  const Box middle{floorOf(midX), floorOf(midY), 1, 1};
  const Box reach = canvas.bounds().united(middle);
  // The sum of the sides is more than the diagonal, so no turned pixel can fall outside the area.
  const Box area = middle.grown(reach.w + reach.h);
  Canvas result;
  for (int y = area.y; y < area.bottom(); ++y) {
    for (int x = area.x; x < area.right(); ++x) {
      const double dx = x + 0.5 - midX, dy = y + 0.5 - midY;
      // Turns the target pixel's centre back to find its source; moving the source pixels forward
      // would leave holes.
      result.set(x, y,
                 source.at(floorOf((midX + dx * cos + dy * sin) * fineness),
                           floorOf((midY - dx * sin + dy * cos) * fineness)));
    }
  }
  return result;
}

Canvas stretched(const Canvas& canvas, Point percent) {
  // A pixel fills the span from its own edge to the next one's, so there are no gaps or overlaps.
  // At 150 percent columns become 2 and 1 wide by turns; at 50 percent every other one vanishes.
  const auto edge = [](int at, int scale) { return floorOf(at * scale / 100.0 + 0.5); };
  Canvas result;
  canvas.forEach([&](int x, int y, uint8_t index) {
    for (int toY = edge(y, percent.y); toY < edge(y + 1, percent.y); ++toY) {
      for (int toX = edge(x, percent.x); toX < edge(x + 1, percent.x); ++toX)
        result.set(toX, toY, index);
    }
  });
  return result;
}

Canvas doubledSmoothly(const Canvas& canvas) {
  const Box box = canvas.bounds();
  Canvas result;
  for (int y = 2 * box.y; y < 2 * box.bottom(); ++y) {
    for (int x = 2 * box.x; x < 2 * box.right(); ++x) {
      // The shift rounds down for negative coordinates too, where a division would not. dx and dy
      // point to the neighbours nearest to this quarter of the pixel.
      const int fromX = x >> 1, fromY = y >> 1, dx = x & 1 ? 1 : -1, dy = y & 1 ? 1 : -1;
      const uint8_t beside = canvas.at(fromX + dx, fromY);
      const bool onSlant = beside == canvas.at(fromX, fromY + dy) &&
                           beside != canvas.at(fromX - dx, fromY) &&
                           beside != canvas.at(fromX, fromY - dy);
      result.set(x, y, onSlant ? beside : canvas.at(fromX, fromY));
    }
  }
  return result;
}

}  // namespace content
