#pragma once

#include <cstdint>

class VIBRATE_MANAGER {
 public:
  // Vibrates for `n` frames, unless a stronger vibration is in progress.
  void PlayRequest(int n);
  // The countdown of each frame; cancels the vibrator once it has run out.
  void countDown();

  uint8_t enabled = 0;
  int strength = 0;    // Also the frames left.
  uint8_t active = 0;  // A request was taken in this frame.
};
