/*
 * Checks how stage files are read and how the loaded grid is searched. The parser tests take the
 * small valid file made here, cut it short or change bytes at fixed offsets, and call parseStage
 * directly. The load tests write files as asset entries and let the game's own scenes read them.
 * They also compare the grid queries with a plain search, and play randomly damaged files that the
 * parser still accepts.
 */
#include <algorithm>
#include <random>

#include "data/spawn_tables.h"
#include "fixture/game_test.h"

namespace {

// One block in a grid of one cell, then one list each of enemies, generators and items.
std::vector<uint8_t> smallFile() {
  return TestStage()
      .corridor(1)
      .enemy(Chara::kFrog, 104, 192, 9)
      .generator(Chara::kBird, 0, 128, 256)
      .item(ItemType::kEnergyTank, 40, 96)
      .bytes(Stage::kMarine);
}
// Offsets into smallFile: the grid's width and height are at 481 and 482, its one cell at 483, and
// the kinds of the three lists at 485, 492 and 499. They hold for that file's layout alone, so a
// change to smallFile can move them.
constexpr int kGridSizeAt = 481;
constexpr int kGridAt = 483;
constexpr int kListSize = 7;
constexpr int kEnemyKindAt = 485;

TEST(StageFile, HoldsItsSectionsInOrder) {
  const std::optional<MAP_DATA> map = parseStage(smallFile());
  ASSERT_TRUE(map);
  EXPECT_EQ(map->attributeAt(0, 12 * 16), Chip::kSolid);
  // The enemy was given at 104, 192; the file holds x less 8 and y less 16.
  EXPECT_EQ(map->enemyList.at(0).entries.at(0).x, 96);
  EXPECT_EQ(map->enemyList.at(0).entries.at(0).y, 176);
  EXPECT_EQ(map->enemyParam.at(0).at(0), 9);
  // The range's end of 256, at 128 pixels to the unit.
  EXPECT_EQ(map->exList.at(0).entries.at(0).toUnit, 2);
  EXPECT_EQ(map->itemList.at(0).kind, ItemType::kEnergyTank);
}

TEST(StageFile, IsRefusedWhenCutShortAnywhere) {
  const std::vector<uint8_t> file = smallFile();
  // Tries the lengths from 0 to one byte short of the whole file.
  for (size_t size = 0; size < file.size(); ++size) {
    EXPECT_FALSE(parseStage(std::span(file).first(size))) << size;
  }
}

TEST(StageFile, IsRefusedWhenANumberCannotBeUsed) {
  // Pairs an offset with the lowest value to be refused; the loop also checks that one less is
  // accepted. The file has one block, so its grid cell may hold 0 but not 1.
  const std::pair<int, int> kFaults[] = {{kGridAt, 1},
                                         {kEnemyKindAt, 38},
                                         {kEnemyKindAt + kListSize, 38},
                                         {kEnemyKindAt + 2 * kListSize, 6}};
  for (const auto& [offset, value] : kFaults) {
    std::vector<uint8_t> file = smallFile();
    file.at(offset) = value - 1;
    EXPECT_TRUE(parseStage(file)) << offset;
    file.at(offset) = value;
    EXPECT_FALSE(parseStage(file)) << offset;
  }
  for (const auto& [width, height] : {std::pair{0, 1}, {1, 0}, {128, 1}, {1, 137}}) {
    // Longer than the largest of these grids needs, 483 + 137 = 620, so the size alone is no
    // reason to refuse it.
    std::vector<uint8_t> file(1000);
    file[0] = 1;
    file[kGridSizeAt] = width;
    file[kGridSizeAt + 1] = height;
    EXPECT_FALSE(parseStage(file)) << width << " x " << height;
  }
}

using StageLoadTest = GameTest;

TEST_F(StageLoadTest, ABadFileIsReportedOnceAndTriedAgain) {
  boot();
  writeEntry(ggz::kStages, {1, 2, 3});
  applet().ctrlFunc = scene<&APPLET::StartReadyInit>;
  testing::internal::CaptureStderr();
  // Five frames in the failing scene may write one line between them.
  step(Key::kNone, 5);
  EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
  EXPECT_EQ(sceneNow(), "StartReadyInit");

  // The scene has not moved on, so replacing the entry is enough for the next frame to succeed.
  writeEntry(ggz::kStages, smallFile());
  step();
  EXPECT_EQ(sceneNow(), "StartReadyCtrl");
}

TEST_F(StageLoadTest, TheThirdFortressLowersOneEnemyIfItHasIt) {
  TestStage stage = TestStage().corridor(1);
  // This stage has no enemies at all, and loading it must work without the list that is adjusted
  // below.
  enter(stage, {.stage = Stage::kFortress3});
  for (int chara : {1, 2, 3, 4, 8, 9}) {
    // Six kinds make lists 0 to 5, and 18 entries make 17 the last index. Its y would be 192 - 16
    // = 176 like its neighbour's, but is one more.
    for (int i = 0; i < 18; ++i) stage.enemy(chara, 104, 192);
  }
  enter(stage, {.stage = Stage::kFortress3});
  EXPECT_EQ(applet().enemyList[5].entries[16].y, 176);
  EXPECT_EQ(applet().enemyList[5].entries[17].y, 177);
}

// The queries go straight to the few cells that can match; this looks at them all.
TEST_F(StageLoadTest, QueriesFindTheFirstScreenThatTheirAreaTouches) {
  enter(TestStage().corridor(2).screen(1, -1, 2).screen(3, -1, 3).screen(2, 1, 4),
        {.stage = Stage::kFortress1});
  APPLET& game = applet();
  // Takes the first match by column, then by row. The reach decides who owns a border: at x = 256,
  // y = 0, a reach of 256 finds column 0 and a reach of 255 finds column 1.
  const auto search = [&](int x, int y, int reach) -> int {
    for (int c = 0; c < game.gridW; ++c) {
      for (int r = 0; r < game.gridH; ++r) {
        const bool touches =
            x >= 256 * c - 256 && x <= 256 * c + reach && std::abs(y + 1440 - 240 * r) <= 239;
        if (touches && game.blockGrid[c][r] != kNoBlock) return game.blockGrid[c][r];
      }
    }
    return kNoBlock;
  };
  for (int column = -2; column < 6; ++column) {
    for (int row = -8; row < 4; ++row) {
      // Nine points, at most a pixel from a grid corner in x and y, where a bound that is off by
      // one would show.
      for (int near = 0; near < 9; ++near) {
        const int x = column * 256 + near % 3 - 1;
        const int y = row * 240 + near / 3 - 1;
        ASSERT_EQ(game.GetBlockNo(x, y), search(x, y, 256)) << x << ", " << y;
        ASSERT_EQ(game.GetCeilingBlockNo(x, y), search(x, y, 255)) << x << ", " << y;
      }
    }
  }
  EXPECT_EQ(game.OtoB(3), 3);
  EXPECT_EQ(game.OtoB(7), kNoBlock);
  EXPECT_EQ(game.GetOrderNo(5000, 0), kNoOrder);
  // An x of 5000 is beyond the four columns, and the query ends on the last of them.
  EXPECT_EQ(game.queryCol, 3);

  game.setViewLeft(5000);
  game.Map_MS_LiftChange(0);  // has no block to rewrite
}

// Has most to say under the sanitizers.
TEST_F(StageLoadTest, ADamagedFileThatLoadsCanBePlayed) {
  boot();
  // The seed is fixed so that a failure can be repeated.
  std::mt19937 random(1);
  int played = 0;
  for (int attempt = 0; attempt < 20 * kStageCount; ++attempt) {
    TestStage stage = TestStage().corridor(3).screen(1, 1, 2, {}).screen(0, 1, 1);
    for (int i = 0; i < 6; ++i) {
      const int chara = EnemyCharaTbl[random() % EnemyCharaTbl.size()];
      stage.enemy(chara, 8 + random() % 700, 16 + random() % 200, random() % 256);
      stage.generator(chara, 0, 0, 512);
    }
    const int stageNo = attempt % kStageCount;
    std::vector<uint8_t> file = stage.bytes(stageNo);
    // Values stay below 12, since large ones would more often be refused by the parser.
    for (int i = 0; i < 30; ++i) file[random() % file.size()] = random() % 12;
    if (!parseStage(file)) continue;

    writeEntry(ggz::kStages + stageNo, file);
    applet().SystemFree();
    applet().stageNo = stageNo;
    applet().ctrlFunc = scene<&APPLET::StartReadyInit>;
    stepUntilScene(scene<&APPLET::GameMainCtrl>);
    // Ends early when the game leaves the main scene, for instance after a death.
    for (int i = 0; i < 40 && sceneNow() == "GameMainCtrl"; ++i) {
      step(random() % Key::kWeapon | (i % 2 ? Key::kRight : Key::kNone), 5);
    }
    ++played;
  }
  // Guards against a test that passes because nearly all the files were refused.
  EXPECT_GT(played, 100);
}

}  // namespace
