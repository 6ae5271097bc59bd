/*
 * Breaks figures down into coloured rectangles and hands them to the painter in the order they
 * came. Segments and dots become runs one pixel high that pass through addRect(), which drops
 * everything while drawing is off.
 */
#include "platform/engine/shape.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/painter.h"
#include "platform/engine/run_loop.h"

namespace engine {
namespace {

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along{to.x - from.x, to.y - from.y};
  const Vec2 away{point.x - from.x, point.y - from.y};
  const float squared = along.x * along.x + along.y * along.y;
  // The nearest point's place on the segment, from 0 to 1. A dot has no length, and the test keeps
  // it from dividing by zero.
  const float share =
      squared > 0 ? std::clamp((away.x * along.x + away.y * along.y) / squared, 0.0F, 1.0F) : 0;
  return std::hypot(away.x - share * along.x, away.y - share * along.y);
}

}  // namespace

void Shape::addRect(Rect rect, Color color) {
  if (isDrawing()) fills_.push_back({rect, color});
}

// The figure is convex, so it meets each row of pixels in one run.
void Shape::addSegment(Vec2 from, Vec2 to, float radius, Color color) {
  const auto below = [radius](float a, float b) {
    return static_cast<int>(std::floor(std::min(a, b) - radius));
  };
  const auto above = [radius](float a, float b) {
    return static_cast<int>(std::ceil(std::max(a, b) + radius));
  };
  for (int y = below(from.y, to.y); y < above(from.y, to.y); ++y) {
    Rect run{0, static_cast<float>(y), 0, 1};
    for (int x = below(from.x, to.x); x < above(from.x, to.x); ++x) {
      const auto left = static_cast<float>(x);
      // A pixel counts when its centre is within the radius: a dot at (0, 0) of radius 1 gives two
      // runs of width 2, in rows -1 and 0.
      if (distanceToSegment({left + 0.5F, run.y + 0.5F}, from, to) > radius) continue;
      if (run.width == 0) run.x = left;
      ++run.width;
    }
    if (run.width > 0) addRect(run, color);
  }
}

void Shape::paint(Painter& painter) const {
  for (const Fill& fill : fills_) painter.fill(fill.rect, fill.color);
}

}  // namespace engine
