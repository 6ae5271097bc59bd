/*
 * Builds silhouettes pixel by pixel. The filled shapes test each pixel of a box through where(),
 * while lines are walked point by point with a round pen, and polygon() joins both ways. hollow(),
 * sector() and outline() derive a new silhouette from an existing one and leave that one
 * unchanged. The functions that take a list of points need at least one, because they start from
 * the first.
 */
#include "picture/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::shapes {
namespace {

template <typename Test>
Canvas where(const Box& box, Test inside) {
  Canvas shape;
  for (int y = box.y; y < box.bottom(); ++y) {
    for (int x = box.x; x < box.right(); ++x) {
      if (inside(x, y)) shape.set(x, y, 1);
    }
  }
  return shape;
}

// Halves always go up, also below zero (-2.5 becomes -2), so a line keeps its form wherever it
// lies about the origin.
int rounded(double value) { return static_cast<int>(std::floor(value + 0.5)); }

std::vector<Point> pixelsAlong(std::span<const Point> points) {
  std::vector<Point> path = {points.front()};
  for (size_t i = 1; i < points.size(); ++i) {
    const Point delta = points[i] - points[i - 1];
    // One step per pixel of the longer axis leaves no gaps: from 0,0 to 4,2 the path runs through
    // 1,1, 2,1 and 3,2. Two equal points give no steps, and so no division by zero.
    const int steps = std::max(std::abs(delta.x), std::abs(delta.y));
    for (int step = 1; step <= steps; ++step) {
      const double t = static_cast<double>(step) / steps;
      path.push_back(points[i - 1] + Point{rounded(delta.x * t), rounded(delta.y * t)});
    }
  }
  return path;
}

bool touching(Point a, Point b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; }

}  // namespace

Canvas rectangle(const Box& box, int cornerRadius) {
  // No more than half of either side, so that opposite corners cannot overlap.
  const double radius = std::min({cornerRadius, box.w / 2, box.h / 2});
  return where(box, [&](int x, int y) {
    const double dx = std::max({box.x + radius - x - 0.5, x + 0.5 + radius - box.right(), 0.0});
    const double dy = std::max({box.y + radius - y - 0.5, y + 0.5 + radius - box.bottom(), 0.0});
    // Only pixels in a corner square have both distances above 0. With radius 2 the limit is 1.7:
    // the corner pixel at 2.12 goes, its neighbour at 1.58 stays.
    return dx == 0 || dy == 0 || std::hypot(dx, dy) <= radius - 0.3;
  });
}

Canvas ellipse(const Box& box) {
  if (box.w <= 2 || box.h <= 2) return rectangle(box);
  return where(box, [&](int x, int y) {
    // A slightly smaller radius keeps small circles from looking square.
    const double dx = (2 * (x - box.x) + 1 - box.w) / (box.w - 0.2);
    // In a box of 3 by 3 a corner pixel comes to 1.02 and falls out; with the full 3 as divisor it
    // would come to 0.89 and leave a square.
    const double dy = (2 * (y - box.y) + 1 - box.h) / (box.h - 0.2);
    return dx * dx + dy * dy <= 1;
  });
}

Canvas polygon(std::span<const Point> corners) {
  std::vector<Point> loop(corners.begin(), corners.end());
  loop.push_back(loop.front());
  // The drawn border makes the corner and edge pixels part of the shape, which the crossing test
  // alone would partly miss.
  Canvas shape = stroke(loop, 1, 1);
  shape.draw(where(shape.bounds(), [&](int x, int y) {
    bool inside = false;
    for (size_t i = 1; i < loop.size(); ++i) {
      const Point a = loop[i - 1], b = loop[i];
      // Counts the edges to the right of the pixel; an odd number means inside. Taking one end of
      // each edge as exclusive counts a shared corner properly and skips level edges, which would
      // divide by zero.
      if ((a.y > y) != (b.y > y) && x < a.x + double(b.x - a.x) * (y - a.y) / (b.y - a.y)) {
        inside = !inside;
      }
    }
    return inside;
  }));
  return shape;
}

