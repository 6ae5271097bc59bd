/*
 * Turns a parsed picture file into one actor source, then merges many sources into the text of C++
 * tables or into a list of gaps. compileActors() collects the patterns, packs them and compiles
 * the characters last, because scripts refer to patterns by slot number. actorTables() and
 * missingActors() both look sources up through Cast, which fails when a sheet or character is
 * defined twice. An ActorSource points into the parts of its PictureFile, so that file must
 * outlive it.
 */
#include "actor/actors.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "actor/sheet_slots.h"
#include "data/actor_data.h"
#include "data/actor_tables.h"

namespace content {
namespace {

using namespace actor_data;
using std::to_string;

void collectPatterns(ActorSource& source, const PictureFile& file) {
  for (const Part& part : file.parts) {
    const Line& line = part.definition;
    if (part.kind() == "sheet") {
      if (source.sheet) line.fail("a source holds only one sheet");
      source.sheet = &part;
      // Less kFirstSheet, this is the index into the per-sheet tables, so the range check has to
      // come before any such lookup.
      source.imageSet = line.integer(1);
      if (source.imageSet < kFirstSheet || source.imageSet >= kFirstSheet + kSheetCount)
        line.fail("there is no such sheet");
    } else if (part.kind() == "pattern") {
      if (!source.sheet) line.fail("'sheet NUMBER' comes before the patterns");
      const int wanted = kPatternCounts[source.imageSet - kFirstSheet];
      const int number = line.integer(1);
      if (number < 0 || number >= wanted)
        line.fail("the sheet has patterns 0 to " + to_string(wanted - 1));
      if (part.canvas.blank()) line.fail("the pattern is blank");
      if (part.trueColor || part.palette.keys != source.sheet->palette.keys)
        line.fail("the pattern is not in its sheet's palette");
      // The first pattern makes all the slots, null until drawn; for later ones this changes
      // nothing. A source without patterns keeps an empty vector.
      source.patterns.resize(wanted);
      if (source.patterns[number]) line.fail("pattern " + to_string(number) + " is defined twice");
      source.patterns[number] = &part;
    }
  }
}

void pack(ActorSource& source) {
  std::vector<Canvas> figures;
  for (const Part* pattern : source.patterns) {
    if (pattern) figures.push_back(pattern->canvas);
  }
  // Also the way out for a source without a sheet: the lines below read source.sheet, and patterns
  // exist only where there is one.
  if (figures.empty()) return;
  const int wanted = kCutCounts[source.imageSet - kFirstSheet];
  source.packed = packSheet(figures, wanted, source.sheet->canvas);
  if (std::ssize(source.packed.cuts) != wanted) {
    source.sheet->definition.fail(
        "the sheet has " + to_string(wanted) + " cuts and its patterns make " +
        to_string(source.packed.cuts.size()) +
        "; a pattern that repeats another, or overlays two earlier ones, needs none");
  }
  // packSheet() saw only the drawn patterns, so empty entries go back in where slots are null. For
  // slots A, null, B it returned two entries; inserting at 1 moves B's entry to 2. This must run
  // upwards, as an index is right only once the gaps before it are filled.
  for (size_t i = 0; i < source.patterns.size(); ++i) {
    if (!source.patterns[i]) source.packed.patterns.emplace(source.packed.patterns.begin() + i);
  }
}

void requireOwnSheet(const Character& chara, int imageSet) {
  // EnemyData starts with character 1, so character 0 and numbers past its end go unchecked. A
  // negative imageSet there accepts any sheet.
  if (chara.number < 1 || chara.number > std::ssize(EnemyData)) return;
  const int drawnFrom = EnemyData[chara.number - 1].imageSet;
  if (drawnFrom >= 0 && drawnFrom != imageSet) {
    chara.definition.fail("the character is drawn from sheet " + to_string(drawnFrom));
  }
}

// Who defines each sheet and each character.
struct Cast {
  std::array<const ActorSource*, kSheetCount> sheets{};
  std::array<const Character*, kCharaCount> charas{};

  explicit Cast(std::span<const ActorSource> sources) {
    for (const ActorSource& source : sources) {
      if (source.sheet) {
        const ActorSource*& known = sheets[source.imageSet - kFirstSheet];
        if (known)
          source.sheet->definition.fail("the sheet is also in " + known->sheet->definition.file);
        known = &source;
      }
      for (const Character& chara : source.charas) {
        // compileCharacter() has already checked the range of the number. A source that compiles
        // the same number twice fails here too.
        const Character*& known = charas[chara.number];
        if (known) chara.definition.fail("the character is also in " + known->definition.file);
        known = &chara;
      }
    }
  }
};

template <typename Values>
std::string braced(const Values& values) {
  std::ostringstream out;
  const char* separator = "";
  // exchange() hands out the old separator and leaves the comma for the next value, so nothing
  // stands before the first.
  for (const auto& value : values) out << std::exchange(separator, ", ") << value;
  return "{" + out.str() + "}";
}

// Collects constant arrays, each under a name of its own.
class Arrays {
 public:
  template <typename Values>
  std::string add(const std::string& type, const Values& values) {
    // C++ has no arrays of length zero, so an empty list becomes {} in place of a name.
    if (values.empty()) return "{}";
    std::string name = "k" + to_string(count_++);
    // Definitions are written in the order of the calls. An array that names others must be added
    // after them, since C++ needs their declarations first.
    text_ += "constexpr " + type + " " + name + "[] = " + braced(values) + ";\n";
    return name;
  }

