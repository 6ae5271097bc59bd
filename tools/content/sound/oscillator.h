// The sound chip: its wave shapes and its one filter.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <vector>

#include "core/source.h"
#include "platform/audio/formats.h"

namespace content::sound {

using audio::kSampleRate;
using Samples = std::vector<float>;

// Pitch, duty and filters are worked out afresh this often, in samples.
inline constexpr int kControlPeriod = 32;

inline size_t samplesIn(double seconds) { return std::llround(seconds * kSampleRate); }
inline double secondsIn(size_t samples) { return static_cast<double>(samples) / kSampleRate; }

enum class Wave {
  kPulse,
  kTriangle,
  kNoise,  // A long shift register: hiss when clocked fast, rumble when slowly.
  kMetal,  // The same register cut short, so that it rings.
};

Wave parseWave(const Line& line, std::string_view word);

class Oscillator {
 public:
  explicit Oscillator(Wave wave) : wave_(wave) {}

  void tune(double hertz, double duty);
  // The next sample. Every shape is centred on 0 and swings about 1 either way.
  float next();

 private:
  float pulse() const;

  Wave wave_;
  float phase_ = 0;
  float step_ = 0;
  float duty_ = 0.5f;
  uint16_t register_ = 0x4a35;
};

class LowPass {
 public:
  void tune(double hertz) {
    follow_ = static_cast<float>(1 - std::exp(-2 * std::numbers::pi * hertz / kSampleRate));
  }
  float operator()(float input) { return level_ += follow_ * (input - level_); }

 private:
  float follow_ = 1;
  float level_ = 0;
};

}  // namespace content::sound
