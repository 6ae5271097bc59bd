// Reads the score language of docs/content/sound.md.
#include <algorithm>
#include <cctype>
#include <map>

#include "data/sounds.h"
#include "sound/tune.h"

namespace content::sound {
namespace {

// The lowest root that a voice builds its degrees on.
constexpr std::array<int, kVoiceCount> kLowestRoot = {65, 55, 53, 35, 0};
// Chords written as "x" lie in the octave from here up, 60 to 71.
constexpr int kMiddleC = 60;
constexpr int kHighestDegree = 22;
// Caps the count after '*' and, in bars, the length of a single note.
constexpr int kMostRepeats = 64;
constexpr int kDeepestPattern = 8;
// The volume that counts as 1: "!8" gives 1, "!4" gives 0.5 and "!12" gives 1.5.
constexpr int kFullVolume = 8;

using Lines = std::vector<const Line*>;
using Patterns = std::map<std::string, const Line*>;

// Keeps the line it was written on, so an error in a pattern's word is reported at the pattern and
// not where it is used.
struct Word {
  const Line* line;
  std::string text;
};

// Holds pointers to the score's lines, which must stay in place while sections are played. The
// lines are interpreted afresh at each playing, because transposition changes their result.
struct ScoreSection {
  const Line* heading = nullptr;
  Lines chords;
  std::array<Lines, kVoiceCount> voices;
};

// Appends a line's words from `first` on, with "$pattern" and "word*3" written out.
void expand(const Line& line, size_t first, const Patterns& patterns, std::vector<Word>& words,
            int depth = 0) {
  // Cycles are found by depth alone, so an honest nest of more than eight patterns is refused as
  // well.
  if (depth > kDeepestPattern) line.fail("a pattern contains itself");
  for (size_t i = first; i < line.words.size(); ++i) {
    const size_t star = line.words[i].find('*');
    const std::string text = line.words[i].substr(0, star);
    const double count =
        star == text.npos ? 1 : parseNumber(line, line.words[i].substr(star + 1), 1, kMostRepeats);
    for (int n = 0; n < count; ++n) {
      if (!text.starts_with('$')) {
        words.push_back({&line, text});
        continue;
      }
      const auto pattern = patterns.find(text.substr(1));
      if (pattern == patterns.end()) line.fail("there is no pattern '" + text + "'");
      // A pattern's own words start at index 2, after 'pattern' and its name.
      expand(*pattern->second, 2, patterns, words, depth + 1);
    }
  }
}

// Writes one voice's share of one section into the tune, whose chords are already there.
class VoiceWriter {
 public:
  VoiceWriter(Tune& tune, const Band& band, Voice voice, int start, int transpose)
      : tune_(tune),
        band_(band),
        voice_(voice),
        start_(start),
        now_(start),
        transpose_(transpose) {}

  // Instrument, volume and length are state: they hold for the words that follow, across the lines
  // of this voice, until changed or until the section ends. Bar lines and settings take no time;
  // notes, rests and drum letters move the clock on.
  void write(const Word& word) {
    line_ = word.line;
    const std::string& text = word.text;
    if (text == "|") {
      endBar(*line_);
    } else if (text.starts_with('@')) {
      chooseInstrument(text.substr(1));
    } else if (text.starts_with('!')) {
      volume_ = parseNumber(*line_, text.substr(1), 1, 12) / kFullVolume;
    } else if (voice_ == kDrums) {
      // Each letter lasts one step, so "k.s." fills four.
      std::ranges::for_each(text, [this](char letter) { strike(letter); });
    } else {
      play(text);
    }
  }

  // The clock counts from the start of the tune, yet the remainder is right because sections are
  // whole bars long and the meter is fixed before the first is played. With 16 steps to a bar,
  // step 19 of a section is reported as 3 steps into bar 2.
  void endBar(const Line& line) const {
    const int extra = now_ % tune_.barTicks;
    if (extra == 0) return;
    line.fail("a bar line falls " + std::to_string(extra / kTicksPerStep) + " steps into bar " +
              std::to_string((now_ - start_) / tune_.barTicks + 1) + " of the section");
  }