  const std::string& text() const { return text_; }

 private:
  std::string text_;
  int count_ = 0;
};

std::string scriptsOf(int number, const Character* chara, Arrays& arrays) {
  std::vector<std::string> scripts;
  for (int i = 0; i < kAnimationCounts[number]; ++i) {
    // With 2 of 4 animations written, scripts 2 and 3 hold only kEndCode and the array still has 4
    // entries.
    const bool written = chara && i < std::ssize(chara->animations);
    scripts.push_back(
        arrays.add("int16_t", written ? chara->animations[i].words : std::vector{kEndCode}));
  }
  return arrays.add("Script", scripts);
}

std::string sheetOf(int index, const ActorSource* source, Arrays& arrays) {
  PackedSheet packed = source ? source->packed : PackedSheet{};
  // A sheet without patterns was never packed and has no entries yet; each one added here becomes
  // {} with size 0.
  packed.patterns.resize(kPatternCounts[index]);
  std::vector<std::string> cuts, patterns;
  std::vector<size_t> sizes;
  for (const auto& [box, hotspot] : packed.cuts) {
    cuts.push_back(braced(std::array<int, 8>{box.x, box.y, box.w, box.h, hotspot.x, hotspot.y,
                                             kSheetSlots[index], kFirstSheet + index}));
  }
  for (const std::vector<int>& pattern : packed.patterns) {
    patterns.push_back(arrays.add("int8_t", pattern));
    sizes.push_back(pattern.size());
  }
  // Elements in braces are evaluated from left to right, so the arrays get the same numbers on
  // every run.
  return braced(std::array{arrays.add("_C_CONV", cuts), arrays.add("const int8_t*", patterns),
                           arrays.add("int8_t", sizes)});
}

}  // namespace

ActorSource compileActors(const PictureFile& file) {
  ActorSource source;
  collectPatterns(source, file);
  pack(source);
  std::vector<std::string> names;
  // One entry per slot, drawn or not, so that a name's index is its pattern number.
  for (const Part* pattern : source.patterns) names.push_back(pattern ? pattern->name : "");
  for (const Line& line : file.others) {
    if (line.words[0] != "chara") continue;
    // 'chara 3 4' compiles the same body once per number, each against its own animation count.
    // The test comes last, so a line without a number fails in integer().
    int word = 1;
    do {
      source.charas.push_back(compileCharacter(line, line.integer(word), names));
      requireOwnSheet(source.charas.back(), source.imageSet);
    } while (++word < std::ssize(line.words));
  }
  return source;
}

std::string actorTables(std::span<const ActorSource> sources) {
  const Cast cast(sources);
  Arrays arrays;
  std::vector<std::string> charas, sheets;
  for (int i = 0; i < kCharaCount; ++i) charas.push_back(scriptsOf(i, cast.charas[i], arrays));
  for (int i = 0; i < kSheetCount; ++i) sheets.push_back(sheetOf(i, cast.sheets[i], arrays));
  // arrays.text() is complete only after the loops above. The literal braces around braced() are
  // the outer pair of a std::array, and its own are those of the array inside.
  return "// Generated by voltboy-content from content/.\n"
         "#include \"data/actor_data.h\"\n\nnamespace actor_data {\n\n" +
         arrays.text() +
         "\nconstinit const std::array<std::span<const Script>, kCharaCount> kScripts = {" +
         braced(charas) + "};\nconstinit const std::array<Sheet, kSheetCount> kSheets = {" +
         braced(sheets) + "};\n\n}  // namespace actor_data\n";
}

std::vector<std::string> missingActors(std::span<const ActorSource> sources) {
  const Cast cast(sources);
  std::vector<std::string> problems;
  const auto compare = [&](const std::string& owner, ptrdiff_t has, int wanted,
                           const char* things) {
    if (has != wanted)
      problems.push_back(owner + " has " + to_string(has) + " of its " + to_string(wanted) +
                         things);
  };
  for (int i = 0; i < kSheetCount; ++i) {
    const ActorSource* source = cast.sheets[i];
    // Null slots do not count: 5 slots with 2 of them null give 3.
    const auto drawn =
        source ? std::ssize(source->patterns) - std::ranges::count(source->patterns, nullptr) : 0;
    compare("sheet " + to_string(kFirstSheet + i), drawn, kPatternCounts[i], " patterns");
  }
  for (int i = 0; i < kCharaCount; ++i) {
    const Character* chara = cast.charas[i];
    // compileCharacter() refuses surplus animations, so a difference here means too few.
    compare("chara " + to_string(i), chara ? std::ssize(chara->animations) : 0, kAnimationCounts[i],
            " animations");
  }
  return problems;
}

}  // namespace content
