/*
 * Produces raw waves one sample per call. Tuning turns a frequency into a step, the share of a
 * cycle that one sample covers; each following call adds the step to a running phase and reads the
 * shape there, or clocks a shift register when the phase wraps. Tuning leaves phase and register
 * alone, so the pitch can move in mid-sound without a jump.
 */
#include "sound/oscillator.h"

#include <algorithm>

namespace content::sound {
namespace {

constexpr int kNoiseClocksPerCycle = 16;
constexpr double kHighestStep = 0.45;

// Rounds off the jump at phase 0 over one sample on either side, which keeps the overtones that
// the sample rate cannot hold from folding back as false notes.
float edgeCorrection(float phase, float step) {
  if (phase < step) {
    const float after = phase / step - 1;
    return -after * after;
  }
  if (phase > 1 - step) {
    const float before = (phase - 1) / step + 1;
    return before * before;
  }
  return 0;
}

}  // namespace

Wave parseWave(const Line& line, std::string_view word) {
  if (word == "pulse") return Wave::kPulse;
  if (word == "triangle") return Wave::kTriangle;
  if (word == "noise") return Wave::kNoise;
  if (word == "metal") return Wave::kMetal;
  line.fail("'" + std::string(word) + "' is not a wave");
}

void Oscillator::tune(double hertz, double duty) {
  const double cycles = hertz / kSampleRate;
  const bool clocked = wave_ == Wave::kNoise || wave_ == Wave::kMetal;
  // A step of at most 1 lets a single subtraction bring the phase back below 1. Below 0.5, the two
  // sides of a softened pulse edge cannot overlap.
  step_ = static_cast<float>(clocked ? std::min(cycles * kNoiseClocksPerCycle, 1.0)
                                     : std::min(cycles, kHighestStep));
  duty_ = static_cast<float>(duty);
}

float Oscillator::next() {
  phase_ += step_;
  const bool wrapped = phase_ >= 1;
  if (wrapped) phase_ -= 1;
  if (wave_ == Wave::kPulse) return pulse();
  if (wave_ == Wave::kTriangle) {
    return phase_ < 0.25f ? 4 * phase_ : std::abs(4 * phase_ - 3) - 1;
  }
  if (wrapped) {
    const int tap = wave_ == Wave::kMetal ? 6 : 1;
    const int feedback = (register_ ^ (register_ >> tap)) & 1;
    // Bit 14 is refilled from two lower bits. A register of zero would stay zero, so its starting
    // value must not be zero.
    register_ = static_cast<uint16_t>(register_ >> 1 | feedback << 14);
  }
  return register_ & 1 ? 1.0f : -1.0f;
}

float Oscillator::pulse() const {
  const bool high = phase_ < duty_;
  // Phase counted from the falling edge: at phase 0.1 with duty 0.25 it is 0.85.
  const float sinceFall = phase_ - duty_ + (high ? 1.0f : 0.0f);
  const float mean = 2 * duty_ - 1;
  return (high ? 1.0f : -1.0f) - mean + edgeCorrection(phase_, step_) -
         edgeCorrection(sinceFall, step_);
}

}  // namespace content::sound
