/*
 * Captures the mixer's output as 16-bit samples and measures how loud it is.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/audio_kit.h"

using Recording = std::vector<int16_t>;

// What the headless mixer puts out while `action` runs.
template <typename Action>
Recording recordWhile(Action action) {
  Recording recording;
  CkCapture(&recording);
  action();
  // The mixer was given a pointer to a local vector, so capture must stop before the function
  // returns.
  CkCapture(nullptr);
  return recording;
}

inline Recording record(double seconds) {
  return recordWhile([=] { CkAdvance(seconds); });
}

// Both as shares of full scale.
inline double peakOf(std::span<const int16_t> samples) {
  // The samples are widened to int, so -32768 has an absolute value and gives exactly 1.0.
  int peak = 0;
  for (const int sample : samples) peak = std::max(peak, std::abs(sample));
  return peak / 32768.0;
}

inline double rmsOf(std::span<const int16_t> samples) {
  double energy = 0;
  for (const double sample : samples) energy += sample * sample;
  // Needs at least one sample, as it divides by their number. A steady 16384 gives 0.5.
  return std::sqrt(energy / static_cast<double>(samples.size())) / 32768.0;
}
