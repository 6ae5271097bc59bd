/*
 * Runs the picture tools on short source texts: a case is put after a common preamble, then built
 * or checked, and compared as rows of palette keys, bytes of the written files or the text of a
 * mistake. Later tests take single stages by themselves: scripts compiled to words, figures packed
 * into shared cuts, and the table of sheet slots. The last one puts the cuts of the built pictures
 * together again and compares them with the sources, so the assets and tables must have been built
 * from those same sources.
 */
#include <gmock/gmock.h>
#include <png.h>

#include <set>

#include "actor/actors.h"
#include "actor/sheet_slots.h"
#include "core/section.h"
#include "data/resources.h"
#include "support/scratch_folder.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Four lines, so that a case's own text begins on line 5.
constexpr char kPreamble[] = "palette p\n  k 000000 abc 400000 800000 ff0000\nparts hook\n  ab\n";

// The part's rows from its first pixel on, as "ab/c.", after the place of that corner.
std::string rowsOf(const Part& part) {
  const Box box = part.canvas.bounds();
  std::string text = std::to_string(box.x) + "," + std::to_string(box.y);
  for (int y = box.y; y < box.bottom(); ++y) {
    text += y == box.y ? ' ' : '/';
    // A pixel holds an index into the palette's keys; a blank one inside the bounds shows as '.'
    // in the expected rows.
    for (int x = box.x; x < box.right(); ++x) text += part.palette.keys[part.canvas.at(x, y)];
  }
  return text;
}

std::vector<Color> decode(const fs::path& file, int& width) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  // On failure the result is empty and width keeps its old value, so a caller can tell only by the
  // missing pixels.
  if (!png_image_begin_read_from_file(&png, file.c_str())) return {};
  png.format = PNG_FORMAT_RGBA;
  std::vector<Color> pixels(png.width * png.height);
  // A row stride of 0 packs the rows without gaps at four bytes a pixel, so Color must have
  // exactly that layout.
  png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr);
  width = static_cast<int>(png.width);
  return pixels;
}

class Pictures : public testing::Test {
 protected:
  void write(const std::string& text) { writeText(source, kPreamble + text); }

  // Returns the message instead of failing, so that a case in which nothing is thrown shows up as
  // a readable mismatch.
  std::string mistakeIn(const std::string& text) {
    write(text);
    try {
      pictureSection().build(project);
    } catch (const SourceError& error) {
      return error.what();
    }
    return "no mistake";
  }

  // The order of these members matters: each one below is made from the one before it, and the
  // folder is destroyed last.
  const ScratchFolder folder;
  const fs::path root = folder.path();
  const Project project{root / "content", root / "assets", root / "generated"};
  const fs::path source = project.contentDir / "a.pic";
};

TEST_F(Pictures, CommandsDrawWhatTheyPromise) {
  // Mirroring about the pivot sends column x to -1 - x, so the hook's a at 0 and b at 1 land on -1
  // and -2. With sym at 1,0 both copies stay: a at 1 and -2, b at 2 and -3, which reads ba..ab
  // from -3 on.
  const std::pair<const char*, const char*> cases[] = {
      {"put hook 3,1 mirror map=a:k", "3,1 bk"},
      {"put hook mirror pivot", "-2,0 ba"},
      {"put hook turn=90 pivot", "-1,0 a/b"},
      {"put hook crop=1,0,1x1 scale=2", "0,0 bb/bb"},
      {"put hook 1,0 sym", "-3,0 ba..ab"},
      {"put hook feet repeat=2", "-1,-1 abab"},
      {"rect 0,0 5x1 tile=hook", "0,0 ababa"},
      {"rect 0,0 3x3 abc", "0,0 ccb/cba/baa"},
      {"rect 0,0 6x1 abc left", "0,0 ccbbaa"},
      {"disc 2,2 4 a hollow=1", "0,0 .aa./a..a/a..a/.aa."},
      {"poly 0,0 3,0 0,3 a", "0,0 aaaa/aaa./aa../a..."},
      {"put hook edge=k\n  outline k", "-1,-1 .kk./kabk/.kk."},
      {"put hook\n  rect -1,0 4x1 + inside", "0,0 bc"},
      {"put hook\n  rect 0,0 3x1 k behind\n  dots 1,0 _", "0,0 a.k"},
      {"put hook\n  shift 1,1 1,0 1x1\n  recolor a:c", "0,0 c../..b"},
      {"for p 0,0 1,1\n    dots $p.x*2,$p.y k", "0,0 k../..k"},
  };
  for (const auto& [commands, rows] : cases) {
    // Each case gets a new library, because each defines the preamble's names and the part 'it'
    // again.
    PictureLibrary library(root);
    const auto lines = parseSource(kPreamble + std::string("part it\n  ") + commands, "a.pic");
    EXPECT_EQ(rowsOf(library.load("a.pic", lines).parts.back()), rows) << commands;
  }
}