  int bars() const { return (now_ - start_) / tune_.barTicks; }

 private:
  std::vector<Note>& notes() { return tune_.voices[voice_]; }

  void chooseInstrument(const std::string& name) {
    if (!band_.instruments.contains(name)) line_->fail("there is no instrument '" + name + "'");
    // Points into the band and is copied into each note, so the band must outlive the tune.
    instrument_ = &band_.instruments.at(name);
  }

  void strike(char letter) {
    if (letter != '.') {
      if (!band_.drums.contains(letter)) line_->fail(std::string("there is no drum ") + letter);
      notes().push_back({line_, now_, kTicksPerStep, {}, 0, volume_, {}, &band_.drums.at(letter)});
    }
    now_ += kTicksPerStep;
  }

  void play(const std::string& text) {
    const size_t colon = text.find(':');
    // The length stays for later words: in "1:4 3 5" each note lasts four steps.
    if (colon != text.npos) length_ = parseLength(text.substr(colon + 1));
    const std::string name = text.substr(0, colon);
    if (name == "-") {
      // A tie needs a note that ends exactly now, so it cannot reach across a rest. The list holds
      // the whole tune, so a section may open by tying on to the last note of the one before.
      if (notes().empty() || notes().back().end() != now_) line_->fail("there is no note to tie");
      notes().back().length += length_;
    } else if (name != "r") {
      addNote(name);
    }
    now_ += length_;
  }

  int parseLength(const std::string& steps) const {
    const size_t slash = steps.find('/');
    const int ticks = kTicksPerStep * line_->toInteger(steps.substr(0, slash));
    const int parts = slash == steps.npos ? 1 : line_->toInteger(steps.substr(slash + 1));
    // The test for positive parts must come before the remainder, which would otherwise divide by
    // 0. "4/3" is a third of four steps and is accepted if it comes to whole ticks.
    if (ticks <= 0 || ticks > kMostRepeats * tune_.barTicks || parts <= 0 || ticks % parts != 0) {
      line_->fail("'" + steps + "' is not a length");
    }
    return ticks / parts;
  }

  void addNote(const std::string& name) {
    if (!instrument_) line_->fail("choose an @instrument before the first note");
    const bool slides = name.starts_with('~');
    if (slides && notes().empty()) line_->fail("there is no note to slide from");
    const std::vector<int> pitches = pitchesOf(name.substr(slides));
    // The distance in semitones from the new note back to the earlier one: sliding from 60 to 64
    // gives -4. For chords the first pitch counts, on either side.
    const int slide = slides ? notes().back().pitches[0] - pitches[0] : 0;
    notes().push_back({line_, now_, length_, pitches, slide, volume_, instrument_, nullptr});
  }

  // Finds the voice's lowest pitch, at or above its limit, that has the given pitch class. With
  // limit 55 and class 2 this is 55 + 7 = 62. The difference may be negative, so pitchClass must
  // still return 0 to 11 then.
  int inRegister(int pitchClassOfRoot) const {
    return kLowestRoot[voice_] + pitchClass(pitchClassOfRoot - kLowestRoot[voice_]);
  }

