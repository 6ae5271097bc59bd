#pragma once

#include <array>

#include "desktop/keys.h"

class VirtualPad;

namespace desktop {

// The three fingers that the pad polls in play. Where two circles overlap one finger holds both
// buttons, so three are enough for every key at once: a direction or a diagonal, jump and shot, and
// the weapon switch. Every change of keys shows in the very next pad update.
class PlayFingers {
 public:
  static constexpr int kCount = 3;
  static constexpr Keys kKeys = kDirections | Key::kJump | Key::kShot | Key::kWeapon;

  void hold(VirtualPad& pad, Keys keys);
  void liftAll();

 private:
  // For each finger, the keys it rests on: none, one, or two that overlap.
  using Places = std::array<Keys, kCount>;

  Places arrange(Keys keys) const;
  void moveFinger(VirtualPad& pad, int finger, Keys place);

  Places places_{};
};

}  // namespace desktop
