/*
 * Renders a score into a stereo recording. Each note becomes a mono sound, synthesised or taken
 * from a drum's samples, and is added to a left track, a right track and an echo send at the
 * strengths its voice has on the desk. When the last note is in, finish() lays the echoes over the
 * tracks, brings the whole to one loudness and fades out a tune that ends. The echoes need the
 * complete send, and the loudness is measured with them included.
 */
#include "sound/synth.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace content::sound {
namespace {

struct Channel {
  float level;
  float pan;  // From -1, left, to 1.
  float echo;
};

constexpr std::array<Channel, kVoiceCount> kDesk{{
    {0.42f, -0.08f, 1.0f},  // Lead.
    {0.25f, 0.35f, 0.7f},   // Second.
    {0.17f, -0.4f, 1.0f},   // Arp.
    {0.56f, 0.0f, 0.0f},    // Bass.
    {0.95f, 0.0f, 0.0f},    // Drums.
}};

constexpr double kRippleRate = 40;  // Notes a second, in a rippled chord.
constexpr double kSlideTime = 0.07;
constexpr double kVibratoSwell = 0.2;
constexpr int kEchoes = 3;
constexpr double kEchoBrightness = 2800;
constexpr double kRingOut = 0.7;  // Seconds that a tune which ends is given to die away.

// The ceiling leaves room for an effect at the top volume.
constexpr double kLoudness = 0.105;
constexpr float kKnee = 0.4f;
constexpr float kCeiling = 0.58f;

double pitchAt(const Note& note, double seconds) {
  const Instrument& voice = *note.instrument;
  // Steps on every 1/40 s: of three pitches, 0.06 s gives 2.4 and so the third, and 0.08 s gives
  // 3.2, back at the first. The list must not be empty, or the remainder would divide by zero.
  double pitch = note.pitches[static_cast<size_t>(seconds * kRippleRate) % note.pitches.size()];
  pitch += note.slide != 0 ? note.slide * std::max(0.0, 1 - seconds / kSlideTime)
                           : voice.scoopDepth * std::max(0.0, 1 - seconds / voice.scoopTime);
  // Counting from the end of the delay starts the sine at zero, so the pitch does not jump when
  // the vibrato sets in.
  const double swaying = seconds - voice.vibratoDelay;
  if (swaying <= 0 || voice.vibratoDepth == 0) return pitch;
  return pitch + voice.vibratoDepth * std::min(1.0, swaying / kVibratoSwell) *
                     std::sin(2 * std::numbers::pi * voice.vibratoRate * swaying);
}

// Multiplies three curves: a straight attack, a decay from 1 towards the sustain level, and a
// release that stays at 1 until `held` and reaches 0 one release time later.
double envelopeAt(const Instrument& voice, double seconds, double held) {
  const double body = std::lerp(voice.sustain, 1.0, std::exp(-seconds / voice.decay));
  const double release = std::clamp(1 - (seconds - held) / voice.release, 0.0, 1.0);
  return std::min(1.0, seconds / voice.attack) * body * release;
}

Samples renderNote(const Note& note, double duration) {
  const Instrument& voice = *note.instrument;
  const double held = duration * voice.gate;
  // Whole control periods, one at least, so that the inner loop below never runs past the end.
  Samples samples((samplesIn(held + voice.release) / kControlPeriod + 1) * kControlPeriod);
  Oscillator body(voice.wave);
  Oscillator edge(Wave::kPulse);
  const auto edgeLevel = static_cast<float>(voice.edge);
  LowPass filter;
  filter.tune(voice.brightness);
  float gain = 0;
  for (size_t first = 0; first < samples.size(); first += kControlPeriod) {
    const double seconds = secondsIn(first);
    const double hertz = frequencyOf(pitchAt(note, seconds));
    const double duty =
        std::lerp(voice.dutyFrom, voice.dutyTo, std::min(1.0, seconds / voice.dutyTime));
    body.tune(hertz, duty);
    edge.tune(hertz, duty);
    // The goal lies at the end of the period and the gain climbs to it sample by sample; jumping
    // there at once would be heard as clicks.
    const double goal = voice.level * envelopeAt(voice, secondsIn(first + kControlPeriod), held);
    const auto rise = static_cast<float>((goal - gain) / kControlPeriod);
    for (size_t i = first; i < first + kControlPeriod; ++i) {
      gain += rise;
      samples[i] = gain * filter(body.next() + (edgeLevel > 0 ? edgeLevel * edge.next() : 0));
    }
  }
  return samples;
}

class Recording {
 public:
  explicit Recording(const Tune& tune) : tune_(tune) {
    const size_t length = samplesIn(tune.secondsAt(tune.length) + (tune.loops ? 0 : kRingOut));
    for (Samples* track : {&mix_[0], &mix_[1], &echoSend_}) track->resize(length);
  }

