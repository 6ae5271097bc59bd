#include "desktop/play_fingers.h"

#include <bit>

#include "applib/virtual_pad.h"
#include "platform/engine/events.h"

namespace desktop {
namespace {

using namespace Key;

struct PlayButton {
  Keys key;
  VirtualPad::Button button;
};

constexpr PlayButton kButtons[] = {
    {kLeft, VirtualPad::kLeft},     {kRight, VirtualPad::kRight}, {kUp, VirtualPad::kUp},
    {kDown, VirtualPad::kDown},     {kJump, VirtualPad::kJump},   {kShot, VirtualPad::kShot},
    {kWeapon, VirtualPad::kWeapon},
};

// Where a finger can rest. The overlaps come first, since they save one.
constexpr Keys kPlaces[] = {
    kLeft | kUp, kLeft | kDown, kRight | kUp, kRight | kDown, kJump | kShot, kLeft,
    kRight,      kUp,           kDown,        kJump,          kShot,         kWeapon,
};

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

// A button stays held for the frame in which its finger slides off. That suits a thumb, but a key
// that is up must not carry the hero one step further, so the button is made to let go first.
void letGo(VirtualPad& pad, int finger, Keys keys) {
  for (const PlayButton& entry : kButtons) {
    Lib_TouchButton& button = pad.buttons[entry.button];
    if (!(keys & entry.key) || button.finger != finger) continue;
    button.resetTouchData(tamo_lib::Lib_MultiInput::getInstance(), true);
  }
}

}  // namespace

void PlayFingers::hold(VirtualPad& pad, Keys keys) {
  const Places places = arrange(keys);
  for (int finger = 0; finger < kCount; ++finger) {
    if (places[finger] != places_[finger]) moveFinger(pad, finger, places[finger]);
  }
  places_ = places;
}

void PlayFingers::liftAll() {
  for (int finger = 0; finger < kCount; ++finger) {
    if (places_[finger] != kNone) engine::touchEnded(finger);
  }
  places_ = {};
}

PlayFingers::Places PlayFingers::arrange(Keys keys) const {
  Places places{};
  const auto assign = [&](auto suits) {
    for (const Keys place : kPlaces) {
      for (int finger = 0; finger < kCount && (keys & place) == place; ++finger) {
        if (places[finger] != kNone || !suits(finger, place)) continue;
        places[finger] = place;
        keys &= ~place;
      }
    }
  };
  // A finger stays with a key that is still held; the rest go to those that the mouse has left.
  assign([&](int finger, Keys place) { return (places_[finger] & place) != 0; });
  assign([&](int finger, Keys) { return places_[finger] || !engine::isFingerDown(finger); });
  return places;
}

void PlayFingers::moveFinger(VirtualPad& pad, int finger, Keys place) {
  if (place == kNone) return engine::touchEnded(finger);
  letGo(pad, finger, places_[finger] & ~place);
  const engine::Vec2 location = locationOf(pad, place);
  if (places_[finger] == kNone) engine::touchBegan(finger, location);
  // Even a new finger moves at once, or it would hide the next one from the menu button.
  engine::touchMoved(finger, location);
}

}  // namespace desktop
