/*
 * Flattens the layers into a list of quads from back to front, compares it with the list shown
 * last time, and redraws just the areas where the two differ.
 */
#include "platform/engine/compositor.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/painter.h"

namespace engine {

void Compositor::compose(Size size, std::initializer_list<const Node*> layers) {
  damage_.clear();
  const Area whole{0, 0, static_cast<int>(std::lround(size.width)),
                   static_cast<int>(std::lround(size.height))};
  if (whole != canvas_.bounds()) {
    canvas_ = Bitmap(whole.width(), whole.height());
    // The new canvas is blank, so even quads that have not changed must be drawn again.
    addDamage(whole);
  }

  quads_.clear();
  Painter painter(quads_, {0, static_cast<float>(canvas_.height())}, {1, -1});
  for (const Node* layer : layers) {
    if (layer) painter.visit(*layer);
  }

  // Quads that are still there, in the same order, need no repainting.
  auto next = shown_.begin();
  for (const Quad& quad : quads_) {
    // Searching onwards from the last match keeps the order: if A, B, C were shown and now A, C
    // are, C matches past B, and B's old reach is damaged.
    const auto same = std::ranges::find(next, shown_.end(), quad, &Shown::quad);
    if (same == shown_.end()) {
      addDamage(quad.reach());
      continue;
    }
    for (; next != same; ++next) addDamage(next->reach);
    ++next;
  }
  for (; next != shown_.end(); ++next) addDamage(next->reach);

  for (const Area& area : damage_) repaint(area);
  shown_.clear();
  for (const Quad& quad : quads_) shown_.push_back({quad, quad.reach()});
}

void Compositor::addDamage(Area area) {
  area = area.intersection(canvas_.bounds());
  const auto covers = [&](const Area& known) { return known.contains(area); };
  if (area.empty() || std::ranges::any_of(damage_, covers)) return;
  // Areas inside the new one are dropped; areas that merely overlap both stay.
  std::erase_if(damage_, [&](const Area& known) { return area.contains(known); });
  damage_.push_back(area);
}

void Compositor::repaint(const Area& area) {
  // Walks down from the front to the first quad that hides the area, since nothing behind it can
  // be seen.
  auto bottom = quads_.end();
  while (bottom != quads_.begin() && !(--bottom)->hides(area)) {
  }
  // Without such a quad, or without quads at all, black goes first to cover the old picture.
  if (bottom == quads_.end() || !bottom->hides(area)) {
    Quad{nullptr, 0, {}, area, false, false, kOpaqueBlack}.drawInto(canvas_, area);
  }
  for (; bottom != quads_.end(); ++bottom) bottom->drawInto(canvas_, area);
}

}  // namespace engine
