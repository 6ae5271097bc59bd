#pragma once

#include <array>

#include "desktop/keys.h"

class VirtualPad;

namespace desktop {

// The three fingers that the pad polls in play, for the directions, jump, shot and weapon.
//
// They are scarce, and the pad has a habit: a button that its finger slides off stays held for that
// frame. So each change of keys is planned: every way to lift, slide and put down the three is
// tried against that rule, and the one that holds the wanted keys, and only those, is taken.
class PlayFingers {
 public:
  static constexpr int kCount = 3;
  static constexpr Keys kKeys = kDirections | Key::kJump | Key::kShot | Key::kWeapon;

  // For each finger, the keys it rests on: none, one, or the two of a diagonal.
  using Places = std::array<Keys, kCount>;

  void hold(const VirtualPad& pad, Keys keys);
  void liftAll();

 private:
  void moveTo(const VirtualPad& pad, const Places& places);

  Places places_{};
  Keys keys_ = Key::kNone;
  bool settled_ = true;
};

}  // namespace desktop
