#pragma once

#include <array>
#include <bitset>

#include "applib/virtual_pad.h"

namespace desktop {

// One finger for each button that the pad polls the menu way.
//
// That poll looks only at the first finger that has just gone down. So one finger goes down a
// frame, and on the next it moves on the spot to make way for later ones.
class MenuFingers {
 public:
  using Buttons = std::bitset<VirtualPad::kButtonCount>;

  void hold(const VirtualPad& pad, Buttons buttons);
  void liftAll();

 private:
  static constexpr int kCount = 5;
  static constexpr int kLifted = -1;

  int freeFinger() const;

  std::array<int, kCount> buttonUnder_{kLifted, kLifted, kLifted, kLifted, kLifted};
  Buttons down_;
  Buttons waiting_;  // Pressed, however briefly, and not yet shown to the pad.
  int newest_ = kLifted;
};

}  // namespace desktop
