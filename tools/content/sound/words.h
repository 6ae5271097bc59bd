// The small words that scores and recipes share: numbers, pitches and chords.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/source.h"

namespace content::sound {

inline constexpr int kOctave = 12;

// Pitches count semitones; middle C, "c4", is 60.
int pitchClass(int pitch);
double frequencyOf(double pitch);

double parseNumber(const Line& line, std::string_view word, double least, double most);
int parsePitch(const Line& line, std::string_view word);  // Such as "c4", "f#5" or "bb2".

struct Chord {
  int root = 0;  // A pitch class, like `bass`.
  int bass = 0;
  std::vector<int> intervals;  // Semitones from the root: 0, the third, the fifth, then colours.

  bool holds(int pitch) const;
  // Semitones from the root up to a degree: 1 is the root, 8 its octave, 10 the third above that.
  int semitonesTo(int degree) const;
};

Chord parseChord(const Line& line, std::string_view word);  // Such as "Am", "F#7" or "C/E".

}  // namespace content::sound