  void add(const Note& note, const Channel& channel) {
    const double start = tune_.secondsAt(note.start);
    const Samples sound =
        note.drum ? *note.drum : renderNote(note, tune_.secondsAt(note.end()) - start);
    const float level = channel.level * static_cast<float>(note.volume);
    // The two sides share twice the level: the second voice, 0.25 at a pan of 0.35, gets 0.1625 on
    // the left and 0.3375 on the right.
    lay(sound, samplesIn(start), level * (1 - channel.pan), mix_[0]);
    lay(sound, samplesIn(start), level * (1 + channel.pan), mix_[1]);
    if (channel.echo > 0) lay(sound, samplesIn(start), level * channel.echo, echoSend_);
  }

  Stereo finish() && {
    addEchoes();
    levelOut();
    if (!tune_.loops) fadeOut();
    return std::move(mix_);
  }

 private:
  // Adds in runs that stop at the end of the track. In a loop of 1000 samples, a sound of 300
  // placed at 900 puts 100 there and 200 at the start; without a loop those 200 are dropped.
  void lay(const Samples& sound, size_t first, float level, Samples& track) const {
    for (size_t done = 0; done < sound.size();) {
      if (!tune_.loops && first + done >= track.size()) return;
      const size_t place = (first + done) % track.size();
      const size_t run = std::min(sound.size() - done, track.size() - place);
      for (size_t i = 0; i < run; ++i) track[place + i] += level * sound[done + i];
      done += run;
    }
  }

  // Duller than the notes themselves, and from the right and the left by turns.
  void addEchoes() {
    LowPass dull;
    dull.tune(kEchoBrightness);
    // Runs the filter over the end of the loop first, for its state alone, so that the start
    // sounds as if the loop had already gone round. std::ref keeps that state in `dull` instead of
    // a copy.
    if (tune_.loops)
      std::for_each(echoSend_.end() - kControlPeriod, echoSend_.end(), std::ref(dull));
    for (float& sample : echoSend_) sample = dull(sample);
    const double delay = tune_.echoSteps * kTicksPerStep / tune_.beatTicks * 60 / tune_.tempo;
    auto level = static_cast<float>(tune_.echoLevel);
    for (int n = 1; n <= kEchoes; ++n, level /= 2) {
      lay(echoSend_, samplesIn(n * delay), level, mix_[n % 2]);
    }
  }

  void levelOut() {
    double energy = 0;
    for (const Samples& side : mix_) {
      for (const float sample : side) energy += sample * sample;
    }
    if (energy == 0) return;
    // Counts only the written length, so that the quiet time for ringing out does not lower the
    // average and raise the gain.
    const double frames = tune_.secondsAt(tune_.length) * kSampleRate;
    const auto gain = static_cast<float>(kLoudness / std::sqrt(energy / frames / mix_.size()));
    for (Samples& side : mix_) {
      for (float& sample : side) sample = softLimit(sample * gain);
    }
  }

  // Leaves samples up to the knee alone and bends louder ones towards the ceiling: 0.58 becomes
  // 0.4 + 0.18 * tanh(1), about 0.54.
  static float softLimit(float sample) {
    constexpr float kRoom = kCeiling - kKnee;
    const float over = std::abs(sample) - kKnee;
    return over <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(over / kRoom), sample);
  }

  void fadeOut() {
    const size_t length = samplesIn(kRingOut);
    for (Samples& side : mix_) {
      for (size_t i = 0; i < length; ++i) side[side.size() - 1 - i] *= float(i) / length;
    }
  }

  const Tune& tune_;
  Stereo mix_;
  Samples echoSend_;
};

}  // namespace

Stereo renderTune(const Tune& tune) {
  Recording recording(tune);
  for (int voice = 0; voice < kVoiceCount; ++voice) {
    for (const Note& note : tune.voices[voice]) recording.add(note, kDesk[voice]);
  }
  return std::move(recording).finish();
}

}  // namespace content::sound
