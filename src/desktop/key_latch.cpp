#include "desktop/key_latch.h"

#include <initializer_list>

namespace desktop {
namespace {

Keys opposite(Keys key) {
  for (const Keys axis : {Key::kLeft | Key::kRight, Key::kUp | Key::kDown}) {
    if (key & axis) return axis & ~key;
  }
  return Key::kNone;
}

}  // namespace

void KeyLatch::press(Keys key) {
  down_ |= key;
  unseen_ |= key;
  overruled_ = (overruled_ | opposite(key)) & ~key;
}

void KeyLatch::release(Keys key) { down_ &= ~key; }

Keys KeyLatch::nextFrame() {
  // A key that was let go and pressed again is up for a frame first, or it would not count anew.
  const Keys repeated = unseen_ & shown_;
  shown_ = (down_ | unseen_) & ~repeated;
  unseen_ = repeated;
  for (const Keys key : {Key::kLeft, Key::kRight, Key::kUp, Key::kDown}) {
    if (overruled_ & key && shown_ & opposite(key)) shown_ &= ~key;
  }
  return shown_;
}

}  // namespace desktop
