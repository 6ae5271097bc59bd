#pragma once

#include <array>

#include "platform/engine/events.h"

namespace engine {
class Node;
}

namespace tamo_lib {

/// Five finger slots and the back key. Events only write them; the pad reads them once a frame.
/// Questions about any other finger get a neutral answer.
class Lib_MultiInput final : public engine::TouchListener, public engine::KeyListener {
 public:
  enum InputTouchState { TOUCH_NONE, TOUCH_BEGAN, TOUCH_MOVED, TOUCH_ENDED };
  static constexpr int kFingers = 5;
  static constexpr int kNoFinger = -1;

  static Lib_MultiInput* getInstance();

  void initMultiTouch(engine::Node* node);
  /// Stops listening to touches. The back key still arrives.
  void remove();

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }
  void onKeyReleased(engine::KeyCode key) override;

  engine::Vec2 getTouchPos(int finger) const { return slot(finger).touchPos; }
  InputTouchState getState(int finger) const { return slot(finger).touchState; }
  bool isMultiTouch(int finger) const { return slot(finger).touching; }
  bool isMultiTouchMove(int finger) const { return slot(finger).touchMoved; }
  bool isDown(int finger) const {
    return getState(finger) == TOUCH_BEGAN || getState(finger) == TOUCH_MOVED;
  }

  /// Claims the first finger in TOUCH_BEGAN or TOUCH_MOVED, claimed already or not.
  int checkFingerNo(InputTouchState state);
  void setTouchUse(int finger);
  void clearTouchUse(int finger);
  /// True when no finger is free to be claimed.
  bool isTouchFinger() const;

  /// Run before each poll of the pad, so that exactly one of them sees a finger as lifted.
  void ageEndedTouches();

  /// Stays set until a reader clears it.
  bool backKeyReleased = false;
  /// The achievements button has opened its view during the present press.
  bool achievementLatch = false;

 private:
  struct Finger {
    InputTouchState touchState = TOUCH_NONE;
    engine::Vec2 touchPos;
    bool touching = false;
    bool touchMoved = false;
    bool touchUsed = false;
    int endAge = 0;
  };

  static bool exists(int finger) { return finger >= 0 && finger < kFingers; }
  Finger slot(int finger) const { return exists(finger) ? fingers[finger] : Finger{}; }

  engine::Node* layer = nullptr;
  bool listening = false;
  std::array<Finger, kFingers> fingers{};
};

}  // namespace tamo_lib
