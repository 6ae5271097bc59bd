#pragma once

#include <initializer_list>
#include <vector>

#include "platform/engine/quad.h"

namespace engine {

class Node;

// Keeps the picture of the design area, top row first, and repaints only what has changed in it:
// on most frames the handset's screen and nothing else.
class Compositor {
 public:
  // Layers go from back to front; null ones are left out.
  void compose(Size size, std::initializer_list<const Node*> layers);

  const Bitmap& canvas() const { return canvas_; }
  // What the last compose() repainted.
  const std::vector<Area>& damage() const { return damage_; }

 private:
  void addDamage(Area area);
  void repaint(const Area& area);

  // A quad's reach follows its texture, so it is remembered as it was when it was shown.
  struct Shown {
    Quad quad;
    Area reach;
  };

  Bitmap canvas_;
  std::vector<Quad> quads_;
  std::vector<Shown> shown_;
  std::vector<Area> damage_;
};

}  // namespace engine
