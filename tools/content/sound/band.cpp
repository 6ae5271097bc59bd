/*
 * Reads the score's shared instruments and drums from source lines. An instrument starts from its
 * defaults and is changed by the settings in its body, which a table maps to members and their
 * limits; a drum is rendered to samples straight away. Unknown words and repeated names are
 * reported at their line.
 */
#include "sound/band.h"

#include <algorithm>

#include "sound/recipe.h"
#include "sound/words.h"

namespace content::sound {
namespace {

struct Field {
  double Instrument::*member;
  double least;
  double most;
};

// Times that may not be zero start here.
constexpr double kShortest = 0.001;
constexpr double kLongest = 4;

using I = Instrument;
// The order of the fields is the order of the numbers on the line: "vibrato 0.2 5 0.5" sets delay,
// rate and depth.
const std::map<std::string, std::vector<Field>> kSettings = {
    {"level", {{&I::level, 0, 4}}},
    {"duty",
     {{&I::dutyFrom, 0.05, 0.95}, {&I::dutyTo, 0.05, 0.95}, {&I::dutyTime, kShortest, kLongest}}},
    {"envelope",
     {{&I::attack, kShortest, kLongest},
      {&I::decay, kShortest, kLongest},
      {&I::sustain, 0, 1},
      {&I::release, kShortest, 0.5}}},
    {"vibrato",
     {{&I::vibratoDelay, 0, kLongest}, {&I::vibratoRate, 0, 30}, {&I::vibratoDepth, 0, 12}}},
    {"scoop", {{&I::scoopDepth, -24, 24}, {&I::scoopTime, kShortest, kLongest}}},
    {"gate", {{&I::gate, 0.1, 1}}},
    {"brightness", {{&I::brightness, 100, 20000}}},
    {"edge", {{&I::edge, 0, 1}}},
};

Instrument readInstrument(const Line& heading) {
  Instrument instrument;
  instrument.wave = parseWave(heading, heading.word(2));
  for (const Line& line : heading.body) {
    const auto setting = kSettings.find(line.word(0));
    if (setting == kSettings.end()) line.fail("an instrument has no '" + line.word(0) + "'");
    // Word 0 is the setting's name, so the numbers start at 1.
    size_t index = 1;
    for (const Field& field : setting->second) {
      instrument.*field.member = parseNumber(line, line.word(index++), field.least, field.most);
    }
  }
  return instrument;
}

}  // namespace

Band readBand(const std::vector<Line>& lines) {
  Band band;
  for (const Line& line : lines) {
    const std::string& name = line.word(1);
    bool isNew = false;
    if (line.word(0) == "instrument") {
      // emplace() keeps the first entry of a name and reports false for the second, which fails
      // below.
      isNew = band.instruments.emplace(name, readInstrument(line)).second;
    } else if (line.word(0) == "drum" && name.size() == 1) {
      // Drums are keyed by a single character, so a longer name is refused.
      isNew = band.drums.emplace(name[0], renderRecipe(line)).second;
    } else {
      line.fail("expected 'instrument NAME WAVE' or 'drum LETTER'");
    }
    if (!isNew) line.fail("there already is a '" + name + "'");
  }
  return band;
}

}  // namespace content::sound
