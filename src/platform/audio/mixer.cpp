/*
 * Sums the playing voices as floats and turns the total into 16-bit samples at the end. render()
 * and skip() both go through advance(), so positions, repeats and endings come out the same
 * whether or not the stretch is heard.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/formats.h"

namespace audio {
namespace {

// Moves a voice on, adding it to `mix` unless that is empty. Answers whether it still plays.
bool advanceVoice(Voice& voice, int64_t frames, std::span<float> mix) {
  const int64_t length = voice.source->frameCount();
  // Without this, an empty source set to repeat for ever would never leave the loop.
  if (length == 0) return false;
  while (frames > 0) {
    const int64_t run = std::min(frames, length - voice.position);
    if (!mix.empty()) {
      voice.source->addTo(mix.first(run * kChannels), voice.position, voice.volume);
      mix = mix.subspan(run * kChannels);
    }
    frames -= run;
    voice.position += run;
    if (voice.position == length) {
      // With a loopCount of 2, passes is 0, 1 and then 2 at the ends, so the voice stops after
      // three passes.
      if (voice.loopCount >= 0 && voice.passes >= voice.loopCount) return false;
      ++voice.passes;
      voice.position = 0;
    }
  }
  return true;
}

int16_t toSample(float level) {
  // Clamped before the cast, since a level of 1.0 gives 32768, one more than int16_t holds.
  return static_cast<int16_t>(std::lrint(std::clamp(level * 32768.0f, -32768.0f, 32767.0f)));
}

}  // namespace

void Mixer::start(Voice& voice) {
  voice.position = 0;
  voice.passes = 0;
  // A second entry would move the voice on twice per stretch, so a playing voice is just rewound.
  if (!isPlaying(voice)) playing_.push_back(&voice);
}

void Mixer::stop(const Voice& voice) { std::erase(playing_, &voice); }

bool Mixer::isPlaying(const Voice& voice) const {
  return std::ranges::find(playing_, &voice) != playing_.end();
}

void Mixer::render(std::span<int16_t> out) {
  mix_.assign(out.size(), 0.0f);
  advance(std::ssize(out) / kChannels, mix_);
  std::ranges::transform(mix_, out.begin(), toSample);
}

void Mixer::skip(int64_t frames) { advance(frames, {}); }

void Mixer::advance(int64_t frames, std::span<float> mix) {
  for (Voice*& voice : playing_) {
    // Ended voices are only marked here and removed after the loop, which keeps the iteration
    // valid.
    if (!advanceVoice(*voice, frames, mix)) voice = nullptr;
  }
  std::erase(playing_, nullptr);
}

}  // namespace audio