TEST_F(Pictures, MistakesNameTheirFileAndLine) {
  const std::string script = "sheet 16\npattern 0 up\n  put hook\nchara 6\n anim 0 swim\n  ";
  // In the palette case p brings 4 colours, d to i add 6 and j to o add 5. That makes 15 beside
  // the blank ink, so q is one too many. In the pad case the cut runs from column 4 to 12 of a
  // picture only 8 wide.
  const std::pair<std::string, const char*> cases[] = {
      {"part it\n  grid\n    aa\n    a\n    aa", "a.pic:8: ragged row"},
      {"part it\n  grid\n    az", "a.pic:7: there is no colour 'z'"},
      {"palette q from p\n d 000000 e 000000 f 000000 g 000000 h 000000 i 000000\n"
       " j 000000 l 000000 m 000000 n 000000 o 000000\n q 000000",
       "a.pic:8: 'q' is a colour too many"},
      {"part it\n  put hook mirorr", "a.pic:6: 'mirorr' means nothing"},
      {"macro m\n  m\npart it\n  m", "a.pic:6: macros are nested too deeply"},
      {"import a.pic", "a.pic:5: the imports go round"},
      {"picture fnot.png 8x8", "a.pic:5: the game has no resource"},
      {"picture pad/tex/b.png 8x8 direct\npad b/b\n  b.png crop=4,0,8x8",
       "a.pic:7: the cut lies outside"},
      {"sheet 16\npattern 0 up", "a.pic:6: the pattern is blank"},
      {"sheet 16\npattern 2 up\n  put hook", "a.pic:6: the sheet has patterns 0 to 1"},
      {script + "down 1\n  end", "a.pic:10: there is no pattern 'down'"},
      {script + "up 1\n  past:\n  loop past", "a.pic:12: the jump leads to no frame"},
      {script + "offset 1,1\n  rect 1 enemy", "a.pic:11: 'rect' comes once"},
      {script + "up 1", "a.pic:9: an animation closes with"},
      {"sheet 16\nchara 7", "a.pic:6: the character is drawn from sheet 17"},
  };
  for (const auto& [text, message] : cases) EXPECT_THAT(mistakeIn(text), HasSubstr(message));
}

TEST_F(Pictures, WritesPalettesAndPicturesThatTheGameCanRecolour) {
  write(
      "palette dim from p file=window.dat\n  mix 000000 50 c\npicture window.png 3x1\n  put hook\n"
      "picture title.png 2x1 direct scale=2\n  put hook\n  use dim\n  dots 1,0 c");
  pictureSection().build(project);

  const Bytes palette = readFile(project.assetsDir / "gz/window.dat");
  ASSERT_EQ(palette.size(), 48u);
  // With three bytes a colour, byte 9 starts ink 3, which is b, and byte 12 starts ink 4, which is
  // c, mixed half with black from 0xff to 0x7f.
  EXPECT_THAT(std::span(palette).subspan(9, 6), ElementsAre(0x80, 0, 0, 0x7f, 0, 0));

  const Bytes png = readFile(project.assetsDir / "gz/window.png");
  // The chunk length 0x30 is 48 bytes, so the picture keeps all 16 colours, used or not, in step
  // with the palette file. The count of 8 is needed because the searched text begins with zero
  // bytes.
  EXPECT_THAT(std::string(png.begin(), png.end()), HasSubstr(std::string("\0\0\0\x30PLTE", 8)));
  int width = 0;
  EXPECT_THAT(decode(project.assetsDir / "gz/window.png", width),
              ElementsAre(rgb(0x400000), rgb(0x800000), Color{0, 0, 0, 0}));
  const auto title = decode(project.assetsDir / "title.png", width);
  // Scale 2 turns 2x1 dots into 4x2 pixels. The last pixel is the c drawn after the switch to the
  // dim palette.
  ASSERT_EQ(title.size(), 8u);
  EXPECT_EQ(title.front(), rgb(0x400000));
  EXPECT_EQ(title.back(), rgb(0x7f0000));
}

