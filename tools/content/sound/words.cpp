/*
 * Reads the words of a score into numbers, pitches and chords, and does the arithmetic on them.
 * The pitch and chord parsers take a note name off the front of a word, check that the remainder
 * is just what they expect, and report anything else through the line it stands on. Pitches count
 * semitones upwards, while a chord keeps its root and bass as pitch classes from 0 to 11.
 */
#include "sound/words.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace content::sound {
namespace {

// The third and the fifth, or what stands in for them, must come second and third, for they are
// read by position; semitonesTo() reads a fourth entry as the seventh degree.
const std::map<std::string_view, std::vector<int>> kChordKinds = {
    {"", {0, 4, 7}},        {"m", {0, 3, 7}},         {"dim", {0, 3, 6}},
    {"aug", {0, 4, 8}},     {"sus2", {0, 2, 7}},      {"sus4", {0, 5, 7}},
    {"6", {0, 4, 7, 9}},    {"m6", {0, 3, 7, 9}},     {"7", {0, 4, 7, 10}},
    {"m7", {0, 3, 7, 10}},  {"maj7", {0, 4, 7, 11}},  {"m7b5", {0, 3, 6, 10}},
    {"dim7", {0, 3, 6, 9}}, {"7sus4", {0, 5, 7, 10}}, {"7b9", {0, 4, 7, 10, 13}},
};

// Takes a letter and its sharp or flat off the front; `a` is the first letter of the alphabet used.
std::optional<int> takeNoteName(std::string_view& word, char a) {
  constexpr std::array kSemitonesFromC = {9, 11, 0, 2, 4, 5, 7};
  if (word.empty() || word[0] < a || word[0] >= a + std::ssize(kSemitonesFromC)) return {};
  const int natural = kSemitonesFromC[word[0] - a];
  word.remove_prefix(1);
  const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
  if (accidental != 0) word.remove_prefix(1);
  // Can leave the octave: "cb" gives -1 and "b#" gives 12, which parsePitch() carries into the
  // next octave and parseChord() wraps.
  return natural + accidental;
}

}  // namespace

// The second remainder brings negatives into range: -1 becomes 11.
int pitchClass(int pitch) { return (pitch % kOctave + kOctave) % kOctave; }

double frequencyOf(double pitch) {
  constexpr double kConcertA = 69;
  return 440.0 * std::exp2((pitch - kConcertA) / kOctave);
}

double parseNumber(const Line& line, std::string_view word, double least, double most) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up, and the negated comparison turns away NaN too.
  if (error != std::errc{} || end != word.data() + word.size() ||
      !(value >= least && value <= most)) {
    std::ostringstream what;
    what << "'" << word << "' is not a number from " << least << " to " << most;
    line.fail(what.str());
  }
  return value;
}

int parsePitch(const Line& line, std::string_view word) {
  std::string_view rest = word;
  const std::optional<int> name = takeNoteName(rest, 'a');
  if (!name || rest.size() != 1 || rest[0] < '0' || rest[0] > '8') {
    line.fail("'" + std::string(word) + "' is not a pitch");
  }
  // For "bb2" the name is 10, so the pitch is 10 + 12 * 3 = 46.
  return *name + kOctave * (rest[0] - '0' + 1);
}

bool Chord::holds(int pitch) const {
  return pitchClass(pitch) == bass || std::ranges::any_of(intervals, [&](int interval) {
           return pitchClass(root + interval) == pitchClass(pitch);
         });
}

// Degrees must be 1 or more. In a major chord, degree 10 is the third again, one round up: 4 + 12
// = 16. Without a fourth interval, the seventh degree falls on the octave.
int Chord::semitonesTo(int degree) const {
  const int colour = intervals.size() > 3 ? intervals[3] : kOctave;
  const std::array scale = {0, 2, intervals[1], 5, intervals[2], 9, colour};
  const int steps = static_cast<int>(scale.size());
  return scale[(degree - 1) % steps] + kOctave * ((degree - 1) / steps);
}

Chord parseChord(const Line& line, std::string_view word) {
  const size_t slash = word.find('/');
  std::string_view kind = word.substr(0, slash);
  const std::optional<int> root = takeNoteName(kind, 'A');
  std::string_view rest = slash == word.npos ? "" : word.substr(slash + 1);
  const std::optional<int> bass = slash == word.npos ? root : takeNoteName(rest, 'A');
  if (!root || !bass || !rest.empty() || !kChordKinds.contains(kind)) {
    line.fail("'" + std::string(word) + "' is not a chord");
  }
  return {pitchClass(*root), pitchClass(*bass), kChordKinds.at(kind)};
}

}  // namespace content::sound
