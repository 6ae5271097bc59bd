// A score written out in full: every note of every voice, at its time.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "sound/band.h"
#include "sound/words.h"

namespace content::sound {

// Scores count in steps; a step divides further so that triplets come out whole.
inline constexpr int kTicksPerStep = 12;

enum Voice { kLead, kSecond, kArp, kBass, kDrums, kVoiceCount };
inline constexpr std::array<std::string_view, kVoiceCount> kVoiceNames = {"lead", "second", "arp",
                                                                          "bass", "drums"};

struct Note {
  const Line* line = nullptr;  // Where it is written.
  int start = 0;               // In ticks, like the length.
  int length = 0;
  std::vector<int> pitches;  // Several are rippled through, the chip's way of playing a chord.
  int slide = 0;             // Semitones from the pitch that it slides in from.
  double volume = 1;
  const Instrument* instrument = nullptr;
  const Samples* drum = nullptr;  // In place of pitches and instrument.

  int end() const { return start + length; }
};

struct ChordChange {
  int start = 0;
  Chord chord;
  std::string name;
};

// Points into the lines and the band that it was read from.
struct Tune {
  int number = -1;
  bool loops = false;
  double tempo = 120;  // Beats a minute.
  int barTicks = 16 * kTicksPerStep;
  int beatTicks = 4 * kTicksPerStep;
  double swing = 0;  // The share of a step by which every second step is late.
  double echoSteps = 3;
  double echoLevel = 0.2;

  int length = 0;
  std::vector<ChordChange> chords;
  std::array<std::vector<Note>, kVoiceCount> voices;

  double secondsAt(double tick) const;
  const Chord& chordAt(int tick) const;
};

Tune readTune(const std::vector<Line>& lines, const Band& band);

// Where a held note of the lead or the second voice grates against its chord or the other voice.
struct Clash {
  const Note* note;
  std::string what;
};
std::vector<Clash> findClashes(const Tune& tune);

}  // namespace content::sound
