/*
 * Compiles small made-up stages from text and checks the bytes, chip pictures and complaints that
 * come out. A Draft turns a list of Fills into the source of a stage, joins it with the legend,
 * and compiles it with the tiles; the tests then read its plan, its chips or its stageFile(). The
 * drafts share only constant texts, so the tests do not depend on their order.
 */
#include <gmock/gmock.h>

#include "data/lift_tracks.h"
#include "stage/compiled_stage.h"

namespace content::stages {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Colours: 1 sky, 2 rock, 3 its top edge, 4 its inner corners, 5 spikes and track.
constexpr char kTiles[] = R"(
palette p
  abcde 000010 000020 000030 000040 000050
part sky 16x16
  rect 0,0 16x16 a
part stone 16x16
  rect 0,0 16x16 b
part turf 16x2
  rect 0,0 16x2 c
part nook 4x4
  rect 0,0 4x4 d
part thorn 16x16
  rect 0,8 16x8 e
part rail 48x48
  rect 0,0 48x48 e
material rock solid fill=stone top=turf inner=nook
material thorns spikes fill=thorn
material loop track frame=rail
door stone sky
layers p)";

constexpr char kLegend[] = R"(legend
  # rock
  ^ thorns
  + loop
  L lift loop
  H stone ladder
  I stone ice
  | stone barrier
  b bat
  m mortar 1
  o bombblock
  t tank
scenery day
  back sky
)";

// A rectangle of one symbol on the screen `order`, measured in blocks. Later fills overwrite
// earlier ones. With an empty box, as in {4, {}, '.'}, it draws nothing but still brings its
// screen, with the plain floor, into the draft.
struct Fill {
  int order;
  Box cells;
  char symbol;
};

// A stage of which only the screens that `fills` touch are drawn, each over a floor in row 12.
struct Draft {
  Draft(int stage, const std::vector<Fill>& fills, const std::string& details = "") {
    std::map<int, std::vector<std::string>> maps;
    for (const auto& [order, cells, symbol] : fills) {
      std::vector<std::string>& rows = maps[order];
      if (rows.empty()) rows.resize(12, std::string(kBlockColumns, '.'));
      rows.resize(kBlockRows, std::string(kBlockColumns, '#'));
      for (int y = cells.y; y < cells.bottom(); ++y) {
        rows[y].replace(cells.x, cells.w, cells.w, symbol);
      }
    }
    std::string plan = kLegend;
    for (const auto& [order, rows] : maps) {
      plan += "screens " + std::to_string(order) + " day\n";
      for (const std::string& row : rows) plan += "  " + row + "\n";
    }
    std::string tiles = kTiles;
    // The tile text stops in the middle of its `layers` line, which gets one more `p` here for
    // each layer of the stage: two layers make `layers p p p`.
    for (size_t i = 0; i < Facts(stage).layers.size(); ++i) tiles += " p";
    compiled.emplace(stage, library.load("t.tiles", parseSource(tiles, "t.tiles")), "t.stage",
                     parseSource(plan + details, "t.stage"));
  }

  const Screen& screen(int order) const { return *compiled->plan.facts.route.withOrder(order); }
  int chip(int order, int x, int y) const {
    return compiled->chips.number(screen(order), y * kBlockColumns + x);
  }

  PictureLibrary library{"."};
  // Optional because it is built at the end of the constructor, once both texts are whole. It
  // stands after `library`, so it is destroyed first.
  std::optional<CompiledStage> compiled;
};

// The last stage, whole: a shaft, a corridor, a door and the last room.
std::vector<Fill> lastStage() {
  std::vector<Fill> fills = {{8, {15, 0, 1, 8}, '#'},  {8, {15, 8, 1, 4}, 'D'},
                             {9, {0, 8, 1, 4}, 'D'},   {9, {1, 12, 14, 1}, '.'},
                             {9, {15, 0, 1, 12}, '#'}, {4, {3, 12, 2, 3}, '.'},
                             {5, {2, 11, 3, 1}, '^'},  {6, {4, 11, 1, 1}, 'm'},
                             {7, {5, 10, 1, 1}, 't'},  {3, {}, '.'}};
  for (const int order : {0, 1, 2}) fills.push_back({order, {6, 12, 4, 3}, '.'});
  return fills;
}

