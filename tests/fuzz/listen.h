#pragma once

#include <vector>

#include "fuzz/target.h"
#include "platform/audio/audio_kit.h"

// Plays a sound in a loop, if there is one: a stretch mixed, a stretch skipped, and one more mixed.
inline void listen(const std::unique_ptr<CkSound>& sound) {
  if (!sound) return;
  sound->setLoopCount(-1);
  sound->play();
  std::vector<int16_t> samples;
  for (int stretch = 0; stretch < 2; ++stretch) {
    CkCapture(&samples);
    CkAdvance(0.02);
    CkCapture(nullptr);
    CkAdvance(0.3);
  }
}
