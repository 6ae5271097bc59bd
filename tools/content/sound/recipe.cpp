/*
 * Turns an indented recipe into samples. Each layer line is parsed into settings, rendered once
 * through an oscillator and two filters, and added to a shared mix at each of its start times.
 * Level, drive and loop lines are remembered while the layers add up and take effect afterwards:
 * first the loop is closed, then the mix is scaled to its peak, shaped and set to its level.
 */
#include "sound/recipe.h"

#include <algorithm>

#include "sound/words.h"

namespace content::sound {
namespace {

constexpr double kLongest = 10;        // Seconds.
constexpr double kClickGuard = 0.002;  // No layer starts or ends faster than this.
constexpr double kSeamLength = 0.05;   // Of the cross-fade that closes a loop.
constexpr double kHighestHertz = 20000;
constexpr double kDefaultLevel = 0.95;

// Values spread evenly over a layer's length.
using Curve = std::vector<double>;

double glide(const Curve& curve, double progress) {
  const double place = progress * static_cast<double>(curve.size() - 1);
  const auto index = static_cast<size_t>(place);
  return std::lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)], place - index);
}

struct Layer {
  Wave wave = Wave::kPulse;
  Curve starts = {0};
  double length = 0.1;
  Curve pitch = {69};
  bool stepped = false;
  Curve duty = {0.5};
  Curve level = {1};  // Over the layer's starts, so that repeats can die away.
  double attack = kClickGuard;
  double fade = 1;
  Curve wobble = {0, 0};  // Hertz and semitones.
  Curve low = {kHighestHertz};
  double high = 20;

  // Needs seconds below the length, or a stepped layer would index past its last note. The
  // rendering loop keeps to this: the sample count is rounded to the nearest, so the last sample
  // falls at least half a sample before the end. Three notes at half the length give 1.5, hence
  // the second note.
  double pitchAt(double seconds) const {
    const double progress = seconds / length;
    const double base =
        stepped ? pitch[static_cast<size_t>(progress * pitch.size())] : glide(pitch, progress);
    return base + wobble[1] * std::sin(2 * std::numbers::pi * wobble[0] * seconds);
  }

  // The smallest of three ramps guards both ends against clicks, and the power shapes the decay
  // between them. At half the length, fade 0 leaves the loudness whole, 1 halves it and 2 quarters
  // it.
  double loudnessAt(double seconds) const {
    const double left = length - seconds;
    return std::min({1.0, seconds / attack, left / kClickGuard}) * std::pow(left / length, fade);
  }
};

void applySetting(const Line& line, const std::string& setting, Layer& layer) {
  const size_t equals = setting.find('=');
  const std::string key = setting.substr(0, equals);
  const std::vector<std::string> values = split(setting.substr(equals + 1), ',');
  // Without '=' the position plus one wraps round to 0, so the lines above split the whole word
  // without throwing and the setting is refused here.
  if (equals == setting.npos || values.empty()) line.fail("'" + setting + "' needs a value");
  const auto numbers = [&](double least, double most) {
    Curve curve;
    for (const std::string& value : values) curve.push_back(parseNumber(line, value, least, most));
    return curve;
  };

  if (key == "pitch" || key == "notes") {
    // Both keys fill the same list, so whichever comes last decides the pitches and whether they
    // step or glide.
    layer.stepped = key == "notes";
    layer.pitch.clear();
    for (const std::string& value : values) layer.pitch.push_back(parsePitch(line, value));
  } else if (key == "at") {
    layer.starts = numbers(0, kLongest);
  } else if (key == "for") {
    layer.length = numbers(kClickGuard, kLongest)[0];
  } else if (key == "duty") {
    layer.duty = numbers(0.05, 0.95);
  } else if (key == "level") {
    layer.level = numbers(0.01, 4);
  } else if (key == "attack") {
    layer.attack = numbers(kClickGuard, kLongest)[0];
  } else if (key == "fade") {
    layer.fade = numbers(0, 16)[0];
  } else if (key == "wobble") {
    if (values.size() != 2) line.fail("a wobble is a rate and a depth");
    layer.wobble = numbers(0, 200);
  } else if (key == "low") {
    layer.low = numbers(20, kHighestHertz);
  } else if (key == "high") {
    layer.high = numbers(20, kHighestHertz)[0];
  } else {
    line.fail("a layer has no '" + key + "'");
  }
}