TEST(StageCompiler, WritesTheFileThatTheGameReads) {
  const Draft draft(Stage::kFortress6, lastStage(), "water 11\nswarm mole 4:8 5\n");
  ASSERT_THAT(draft.compiled->plan.problems, IsEmpty());
  const Bytes file = draft.compiled->stageFile();
  // Behind the count of blocks lie ten blocks of chip numbers, then ten of attributes, each row by
  // row; hence the 10 + block.
  const auto attribute = [&](int block, int x, int y) {
    return file[1 + (10 + block) * kBlockChips + y * kBlockColumns + x];
  };
  EXPECT_EQ(file[0], 10);
  EXPECT_EQ(file[1 + 8 * kBlockChips + 8 * kBlockColumns + 15], 69);  // The closed door.
  EXPECT_EQ(attribute(8, 15, 8), Chip::kShutter);
  EXPECT_EQ(attribute(7, 5, 11), Chip::kWaterTop);  // The last room is block 7.
  // Blocks are not numbered by screen: in the list 3, 4, 5, 6, 9, 8, 7 below, which covers screens
  // 3 to 9, screen 9 is block 7. lastStage() digs its floor down to row 13, so row 12 is still
  // water.
  EXPECT_EQ(attribute(7, 5, 12), Chip::kDeepWater);
  EXPECT_EQ(attribute(7, 5, 13), Chip::kSolidUnderWater);

  auto next = file.begin() + 1 + 20 * kBlockChips;
  // Each call moves `next` on, so the order of the calls matters, and a call whose result is
  // dropped skips bytes.
  const auto take = [&](int count) {
    next += count;
    return std::vector<int>(next - count, next);
  };
  EXPECT_THAT(take(2), ElementsAre(7, 4));
  take(3 * 7);
  EXPECT_THAT(take(7), ElementsAre(3, 4, 5, 6, 9, 8, 7));
  // Actors are placed in half blocks: the mortar at 4,11 is written as 8, 22 and the tank at 5,10
  // as 10, 20.
  EXPECT_THAT(take(7), ElementsAre(2, 19, 1, 8, 22, 3, 3));             // The mortar,
  EXPECT_THAT(take(10), ElementsAre(30, 2, 5, 22, 2, 3, 8, 22, 2, 3));  // wide and narrow spikes,
  EXPECT_THAT(take(7), ElementsAre(1, 35, 1, 3, 3, 5, 0));              // the moles
  EXPECT_THAT(take(7), ElementsAre(1, 4, 1, 10, 20, 4, 3));             // and the tank.
  take(3 * 7);
  EXPECT_THAT(take(7), ElementsAre(3, 4, 5, 6, 7, 8, 9));
  EXPECT_THAT(take(4 * 16), testing::Each(0));  // A way down is no pit.
  EXPECT_THAT(take(6), ElementsAre(0, 0, 0, 1, 1, 0));
  EXPECT_THAT(std::vector<int>(next + 10 + 5 * 16, file.end()), ElementsAre(1, 1, 0));
}

TEST(StageCompiler, ChoosesEdgesAcrossScreensAndSharesChips) {
  // Screen 1 ends in a step one block high and screen 2 begins with air beside it, so the corner
  // at the seam depends on both.
  const Draft draft(Stage::kSky, {{1, {15, 11, 1, 1}, '#'}, {2, {4, 11, 1, 1}, '^'}});
  const Canvas picture = draft.compiled->chips.picture(draft.screen(2));
  EXPECT_EQ(picture.at(0, 12 * 16), 3);
  EXPECT_EQ(picture.at(0, 13 * 16), 2);
  EXPECT_EQ(picture.at(4 * 16, 11 * 16), 1);  // The sky shows between the spikes.
  EXPECT_EQ(picture.at(4 * 16, 11 * 16 + 8), 5);
  // The step's inner corner on the right is owed to the next screen.
  EXPECT_EQ(draft.compiled->chips.picture(draft.screen(1)).at(255, 12 * 16), 4);
  EXPECT_EQ(draft.chip(1, 3, 12), draft.chip(2, 9, 12));
}

TEST(StageCompiler, KeepsTheNumbersOfTrackCornersForThem) {
  const Draft draft(Stage::kBlast, {{1, {2, 2, 4, 4}, '+'}, {1, {3, 3, 2, 2}, '.'}});
  EXPECT_THAT((std::array{draft.chip(1, 2, 2), draft.chip(1, 5, 2), draft.chip(1, 5, 5),
                          draft.chip(1, 2, 5)}),
              testing::ElementsAreArray(Rihuto_ChipType[0]));
  // `rail` is one flat colour, so the straight piece at 3,2 has the same pixels as a corner;
  // sharing chips by picture alone would give it a corner's number.
  EXPECT_THAT(Rihuto_ChipType[0], Not(Contains(draft.chip(1, 3, 2))));  // Though it looks the same.
}

