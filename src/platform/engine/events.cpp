/*
 * Passes touches and key releases on to the registered listeners. A new touch is offered to them
 * in the order they were added until one takes it; that one then gets the finger's moves and its
 * end or cancellation, while key releases go to every key listener. The shared dispatcher has no
 * lock, so all calls must come from one thread.
 */
#include "platform/engine/events.h"

#include <array>
#include <vector>

namespace engine {
namespace {

struct Finger {
  bool down = false;
  Vec2 location;
  TouchListener* owner = nullptr;  // The listener that took the touch.
};

struct Dispatcher {
  std::vector<TouchListener*> touchListeners;
  std::vector<KeyListener*> keyListeners;
  std::array<Finger, kMaxFingers> fingers;
};

Dispatcher& dispatcher() {
  static Dispatcher instance;
  return instance;
}

void lift(int id, Vec2 location, void (TouchListener::*handler)(const Touch&)) {
  if (!isFingerDown(id)) return;
  TouchListener* owner = dispatcher().fingers[id].owner;
  // Cleared before the handler runs, so a handler that asks finds the finger already up.
  dispatcher().fingers[id] = {};
  if (owner) (owner->*handler)({id, location});
}

}  // namespace

void addTouchListener(TouchListener* listener) { dispatcher().touchListeners.push_back(listener); }

void removeTouchListener(TouchListener* listener) {
  std::erase(dispatcher().touchListeners, listener);
  for (Finger& finger : dispatcher().fingers) {
    // The finger stays down without an owner, and its later events reach nobody.
    if (finger.owner == listener) finger.owner = nullptr;
  }
}

void addKeyListener(KeyListener* listener) { dispatcher().keyListeners.push_back(listener); }

// The range check comes first, so callers may pass whatever id they have, even the -1 from
// freeFinger().
bool isFingerDown(int id) { return id >= 0 && id < kMaxFingers && dispatcher().fingers[id].down; }

int freeFinger() {
  for (int id = 0; id < kMaxFingers; ++id) {
    if (!isFingerDown(id)) return id;
  }
  return -1;
}

void touchBegan(int id, Vec2 location) {
  if (id < 0 || id >= kMaxFingers) return;
  // If the id is still down, its old owner is told of the end, at the last known place, before the
  // new touch begins.
  touchEnded(id);
  Finger& finger = dispatcher().fingers[id];
  finger = {true, location, nullptr};
  for (TouchListener* listener : dispatcher().touchListeners) {
    if (listener->onTouchBegan({id, location})) {
      finger.owner = listener;
      break;
    }
  }
}

void touchMoved(int id, Vec2 location) {
  if (!isFingerDown(id)) return;
  Finger& finger = dispatcher().fingers[id];
  finger.location = location;
  if (finger.owner) finger.owner->onTouchMoved({id, location});
}

void touchEnded(int id, Vec2 location) { lift(id, location, &TouchListener::onTouchEnded); }

void touchEnded(int id) {
  if (isFingerDown(id)) touchEnded(id, dispatcher().fingers[id].location);
}

void cancelTouches() {
  for (int id = 0; id < kMaxFingers; ++id) {
    lift(id, dispatcher().fingers[id].location, &TouchListener::onTouchCancelled);
  }
}

void keyReleased(KeyCode key) {
  for (KeyListener* listener : dispatcher().keyListeners) listener->onKeyReleased(key);
}

// Drops listeners and fingers alike without calling a handler; owners hear of no end or
// cancellation.
void resetEvents() { dispatcher() = {}; }

}  // namespace engine