  // A word is a whole chord, a named pitch or a degree counted from the chord's root. Chords and
  // degrees follow the harmony at the current time, so the same pattern fits different chords.
  std::vector<int> pitchesOf(const std::string& name) const {
    const Chord& chord = tune_.chordAt(now_);
    if (name == "x") {
      // Every chord is folded into the same octave, so that one leads smoothly to the next.
      std::vector<int> pitches;
      for (const int interval : chord.intervals) {
        pitches.push_back(kMiddleC + pitchClass(chord.root + interval));
      }
      // Puts the lowest pitch first, which is the one that slides measure from.
      std::ranges::sort(pitches);
      return pitches;
    }
    if (name.empty() || !std::isdigit(static_cast<unsigned char>(name[0]))) {
      // Transposed here because a named pitch ignores the chord. The other two forms must not add
      // it again, as the chords were transposed when they were written.
      return {parsePitch(*line_, name) + transpose_};
    }
    const int above = chord.semitonesTo(int(parseNumber(*line_, name, 1, kHighestDegree)));
    // The bass plays a chord's separate bass note in place of the root, at any octave of it; other
    // degrees still count from the root.
    const bool onBassNote = voice_ == kBass && pitchClass(above) == 0;
    return {inRegister(onBassNote ? chord.bass : chord.root) + above};
  }

  Tune& tune_;
  const Band& band_;
  const Voice voice_;
  const int start_;
  int now_;
  const int transpose_;
  const Line* line_ = nullptr;
  const Instrument* instrument_ = nullptr;
  int length_ = kTicksPerStep;
  double volume_ = 1;
};

// Works in two passes: it first collects settings, patterns and sections, then plays them in
// order. A pattern may therefore stand below the section that uses it. The tune is moved out at
// the end, so a reader serves for one score.
class ScoreReader {
 public:
  explicit ScoreReader(const Band& band) : band_(band) {}

  Tune read(const std::vector<Line>& lines) {
    if (lines.empty()) throw SourceError("a score is empty");
    for (const Line& line : lines) readLine(line);
    if (tune_.number < 0) lines.front().fail("the score has no 'music NUMBER loop|once'");
    if (!order_) lines.back().fail("the score has no 'play'");
    std::vector<Word> order;
    // Gets no patterns, so 'play' may repeat sections, as in "A*2 B", but a "$name" there fails.
    expand(*order_, 1, {}, order);
    if (order.empty()) order_->fail("there is nothing to play");
    for (const Word& word : order) playSection(word);
    return std::move(tune_);
  }

 private:
  void readLine(const Line& line) {
    const std::string& key = line.word(0);
    const auto number = [&](size_t index, double least, double most) {
      return parseNumber(line, line.word(index), least, most);
    };
    if (key == "music") {
      tune_.number = int(number(1, 0, Music::kCount - 1));
      tune_.loops = line.word(2) == "loop";
      if (!tune_.loops && line.word(2) != "once") line.fail("expected 'loop' or 'once'");
    } else if (key == "tempo") {
      tune_.tempo = number(1, 30, 300);
    } else if (key == "meter") {
      // The line gives beats to a bar, then steps to a beat: "meter 3 4" makes bars of 12 steps.
      tune_.beatTicks = int(number(2, 1, 12)) * kTicksPerStep;
      tune_.barTicks = int(number(1, 1, 12)) * tune_.beatTicks;
    } else if (key == "swing") {
      tune_.swing = number(1, 0, 0.5);
    } else if (key == "echo") {
      tune_.echoSteps = number(1, 1, 8);
      tune_.echoLevel = number(2, 0, 0.6);
    } else if (key == "pattern") {
      if (!patterns_.emplace(line.word(1), &line).second) line.fail("that name is taken");
    } else if (key == "section") {
      readSection(line);
    } else if (key == "play") {
      order_ = &line;
    } else {
      line.fail("a score has no '" + key + "'");
    }
  }

  const ScoreSection& sectionNamed(const Line& line, const std::string& name) const {
    if (!sections_.contains(name)) line.fail("there is no section '" + name + "'");
    return sections_.at(name);
  }