TEST(StageCompiler, RefusesWhatWouldGoWrongInPlay) {
  // `sound` must not bring the complaint and `sound` plus `fault` must, which pins it on the
  // fault.
  struct Case {
    int stage;
    std::vector<Fill> sound;
    Fill fault;
    std::string complaint;
  };
  const Fill none4{4, {}, '.'}, none5{5, {}, '.'};
  const Case cases[] = {
      {4,
       {{0, {}, '.'}},
       {0, {7, 12, 2, 1}, '.'},
       "t.stage:28: at 0:7,12, the restart point has no"},
      {4, {{0, {}, '.'}}, {0, {8, 10, 1, 1}, '#'}, "inside a wall"},
      {4, {{0, {2, 11, 1, 1}, 'm'}}, {0, {9, 11, 1, 1}, 'm'}, "too near a restart point"},
      {0, {{21, {}, '.'}}, {21, {12, 12, 1, 1}, '.'}, "boss landing has no floor"},
      {1, {{21, {15, 0, 1, 12}, '#'}}, {21, {15, 0, 1, 1}, '.'}, "needs a wall"},
      {0, {{4, {9, 12, 2, 3}, '.'}, none5}, {4, {8, 12, 1, 3}, '.'}, "still scrolling"},
      {0, {{4, {9, 12, 2, 3}, '.'}, none5}, {4, {9, 14, 2, 1}, '#'}, "no way leads down"},
      {0, {{4, {9, 12, 2, 3}, '.'}, none5}, {5, {9, 0, 1, 1}, '#'}, "ends on the roof"},
      {0, {{1, {15, 0, 1, 10}, '#'}, {2, {}, '.'}}, {2, {0, 11, 1, 1}, '#'}, "no way leads on"},
      {7, {{4, {9, 0, 1, 12}, 'H'}, {5, {9, 12, 1, 3}, 'H'}}, {4, {9, 0, 1, 1}, '.'}, "no ladder"},
      {11, {{4, {15, 0, 1, 12}, '#'}, {9, {}, '.'}}, {4, {15, 5, 1, 1}, '.'}, "off the route"},
      {0, {{1, {4, 12, 2, 3}, '.'}}, {1, {6, 12, 1, 2}, '.'}, "two chips thick"},
      {13, lastStage(), {9, {0, 8, 1, 1}, '#'}, "next screen's column 0"},
      {13, lastStage(), {8, {15, 2, 1, 1}, '.'}, "wall above and below a door"},
      {13, lastStage(), {9, {2, 10, 1, 1}, '#'}, "through the door is blocked"},
      {13, lastStage(), {9, {6, 12, 1, 1}, '#'}, "flat floor"},
      {13, lastStage(), {7, {15, 8, 1, 4}, 'D'}, "the game has no door"},
      {4, {{8, {}, '.'}, {9, {3, 5, 1, 1}, '#'}}, {9, {2, 5, 1, 1}, '#'}, "gate carries"},
      {0, {none4}, {4, {3, 12, 1, 1}, 'I'}, "stage 6 only"},
      {0, {{4, {3, 8, 1, 1}, '#'}, {4, {3, 9, 1, 3}, '|'}}, {4, {3, 8, 1, 1}, '.'}, "at each end"},
      {8, {none4}, {4, {3, 3, 1, 1}, 'b'}, "loses its way"},
      {8, {{4, {1, 11, 1, 1}, 'o'}}, {4, {0, 11, 1, 1}, 'o'}, "column 0"},
      {7,
       {{5, {2, 2, 4, 4}, '+'}, {5, {3, 3, 2, 2}, '.'}, {5, {2, 3, 1, 1}, 'L'}},
       {5, {4, 5, 1, 1}, '.'},
       "closed track"},
      {0, {{1, {0, 0, 16, 10}, '^'}}, {2, {0, 0, 1, 1}, '^'}, "live actors"},
  };
  for (Case test : cases) {
    SCOPED_TRACE(test.complaint);
    const auto complaint = Contains(HasSubstr(test.complaint));
    // Looks for this one complaint only, as a draft that leaves out screens of the route has
    // others.
    EXPECT_THAT(Draft(test.stage, test.sound).compiled->plan.problems, Not(complaint));
    test.sound.push_back(test.fault);
    EXPECT_THAT(Draft(test.stage, test.sound).compiled->plan.problems, complaint);
  }
}

TEST(StageCompiler, NamesTheLineOfAMistake) {
  const std::pair<std::string, std::string> cases[] = {
      {"screens 3-5", "t.stage:31: the route does not put screens 3-5 side by side"},
      {"screens 40", "t.stage:31: the route has no screen 40"},
      {"screens 2\n  ......?.........", "t.stage:32: the legend has no '?'"},
      {"put moon 1,1", "t.stage:31: the tile set has no material or part 'moon'"},
      {"actor mole 1,1", "t.stage:31: 'mole' comes as a swarm"},
  };
  for (const auto& [details, complaint] : cases) {
    EXPECT_THAT(
        [&text = details] {
          Draft(Stage::kMarine, {{1, {}, '.'}}, text);
        },
        testing::ThrowsMessage<SourceError>(HasSubstr(complaint)));
  }
  // These faults do not throw but gather in `problems`, so one compilation reports both.
  const Draft ragged(Stage::kMarine, {}, "screens 1 day\n  .....");
  EXPECT_THAT(ragged.compiled->plan.problems, Contains(HasSubstr("'.....' is 5 wide")));
  EXPECT_THAT(ragged.compiled->plan.problems, Contains(HasSubstr("screen 21 is missing")));
}

}  // namespace
}  // namespace content::stages