TEST_F(Pictures, CheckListsWhatIsStillToDraw) {
  write(
      "sheet 16\npattern 1 up\n  put hook\npicture font.png 8x8\npicture select_cursor.png 4x4\n  "
      "put hook");
  const auto problems = pictureSection().check(project);
  EXPECT_THAT(problems,
              testing::IsSupersetOf(
                  {"sheet 16 has 1 of its 2 patterns", "chara 6 has 0 of its 1 animations",
                   "gz/font.png is missing or blank", "pad btn_ok/btn_ok is missing"}));
  // The cursor has been drawn and so is not blank, but at 4x4 it is too small for a cut taken from
  // it.
  EXPECT_THAT(problems, Contains(HasSubstr("a.pic:9: the cut at 0,0 lies outside the picture")));
  EXPECT_THAT(problems, Not(Contains("gz/select_cursor.png is missing or blank")));
}

TEST_F(Pictures, CheckRefusesASheetThatOnlyRepeatsAnother) {
  const std::string original = "picture waku.png 8x8\n  grid\n    ab.\n    abc\n";
  // A copy has the same shape after a shift or a mirroring, and its colours follow from the
  // original's by one fixed mapping. The second case maps a to k and both b and c to a; the third
  // is mirrored with b and c swapped. The fifth is no copy because a would have to become both a
  // and b, and the sixth because it fills a blank pixel.
  const std::pair<const char*, bool> cases[] = {
      {"picture window.png 8x8\n  grid 2,3\n    ab.\n    abc", true},
      {"picture window.png 8x8\n  grid\n    ka.\n    kaa", true},
      {"sheet 16\npattern 0 up\n  grid\n    .ca\n    bca", true},
      {"sheet 16\npattern 0 up\n  grid\n    ab.\n    abc\npattern 1 own\n  dots 0,0 k", true},
      {"picture window.png 8x8\n  grid\n    ab.\n    bac", false},
      {"picture window.png 8x8\n  grid\n    abc\n    abc", false},
  };
  for (const auto& [other, copied] : cases) {
    write(original + other);
    EXPECT_EQ(testing::Value(pictureSection().check(project), Contains(HasSubstr("recolour of"))),
              copied)
        << other;
  }
}

TEST(Scripts, AssembleToTheWordsThatTheGameReads) {
  const auto lines = parseSource(
      "chara 1\n anim 0 a\n  rect 1 enemy\n  offset 4,-1\n  events hurts\n  y,none 18\n  loop\n"
      " anim 1 b\n  x 1 action done\n  again:\n  rect 2 pickup\n  times 2\n   y 2 hittable\n"
      "  loop again",
      "a.pic");
  const Character chara =
      compileCharacter(lines[0], lines[0].integer(1), std::vector<std::string>{"x", "y"});
  // A frame is its time less one, its events and its pattern: y for 18 gives 17, 2, 1, and none
  // has the pattern -1. The closing -1, 6 jumps to word 6, the first frame, so the rect and offset
  // before it are not repeated.
  EXPECT_THAT(chara.animations[0].words,
              ElementsAre(-2, 1, 1, -3, 4, -1, 17, 2, 1, 17, 2, -1, -1, 6));
  // The label follows the three words of the first frame, so the jump goes to word 3. The times
  // block is written out, which gives 1, 4, 1 twice.
  EXPECT_THAT(chara.animations[1].words,
              ElementsAre(0, 0x11, 0, -2, 2, 2, 1, 4, 1, 1, 4, 1, -1, 3));
}

