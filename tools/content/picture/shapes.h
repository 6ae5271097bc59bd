#pragma once

#include <span>

#include "picture/canvas.h"

// Silhouettes: canvases that hold 1 inside the shape. Points name pixels, and belong to the shape.
namespace content::shapes {

Canvas rectangle(const Box& box, int cornerRadius = 0);
Canvas ellipse(const Box& box);
Canvas polygon(std::span<const Point> corners);

// A line through the points, with round ends, whose width changes evenly along it.
Canvas stroke(std::span<const Point> points, int firstWidth, int lastWidth);

// Many points on a smooth curve through the given ones.
std::vector<Point> spline(std::span<const Point> points, bool closed);

// The outermost `thickness` pixels of a shape.
Canvas hollow(const Canvas& shape, int thickness);

// What lies between two angles about the shape's middle, in degrees clockwise from the top.
Canvas sector(const Canvas& shape, int from, int to);

// The pixels that touch a shape from outside.
Canvas outline(const Canvas& shape, bool corners);

}  // namespace content::shapes
