#include "desktop/play_fingers.h"

#include <bit>
#include <limits>
#include <span>
#include <vector>

#include "applib/virtual_pad.h"
#include "platform/engine/events.h"

namespace desktop {
namespace {

using Places = PlayFingers::Places;

// What a plan costs, from the worst flaw down.
constexpr int kMissingKey = 10000;
constexpr int kUncoveredKey = 20;  // Held only by a slide, so it needs a finger next frame.
constexpr int kSharedFinger = 10;  // Neither key of a diagonal can be let go of on time.
constexpr int kFingerDown = 2;
constexpr int kFingerChanged = 1;

struct PlayButton {
  Keys key;
  VirtualPad::Button button;
  int lateReleaseCost;  // A frame too many matters most where it moves the hero.
};

constexpr PlayButton kButtons[] = {
    {Key::kLeft, VirtualPad::kLeft, 300},     {Key::kRight, VirtualPad::kRight, 300},
    {Key::kUp, VirtualPad::kUp, 250},         {Key::kDown, VirtualPad::kDown, 250},
    {Key::kJump, VirtualPad::kJump, 200},     {Key::kShot, VirtualPad::kShot, 100},
    {Key::kWeapon, VirtualPad::kWeapon, 100},
};

constexpr Keys kDiagonals[] = {Key::kLeft | Key::kUp, Key::kLeft | Key::kDown,
                               Key::kRight | Key::kUp, Key::kRight | Key::kDown};

// The middle of a button, or the point between two, where their circles overlap.
engine::Vec2 locationOf(const VirtualPad& pad, Keys place) {
  engine::Vec2 sum;
  for (const PlayButton& entry : kButtons) {
    if (!(place & entry.key)) continue;
    sum.x += static_cast<float>(pad.buttons[entry.button].posX);
    sum.y += static_cast<float>(pad.buttons[entry.button].posY);
  }
  const auto count = static_cast<float>(std::popcount(place));
  return {sum.x / count, sum.y / count};
}

std::vector<Keys> usefulPlaces(Keys keys) {
  std::vector<Keys> places{Key::kNone};
  for (const PlayButton& entry : kButtons) {
    if (keys & entry.key) places.push_back(entry.key);
  }
  for (const Keys diagonal : kDiagonals) {
    if ((keys & diagonal) == diagonal) places.push_back(diagonal);
  }
  return places;
}

int costOf(const VirtualPad& pad, Keys wanted, const Places& before, const Places& after) {
  int cost = 0;
  Keys covered = Key::kNone;
  for (int finger = 0; finger < PlayFingers::kCount; ++finger) {
    covered |= after[finger];
    if (after[finger] != Key::kNone) cost += kFingerDown;
    if (std::popcount(after[finger]) > 1) cost += kSharedFinger;
    if (after[finger] != before[finger]) cost += kFingerChanged;
  }
  for (const PlayButton& entry : kButtons) {
    // A button looks at nothing but its own finger for as long as it has one.
    const int own = pad.buttons[entry.button].finger;
    const bool hasFinger = own >= 0 && own < PlayFingers::kCount && before[own] != Key::kNone;
    const bool held = hasFinger ? after[own] != Key::kNone : (covered & entry.key) != 0;
    if (!(wanted & entry.key)) {
      if (held) cost += entry.lateReleaseCost;
    } else if (!held) {
      cost += kMissingKey;
    } else if (!(covered & entry.key)) {
      cost += kUncoveredKey;
    }
  }
  return cost;
}

}  // namespace

void PlayFingers::hold(const VirtualPad& pad, Keys keys) {
  if (keys == keys_ && settled_) return;
  keys_ = keys;

  const std::vector<Keys> places = usefulPlaces(keys);
  const auto choices = [&](int finger) {
    const bool takenByTheMouse = places_[finger] == Key::kNone && engine::isFingerDown(finger);
    return std::span(places).first(takenByTheMouse ? 1 : places.size());
  };
  Places best{};
  int lowest = std::numeric_limits<int>::max();
  for (const Keys third : choices(2)) {
    for (const Keys second : choices(1)) {
      for (const Keys first : choices(0)) {
        const Places plan{first, second, third};
        if (const int cost = costOf(pad, keys, places_, plan); cost < lowest) {
          lowest = cost;
          best = plan;
        }
      }
    }
  }
  settled_ = best == places_ && lowest < kMissingKey;
  moveTo(pad, best);
}

void PlayFingers::liftAll() {
  for (int finger = 0; finger < kCount; ++finger) {
    if (places_[finger] != Key::kNone) engine::touchEnded(finger);
  }
  *this = {};
}

void PlayFingers::moveTo(const VirtualPad& pad, const Places& places) {
  for (int finger = 0; finger < kCount; ++finger) {
    if (places[finger] == places_[finger]) continue;
    if (places[finger] == Key::kNone) {
      engine::touchEnded(finger);
      continue;
    }
    const engine::Vec2 location = locationOf(pad, places[finger]);
    if (places_[finger] == Key::kNone) engine::touchBegan(finger, location);
    // Even a new finger moves at once, or it would hide the next one from the menu button.
    engine::touchMoved(finger, location);
  }
  places_ = places;
}

}  // namespace desktop
