/*
 * Turns a tune's ticks into seconds, looks up the chord that sounds at a tick, and hunts for
 * clashes: held notes against their chords first, then the two leads against each other. Only a
 * note's first pitch is judged.
 */
#include "sound/tune.h"

#include <algorithm>
#include <cmath>

namespace content::sound {
namespace {

int overlap(const Note& a, const Note& b) {
  return std::min(a.end(), b.end()) - std::max(a.start, b.start);
}

// A semitone above a note of the chord, or a minor third against a major one.
bool grates(int pitch, const Chord& chord) {
  if (chord.holds(pitch)) return false;
  return chord.holds(pitch - 1) || (chord.intervals[1] == 4 && pitchClass(pitch - chord.root) == 3);
}

bool gratesForABeat(const Tune& tune, const Note& note) {
  int ticks = 0;
  for (int tick = note.start; tick < note.end(); ++tick) {
    ticks += grates(note.pitches[0], tune.chordAt(tick));
  }
  return ticks >= tune.beatTicks;
}

bool semitoneApart(const Note& a, const Note& b) {
  // The remainder also catches 13 semitones, but not 11.
  return std::abs(a.pitches[0] - b.pitches[0]) % kOctave == 1;
}

}  // namespace

double Tune::secondsAt(double tick) const {
  const double intoPair = std::fmod(tick, 2 * kTicksPerStep);
  // The delay rises to its full share at the odd step and falls back: with a swing of 0.25, tick 6
  // comes 1.5 ticks late, tick 12 comes 3 late and tick 24 is on time.
  const double delay = swing * (kTicksPerStep - std::abs(intoPair - kTicksPerStep));
  return (tick + delay) / beatTicks * 60 / tempo;
}

const Chord& Tune::chordAt(int tick) const {
  // Takes the last change at or before the tick, so the list must be sorted and its first change
  // must not come later than the tick.
  return std::prev(std::ranges::upper_bound(chords, tick, {}, &ChordChange::start))->chord;
}

std::vector<Clash> findClashes(const Tune& tune) {
  std::vector<Clash> clashes;
  const auto report = [&](const Note& note, const std::string& what) {
    clashes.push_back({&note, "in bar " + std::to_string(note.start / tune.barTicks + 1) + what});
  };
  for (const Voice voice : {kLead, kSecond}) {
    for (const Note& note : tune.voices[voice]) {
      if (gratesForABeat(tune, note)) report(note, " a held note grates against the chord");
    }
  }
  for (const Note& lead : tune.voices[kLead]) {
    for (const Note& second : tune.voices[kSecond]) {
      // Half a beat together is enough; notes that do not meet give an overlap of zero or less.
      if (2 * overlap(lead, second) >= tune.beatTicks && semitoneApart(lead, second)) {
        report(second, " the two leads are a semitone apart");
      }
    }
  }
  return clashes;
}

}  // namespace content::sound