Samples renderLayer(const Layer& layer) {
  Samples samples(samplesIn(layer.length));
  Oscillator oscillator(layer.wave);
  LowPass top;
  LowPass bottom;
  bottom.tune(layer.high);
  for (size_t i = 0; i < samples.size(); ++i) {
    const double seconds = secondsIn(i);
    // Holds for the first sample too, so oscillator and filter are tuned before they are first
    // used.
    if (i % kControlPeriod == 0) {
      const double progress = seconds / layer.length;
      oscillator.tune(frequencyOf(layer.pitchAt(seconds)), glide(layer.duty, progress));
      top.tune(glide(layer.low, progress));
    }
    const float sample = top(oscillator.next());
    // Subtracting the low-passed signal from itself leaves what lies above it, which makes the
    // high-pass filter.
    samples[i] = (sample - bottom(sample)) * static_cast<float>(layer.loudnessAt(seconds));
  }
  return samples;
}

void addLayer(const Line& line, Samples& mix) {
  Layer layer;
  layer.wave = parseWave(line, line.word(0));
  for (size_t i = 1; i < line.words.size(); ++i) applySetting(line, line.words[i], layer);
  const Samples samples = renderLayer(layer);
  for (size_t n = 0; n < layer.starts.size(); ++n) {
    const size_t first = samplesIn(layer.starts[n]);
    // Starts 0, 0.2 and 0.4 with levels 1 and 0.5 play at 1, 0.75 and 0.5. The first start is set
    // apart because a lone one would divide 0 by 0.
    const double progress = n == 0 ? 0.0 : double(n) / double(layer.starts.size() - 1);
    const auto level = static_cast<float>(glide(layer.level, progress));
    mix.resize(std::max(mix.size(), first + samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) mix[first + i] += level * samples[i];
  }
}

// Fades what follows the loop's end into its beginning, so that the one runs into the other.
void closeLoop(const Line& line, Samples& mix) {
  // The least length keeps the seam inside the loop. The first sample becomes the one that
  // followed the loop's end, so the jump back continues the wave.
  const size_t length = samplesIn(parseNumber(line, line.word(1), kSeamLength, kLongest));
  const size_t seam = samplesIn(kSeamLength);
  if (mix.size() < length + seam) line.fail("the layers must outlast the loop by 0.05 seconds");
  for (size_t i = 0; i < seam; ++i) mix[i] = std::lerp(mix[length + i], mix[i], float(i) / seam);
  mix.resize(length);
}

// Lifts the body of a sound towards its peak, which stays at 1.
double saturate(double sample, double drive) {
  // Drive 0 would divide 0 by 0. With drive 2 a sample of 0.5 becomes about 0.79.
  return drive > 0 ? std::tanh(drive * sample) / std::tanh(drive) : sample;
}

}  // namespace

Samples renderRecipe(const Line& recipe) {
  Samples mix;
  double level = kDefaultLevel;
  double drive = 0;
  const Line* loop = nullptr;
  for (const Line& line : recipe.body) {
    if (line.word(0) == "level") {
      level = parseNumber(line, line.word(1), 0, 1);
    } else if (line.word(0) == "drive") {
      drive = parseNumber(line, line.word(1), 0, 8);
    } else if (line.word(0) == "loop") {
      loop = &line;
    } else {
      addLayer(line, mix);
    }
  }
  // Waits for all layers, since the seam needs the complete mix; the 'loop' line may therefore
  // stand anywhere in the recipe. The peak is taken afterwards, so the tail that was cut off does
  // not count.
  if (loop) closeLoop(*loop, mix);

  float peak = 0;
  for (const float sample : mix) peak = std::max(peak, std::abs(sample));
  // Also catches a recipe without layers, and keeps the division below from dividing by 0.
  if (peak == 0) recipe.fail("'" + recipe.text + "' makes no sound");
  for (float& sample : mix) sample = static_cast<float>(level * saturate(sample / peak, drive));
  return mix;
}

}  // namespace content::sound