  void readSection(const Line& heading) {
    ScoreSection section;
    section.heading = &heading;
    for (const Line& line : heading.body) {
      const auto voice = std::ranges::find(kVoiceNames, line.word(0));
      if (voice != kVoiceNames.end()) {
        section.voices[voice - kVoiceNames.begin()].push_back(&line);
      } else if (line.word(0) == "chords") {
        section.chords.push_back(&line);
      } else {
        line.fail("there is no voice '" + line.word(0) + "'");
      }
    }
    // What the section leaves out comes from its base: the chords as a whole, and each voice as a
    // whole. The base must stand higher up, since sections are looked up as they are read.
    if (heading.words.size() > 2) {
      if (heading.word(2) != "from") heading.fail("expected 'section NAME from OTHER'");
      const ScoreSection& base = sectionNamed(heading, heading.word(3));
      if (section.chords.empty()) section.chords = base.chords;
      for (int voice = 0; voice < kVoiceCount; ++voice) {
        if (section.voices[voice].empty()) section.voices[voice] = base.voices[voice];
      }
    }
    if (section.chords.empty()) heading.fail("the section has no chords");
    if (!sections_.emplace(heading.word(1), section).second) heading.fail("that name is taken");
  }

  // "A" or, two semitones up, "A+2".
  void playSection(const Word& word) {
    const size_t sign = word.text.find_first_of("+-");
    const ScoreSection& section = sectionNamed(*word.line, word.text.substr(0, sign));
    const int transpose = sign == word.text.npos ? 0 : word.line->toInteger(word.text.substr(sign));
    if (std::abs(transpose) > kOctave) word.line->fail("transpose by an octave at most");
    // Taken before the chords are written, because they lengthen the tune. The chords must come
    // first, as the voices look them up and are checked against their length.
    const int start = tune_.length;
    for (const Line* line : section.chords) writeChords(*line, transpose);
    for (int voice = 0; voice < kVoiceCount; ++voice) {
      writeVoice(section.voices[voice], Voice(voice), start, transpose);
    }
  }

  // The chords of a bar share it equally.
  void writeChords(const Line& line, int transpose) {
    if (line.words.size() < 2) line.fail("a bar has no chord");
    const std::string shift =
        transpose == 0 ? "" : (transpose > 0 ? "+" : "") + std::to_string(transpose);
    for (const std::string& bar : split(line.text.substr(line.word(0).size()), '|')) {
      const std::vector<std::string> names = split(bar, ' ');
      if (names.empty()) line.fail("a bar has no chord");
      for (int i = 0; i < std::ssize(names); ++i) {
        Chord chord = parseChord(line, names[i]);
        chord.root = pitchClass(chord.root + transpose);
        chord.bass = pitchClass(chord.bass + transpose);
        // Multiplied before dividing, so rounding does not build up: two chords start at 0 and at
        // half the bar.
        const int start = tune_.length + tune_.barTicks * i / int(names.size());
        tune_.chords.push_back({start, chord, names[i] + shift});
      }
      tune_.length += tune_.barTicks;
    }
  }

  void writeVoice(const Lines& lines, Voice voice, int start, int transpose) {
    // A voice without lines rests through the section.
    if (lines.empty()) return;
    VoiceWriter writer(tune_, band_, voice, start, transpose);
    for (const Line* line : lines) {
      std::vector<Word> words;
      expand(*line, 1, patterns_, words);
      for (const Word& word : words) writer.write(word);
      // A line must end on a bar line even if no '|' is written there. This also makes the bar
      // count below exact.
      writer.endBar(*line);
    }
    const int bars = (tune_.length - start) / tune_.barTicks;
    if (writer.bars() != bars) {
      lines.back()->fail("this voice lasts " + std::to_string(writer.bars()) +
                         " bars, but the chords last " + std::to_string(bars));
    }
  }

  const Band& band_;
  Tune tune_;
  Patterns patterns_;
  std::map<std::string, ScoreSection> sections_;
  const Line* order_ = nullptr;
};

}  // namespace

// The tune's notes point into both the lines and the band, so the caller must keep these alive and
// in place as long as the tune.
Tune readTune(const std::vector<Line>& lines, const Band& band) {
  return ScoreReader(band).read(lines);
}

}  // namespace content::sound
