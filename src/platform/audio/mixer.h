// Adds the playing voices together. Knows nothing of devices, clocks or threads.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/source.h"

namespace audio {

struct Voice {
  std::unique_ptr<Source> source;
  float volume = 1.0f;
  int loopCount = 0;
  int64_t position = 0;
  int64_t passes = 0;  // Whole passes played so far.
};

class Mixer {
 public:
  // The voice must stay alive until it has ended or is stopped.
  void start(Voice& voice);
  void stop(const Voice& voice);
  bool isPlaying(const Voice& voice) const;

  // Fills `out` with the next stretch, left and right by turns.
  void render(std::span<int16_t> out);
  // Lets a stretch pass unheard.
  void skip(int64_t frames);

 private:
  void advance(int64_t frames, std::span<float> mix);

  std::vector<Voice*> playing_;
  std::vector<float> mix_;
};

}  // namespace audio
