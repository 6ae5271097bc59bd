#pragma once

#include "desktop/keys.h"

namespace desktop {

// Turns key events, which come at any time, into the keys held for each frame. A frame lasts up to
// a ninth of a second, so a whole tap, or the gap between two, easily fits between two frames.
class KeyLatch {
 public:
  void press(Keys key);
  void release(Keys key);
  Keys nextFrame();

 private:
  Keys down_ = Key::kNone;
  Keys unseen_ = Key::kNone;     // Presses that no frame has had yet.
  Keys shown_ = Key::kNone;      // What the last frame had.
  Keys overruled_ = Key::kNone;  // Directions whose opposite was pressed later.
};

}  // namespace desktop
