#pragma once

#include <chrono>

namespace engine {

// Tells when the next frame is due. Small delays are made up for, so the rate does not drift; after
// a stall the count starts afresh, so there is no burst of frames.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  Clock::time_point due() const { return due_; }

  void frameFinished(Clock::time_point now, std::chrono::duration<double> interval) {
    const auto length = std::chrono::round<Clock::duration>(interval);
    due_ += length;
    if (due_ < now) due_ = now + length;
  }

 private:
  Clock::time_point due_;
};

}  // namespace engine
