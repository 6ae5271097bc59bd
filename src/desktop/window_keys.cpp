/*
 * Turns the window's key events into a set of keys for each frame: keyDown and keyUp feed the
 * latch as they come, and beforeFrame takes the latch's next set to the pad through the keyboard.
 */
#include "desktop/window_keys.h"

#include "desktop/power_on.h"

namespace desktop {
namespace {

Keys meaningOf(engine::DesktopKey key) {
  using enum engine::DesktopKey;
  switch (key) {
    case kLeft:
      return Key::kLeft;
    case kRight:
      return Key::kRight;
    case kUp:
      return Key::kUp;
    case kDown:
      return Key::kDown;
    case kZ:
    case kSpace:
      return Key::kJump;
    case kX:
      return Key::kShot;
    case kC:
      return Key::kWeapon;
    case kEnter:
      return Key::kEnter;
    case kEscape:
      return Key::kBack;
  }
  return Key::kNone;
}

}  // namespace

void WindowKeys::keyDown(engine::DesktopKey key) { latch_.press(meaningOf(key)); }

void WindowKeys::keyUp(engine::DesktopKey key) { latch_.release(meaningOf(key)); }

void WindowKeys::releaseAll() {
  // A new latch also forgets presses that no frame has had yet.
  latch_ = {};
  keyboard_.liftAll();
}

void WindowKeys::beforeFrame() { holdKeys(keyboard_, latch_.nextFrame()); }

}  // namespace desktop