TEST(Packer, SharesCutsWhenThereAreFewerThanFigures) {
  std::vector<Canvas> figures(4);
  figures[0].set(0, 0, 1);
  figures[1].set(5, 5, 2);
  figures[2] = figures[3] = figures[0];
  figures[3].draw(figures[1]);
  // Figure 2 equals figure 0, and figure 3 is 0 and 1 laid together, so two cuts serve all four.
  const PackedSheet sheet = packSheet(figures, 2);
  EXPECT_EQ(sheet.cuts.size(), 2u);
  EXPECT_EQ(sheet.patterns, (std::vector<std::vector<int>>{{0}, {1}, {0}, {0, 1}}));
}

TEST(Sheets, KeepTheSlotsThatTheCodeNamesAndRoomForTheirMirrorImages) {
  std::set<int> taken;
  for (int entry = ggz::kVolt; entry <= ggz::kWarpLight; ++entry) {
    const int first = kSheetSlots[entry - ggz::kVolt];
    EXPECT_TRUE(taken.insert(first).second) << entry;
    // These entries also need the slot after their own for the mirrored sheet, so no other entry
    // may have taken either.
    if (entry < ggz::kItems || entry == ggz::kStartVolt) {
      EXPECT_TRUE(taken.insert(first + 1).second) << entry;
    }
  }
  for (const auto [entry, slot] : {std::array<int, 2>{ggz::kVolt, 12},
                                   {ggz::kBreakBlock, 67},
                                   {ggz::kDragon, 99},
                                   {ggz::kTank, 105},
                                   {ggz::kGorm, 109},
                                   {ggz::kItems, 117},
                                   {ggz::kEndingVolt, 125}}) {
    EXPECT_EQ(kSheetSlots[entry - ggz::kVolt], slot);
  }
}

// From the built tables and the built picture back to what was drawn, pixel for pixel.
TEST(Sheets, TheirCutsMakeUpEveryFigureAsItWasDrawn) {
  const Project project{VOLTBOY_SOURCE_DIR "/content", VOLTBOY_ASSETS_DIR, {}};
  PictureLibrary library(project.contentDir);
  int figures = 0;
  for (const fs::path& path : project.sources(".pic")) {
    const ActorSource source = compileActors(library.load(path));
    if (source.patterns.empty()) continue;
    const int index = source.imageSet - actor_data::kFirstSheet;
    const actor_data::Sheet& sheet = actor_data::kSheets[index];
    ASSERT_EQ(std::ssize(sheet.cuts), actor_data::kCutCounts[index]) << path;
    int width = 0;
    const auto picture = decode(project.assetsDir / "gz" / GGZ_ENTRY_NAME[source.imageSet], width);
    for (size_t number = 0; number < source.patterns.size(); ++number) {
      if (!source.patterns[number]) continue;
      std::map<std::pair<int, int>, Color> shown, drawn;
      for (const int cutNumber : std::span(sheet.patterns[number], sheet.patternSizes[number])) {
        const _C_CONV& cut = sheet.cuts[cutNumber];
        for (int i = 0; i < cut.w * cut.h; ++i) {
          const int x = i % cut.w, y = i / cut.w;
          // Pixel i of a cut is column i % w of row i / w: with w 8, pixel 10 is column 2 of row
          // 1. Subtracting hx and hy below makes the place relative to the figure's origin, as it
          // is on the drawn canvas. A cut that reaches past the end of the picture makes at()
          // throw.
          const Color color = picture.at((cut.sy + y) * width + cut.sx + x);
          if (color.a) shown[{x - cut.hx, y - cut.hy}] = color;
        }
      }
      source.patterns[number]->canvas.forEach([&](int x, int y, uint8_t ink) {
        drawn[{x, y}] = source.sheet->palette.colors[ink];
      });
      EXPECT_TRUE(shown == drawn) << path << " pattern " << number;
      ++figures;
    }
  }
  // Without this the test would also pass if no source had a pattern to compare.
  EXPECT_GT(figures, 0);
}

}  // namespace
}  // namespace content
