#include "desktop/menu_fingers.h"

#include <utility>

#include "platform/engine/events.h"

namespace desktop {
namespace {

engine::Vec2 centreOf(const Lib_TouchButton& button) {
  return {static_cast<float>(button.posX), static_cast<float>(button.posY)};
}

}  // namespace

void MenuFingers::hold(const VirtualPad& pad, Buttons buttons) {
  if (const int finger = std::exchange(newest_, kLifted); finger != kLifted) {
    engine::touchMoved(finger, centreOf(pad.buttons[buttonUnder_[finger]]));
  }
  waiting_ |= buttons & ~down_;
  // Chosen before any finger lifts: used again at once, one would seem to have slid off its button.
  const int spare = waiting_.any() ? freeFinger() : kLifted;

  for (int finger = 0; finger < kCount; ++finger) {
    const int button = buttonUnder_[finger];
    if (button == kLifted || buttons[button]) continue;
    engine::touchEnded(finger);
    buttonUnder_[finger] = kLifted;
    down_.reset(button);
  }

  if (spare == kLifted) return;
  int button = 0;
  while (!waiting_[button]) ++button;
  engine::touchBegan(spare, centreOf(pad.buttons[button]));
  buttonUnder_[spare] = button;
  newest_ = spare;
  waiting_.reset(button);
  down_.set(button);
}

void MenuFingers::liftAll() {
  for (int finger = 0; finger < kCount; ++finger) {
    if (buttonUnder_[finger] != kLifted) engine::touchEnded(finger);
  }
  *this = {};
}

// From the top, which leaves the first fingers to play.
int MenuFingers::freeFinger() const {
  for (int finger = kCount - 1; finger >= 0; --finger) {
    if (!engine::isFingerDown(finger)) return finger;
  }
  return kLifted;
}

}  // namespace desktop
