/*
 * Turns touch and key events into a small table of finger slots that buttons poll later. An event
 * writes the slot named by its touch id, and ids outside the table are dropped. Buttons claim a
 * finger through its used mark, and ageEndedTouches() empties the slot of a lifted finger.
 */
#include "applib/multi_input.h"

namespace tamo_lib {

Lib_MultiInput* Lib_MultiInput::getInstance() {
  static Lib_MultiInput instance;
  return &instance;
}

void Lib_MultiInput::initMultiTouch(engine::Node* node) {
  layer = node;
  // Without this a second call would register the touch listener twice.
  remove();
  engine::addTouchListener(this);
  listening = true;
  engine::addKeyListener(this);
}

void Lib_MultiInput::remove() {
  if (listening) engine::removeTouchListener(this);
  listening = false;
}

bool Lib_MultiInput::onTouchBegan(const engine::Touch& touch) {
  if (!exists(touch.id)) return false;
  Finger& finger = fingers[touch.id];
  finger.touching = true;
  finger.touchState = TOUCH_BEGAN;
  finger.touchPos = touch.location;
  return true;
}

void Lib_MultiInput::onTouchMoved(const engine::Touch& touch) {
  if (!exists(touch.id)) return;
  Finger& finger = fingers[touch.id];
  finger.touchMoved = true;
  finger.touchState = TOUCH_MOVED;
  finger.touchPos = touch.location;
}

void Lib_MultiInput::onTouchEnded(const engine::Touch& touch) {
  // The fresh value also clears the touching, moved and used marks and puts the age back to 0.
  if (exists(touch.id)) fingers[touch.id] = {.touchState = TOUCH_ENDED, .touchPos = touch.location};
}

void Lib_MultiInput::onKeyReleased(engine::KeyCode key) {
  if (key == engine::KeyCode::kBack) backKeyReleased = true;
}

int Lib_MultiInput::checkFingerNo(InputTouchState state) {
  if (state != TOUCH_BEGAN && state != TOUCH_MOVED) return kNoFinger;
  for (int id = 0; id < kFingers; ++id) {
    if (fingers[id].touchState != state) continue;
    setTouchUse(id);
    return id;
  }
  return kNoFinger;
}

void Lib_MultiInput::setTouchUse(int finger) {
  if (exists(finger)) fingers[finger].touchUsed = true;
}

void Lib_MultiInput::clearTouchUse(int finger) {
  if (exists(finger)) fingers[finger].touchUsed = false;
}

bool Lib_MultiInput::isTouchFinger() const {
  for (const Finger& finger : fingers) {
    if (finger.touchState != TOUCH_NONE && !finger.touchUsed) return false;
  }
  return true;
}

void Lib_MultiInput::ageEndedTouches() {
  for (Finger& finger : fingers) {
    // The first call after a lift makes the age 1 and keeps the slot for one poll; the second
    // makes it 2 and empties it.
    if (finger.touchState == TOUCH_ENDED && ++finger.endAge > 1) finger = {};
  }
}

}  // namespace tamo_lib
