#pragma once

#include "platform/engine/geometry.h"

namespace engine {

struct Touch {
  int id = 0;     // A new finger gets the lowest number that is not down.
  Vec2 location;  // Design pixels, y up.
};

enum class KeyCode { kBack, kOther };

class TouchListener {
 public:
  // Answering false declines the touch: its later events do not arrive.
  virtual bool onTouchBegan(const Touch& touch) = 0;
  virtual void onTouchMoved(const Touch& touch) = 0;
  virtual void onTouchEnded(const Touch& touch) = 0;
  virtual void onTouchCancelled(const Touch& touch) = 0;

 protected:
  ~TouchListener() = default;
};

class KeyListener {
 public:
  virtual void onKeyReleased(KeyCode key) = 0;

 protected:
  ~KeyListener() = default;
};

// Events arrive between frames. A listener is not owned, and is forgotten when the host ends.
void addTouchListener(TouchListener* listener);
void removeTouchListener(TouchListener* listener);
void addKeyListener(KeyListener* listener);

// The other end, for hosts and for whatever stands in for fingers.
inline constexpr int kMaxFingers = 16;
bool isFingerDown(int id);
// The lowest finger that is not down, or -1.
int freeFinger();
void touchBegan(int id, Vec2 location);
void touchMoved(int id, Vec2 location);
void touchEnded(int id, Vec2 location);
// Lifts the finger where it is.
void touchEnded(int id);
void cancelTouches();
void keyReleased(KeyCode key);
// Forgets every listener and finger.
void resetEvents();

}  // namespace engine
