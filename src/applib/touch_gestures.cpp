// Taps, drags, long presses and flicks on a touch button.

#include "applib/touch_button.h"

namespace {

int along(engine::Vec2 point, bool vertical) {
  return static_cast<int>(vertical ? point.y : point.x);
}

}  // namespace

/// Claims the first finger in `state` if it lies on the button.
bool Lib_TouchButton::claimGesture(Input* input, Input::InputTouchState state, bool flick) {
  finger = input->checkFingerNo(state);
  if (finger == Input::kNoFinger) return false;
  const engine::Vec2 point = input->getTouchPos(finger);
  if (flick ? isTouchFlick(point) : isTouch(point)) {
    holdCount = 0;
    return true;
  }
  dropFinger(input);
  return false;
}

/// Has a finger just gone down on the button? No claim is kept.
bool Lib_TouchButton::isTouch(Input* input) {
  if (input->isTouchFinger() || !claimGesture(input, Input::TOUCH_BEGAN, false)) return false;
  pressed = true;
  dropFinger(input);
  return true;
}

/// Is a finger that went down on the button being dragged across it?
bool Lib_TouchButton::isTouchMove(Input* input) {
  if (finger == Input::kNoFinger) {
    claimGesture(input, Input::TOUCH_BEGAN, false);
    return false;
  }
  if (input->getState(finger) == Input::TOUCH_MOVED && isTouch(input->getTouchPos(finger))) {
    return ++holdCount > 1;
  }
  dropFinger(input);
  return false;
}

bool Lib_TouchButton::isLongTouch(Input* input) {
  if (finger == Input::kNoFinger) {
    // A finger that has fired stays in TOUCH_BEGAN while it rests, and must not fire again.
    if (longPress && input->isTouchFinger()) longPress = false;
    if (!longPress) claimGesture(input, Input::TOUCH_BEGAN, false);
    return false;
  }
  const bool resting = input->isDown(finger) && isTouch(input->getTouchPos(finger));
  if (resting && holdCount++ <= kLongPressPolls) return false;
  dropFinger(input);
  longPress = resting;
  return resting;
}

/// How far a finger has moved sideways across the button.
int Lib_TouchButton::isFlick(Input* input) {
  if (finger == Input::kNoFinger) {
    flicking = claimGesture(input, Input::TOUCH_MOVED, true);
    if (flicking) flickStart = along(input->getTouchPos(finger), false);
    return 0;
  }
  const engine::Vec2 point = input->getTouchPos(finger);
  const bool counts = input->getState(finger) != Input::TOUCH_NONE && isTouchFlick(point);
  flicking = input->isDown(finger);
  if (!flicking) dropFinger(input);
  return counts ? along(point, false) - flickStart : 0;
}

/// How far a finger that moved across the button had gone when it was lifted, wherever that is.
int Lib_TouchButton::isFlickUp(Input* input, bool vertical) {
  if (finger == Input::kNoFinger) {
    flicking = claimGesture(input, Input::TOUCH_MOVED, true);
    if (flicking) flickStart = along(input->getTouchPos(finger), vertical);
    return 0;
  }
  if (input->isDown(finger)) return 0;
  const bool lifted = input->getState(finger) == Input::TOUCH_ENDED;
  const int distance = along(input->getTouchPos(finger), vertical) - flickStart;
  flicking = false;
  dropFinger(input);
  return lifted ? distance : 0;
}

/// Starts a flick where the button's finger, or a new one, now is. True while one is under way.
bool Lib_TouchButton::armComb(Input* input, bool fromNewFinger) {
  if (!combArmed && fromNewFinger) claimGesture(input, Input::TOUCH_BEGAN, true);
  if (!combArmed) {
    combStartX = along(input->getTouchPos(finger), false);
    combStartY = along(input->getTouchPos(finger), true);
  }
  combArmed = input->getState(finger) != Input::TOUCH_NONE;
  return combArmed;
}

int Lib_TouchButton::combDistance(const Input* input, bool vertical) const {
  return along(input->getTouchPos(finger), vertical) - (vertical ? combStartY : combStartX);
}

int Lib_TouchButton::isFlickComb(Input* input, bool vertical, bool fromNewFinger) {
  if (!armComb(input, fromNewFinger)) return 0;
  const int distance = combDistance(input, vertical);
  combArmed = input->isDown(finger);
  if (!combArmed && fromNewFinger) dropFinger(input);
  return distance;
}

int Lib_TouchButton::isFlickUpComb(Input* input, bool vertical, bool fromNewFinger) {
  const int distance = isFlickComb(input, vertical, fromNewFinger);
  return combArmed ? 0 : distance;
}