Canvas stroke(std::span<const Point> points, int firstWidth, int lastWidth) {
  const std::vector<Point> path = pixelsAlong(points);
  Canvas shape, pen;
  int penWidth = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    const double t = path.size() > 1 ? static_cast<double>(i) / (path.size() - 1) : 0;
    const int width = rounded(std::lerp(firstWidth, lastWidth, t));
    // The pen is rebuilt only when the width changes. An even width cannot be centred: 2 covers -1
    // and 0, while 3 covers -1 to 1.
    if (width != penWidth) pen = ellipse({-width / 2, -width / 2, width, width});
    penWidth = width;
    shape.draw(pen, path[i]);
  }
  return shape;
}

std::vector<Point> spline(std::span<const Point> points, bool closed) {
  const int count = static_cast<int>(points.size());
  const auto control = [&](int i) {
    // A closed curve wraps round to the other end; an open one repeats its end points as the
    // missing neighbours.
    return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
  };
  std::vector<Point> path = {points.front()};
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    const Point chord = control(i + 1) - control(i);
    // About two samples for each pixel of the way, 13 for a chord of 4,2, so that a bend seldom
    // skips a pixel.
    const int steps = 2 * (std::abs(chord.x) + std::abs(chord.y)) + 1;
    for (int step = 1; step <= steps; ++step) {
      const double t = static_cast<double>(step) / steps;
      const auto catmullRom = [&](int Point::*axis) {
        const double a = control(i - 1).*axis, b = control(i).*axis;
        const double c = control(i + 1).*axis, d = control(i + 2).*axis;
        // A Catmull-Rom curve: it gives b at t = 0 and c at t = 1, and so passes through the given
        // points.
        return rounded(
            b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))));
      };
      const Point next{catmullRom(&Point::x), catmullRom(&Point::y)};
      // Repeats must go before the corner test, which expects the last two entries to be different
      // pixels.
      if (next == path.back()) continue;
      // A pixel in the corner of a step would make a thin curve look lumpy.
      if (path.size() > 1 && touching(path[path.size() - 2], next)) path.pop_back();
      path.push_back(next);
    }
  }
  return path;
}

Canvas hollow(const Canvas& shape, int thickness) {
  const Box box = shape.bounds();
  Canvas core = shape;
  for (int pass = 0; pass < thickness; ++pass) {
    const bool corners = pass % 2 == 1;  // Every other pass, so that slanted walls are as thick.
    // Each pass peels one layer and reads the core of the pass before, as the assignment happens
    // after where() is done. A 5 by 5 square shrinks to 3 by 3, then to a single pixel.
    core = where(box, [&](int x, int y) {
      return core.at(x, y) && core.at(x - 1, y) && core.at(x + 1, y) && core.at(x, y - 1) &&
             core.at(x, y + 1) &&
             (!corners || (core.at(x - 1, y - 1) && core.at(x + 1, y - 1) &&
                           core.at(x - 1, y + 1) && core.at(x + 1, y + 1)));
    });
  }
  return where(box, [&](int x, int y) { return shape.at(x, y) && !core.at(x, y); });
}

Canvas sector(const Canvas& shape, int from, int to) {
  const Box box = shape.bounds();
  // Equal angles give the full 360. From 330 to 30 the sweep is 60, across the top.
  const int sweep = to > from ? to - from : to - from + 360;
  return where(box, [&](int x, int y) {
    const double angle = std::atan2(2 * (x - box.x) + 1 - box.w, box.h - 2 * (y - box.y) - 1);
    // The added 3600 keeps fmod() from a negative argument: a pixel at -10 with `from` at 330
    // gives 3260, which is 20 into the sweep.
    return shape.at(x, y) && std::fmod(angle * 180 / std::numbers::pi - from + 3600, 360) <= sweep;
  });
}

Canvas outline(const Canvas& shape, bool corners) {
  Canvas edge;
  shape.forEach([&](int x, int y, uint8_t) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        // Without `corners` only the four straight neighbours count: a 3 by 3 square gets 12
        // pixels instead of 16.
        if ((corners || dx == 0 || dy == 0) && !shape.at(x + dx, y + dy))
          edge.set(x + dx, y + dy, 1);
      }
    }
  });
  return edge;
}

}  // namespace content::shapes
