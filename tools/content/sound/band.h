// The instruments and drums that every score may use.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/source.h"
#include "sound/oscillator.h"

namespace content::sound {

// Times are in seconds, depths in semitones.
struct Instrument {
  Wave wave = Wave::kPulse;
  double level = 1;
  double dutyFrom = 0.5, dutyTo = 0.5, dutyTime = 1;
  double attack = 0.003, decay = 0.2, sustain = 0.7, release = 0.03;
  double vibratoDelay = 0, vibratoRate = 0, vibratoDepth = 0;
  double scoopDepth = 0, scoopTime = 1;  // The note starts this far off, and bends into tune.
  double gate = 0.9;                     // The share of its written length that a note is held.
  double brightness = 7000;              // Hertz.
  double edge = 0;  // A little pulse mixed in, for speakers too small to carry a triangle.
};

struct Band {
  std::map<std::string, Instrument> instruments;
  std::map<char, Samples> drums;
};

Band readBand(const std::vector<Line>& lines);

}  // namespace content::sound
