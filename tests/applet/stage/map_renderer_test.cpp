// The rings must show, in every frame, what drawing the visible chips directly would.
#include <string>

#include "applet/stage/test_stages.h"
#include "fixture/game_test.h"
#include "support/test_png.h"

namespace {

using namespace test_stages;

// Screen rows from here down are not compared.
constexpr int kGaugeTop = 212;

// No two chips look alike, and none is symmetrical.
int sheetColour(int chip, int x, int y) {
  // Gives 1 to 15, so index 0 does not occur. As 16 * chip repeats modulo 15, the factor of y
  // grows by one after 15 chips: chips 0 and 15 both give 1 at (0, 0), but 2 and 3 at (0, 1). The
  // square of x makes the steps along a row uneven.
  return 1 + (chip * 16 + x + (chip / 15 + 1) * y + x * x / 5) % 15;
}

// Palette -1 is the sheet's own.
uint32_t colourOf(int palette, int index) { return (palette + 2) << 16 | index * 16; }

std::vector<uint8_t> paletteBytes(int palette) {
  std::vector<uint32_t> colours;
  colours.reserve(kPaletteColors);
  for (int i = 0; i < kPaletteColors; ++i) colours.push_back(colourOf(palette, i));
  return test_png::rgb(colours);
}

class MapRendererTest : public GameTest {
 protected:
  // Writes a chip sheet and palettes before the stage starts, with colours that differ between
  // palettes, so that a wrong palette shows up as well as a wrong chip. The first frame is
  // compared before this returns.
  void play(const TestStage& stage, const Start& where, int firstLayerPalette) {
    std::vector<std::string> rows(16 * kChipSize);
    for (int y = 0; y < std::ssize(rows); ++y) {
      for (int x = 0; x < 8 * kChipSize; ++x) {
        // The sheet has eight chips to a row: pixel (20, 35) belongs to chip 35 / 16 * 8 + 20 / 16
        // = 17, at (4, 3) within it.
        rows[y] += static_cast<char>('0' + sheetColour(y / 16 * 8 + x / 16, x % 16, y % 16));
      }
    }
    writeEntry(ggz::kChips + where.stage, test_png::picture(rows, paletteBytes(-1)));
    for (int palette = pal::kChipB1; palette <= pal::kChipG6Fourth; ++palette) {
      writeEntry(ggz::kFirstPalette + palette, paletteBytes(palette));
    }
    // Matters only while palAniFrame is not 0, as frame 0 uses the sheet's own palette.
    firstLayerPalette_ = firstLayerPalette;
    drawing = true;
    start(stage, where);
    expectDirectDrawing();
  }

  template <class Condition>
  void walkUntil(Keys keys, Condition done) {
    stepUntil(
        [&] {
          // ASSERT_NE and FAIL leave only expectDirectDrawing, not the walk. HasFailure ends the
          // walk at the first bad frame, which keeps the report to one pixel.
          expectDirectDrawing();
          return HasFailure() || done();
        },
        keys, 400);
  }
  void walk(Keys keys, int frames) {
    // The lambda counts down the parameter itself, which lives until walkUntil returns. With
    // frames = 2 it answers no twice and yes the third time.
    walkUntil(keys, [&] { return frames-- <= 0; });
  }

 private:
  // Works out the picture from the grid and the blocks' chips, without the rings. Chips are read
  // as they stand now, so one that a door has just rewritten must already be on the screen.
  void expectDirectDrawing() const {
    const APPLET& game = applet();
    const int palette = game.palAniFrame == 0 ? -1 : firstLayerPalette_ + game.palAniFrame - 1;
    for (int y = 0; y < kGaugeTop && !HasFailure(); ++y) {
      for (int x = 0; x < kScreenSize; ++x) {
        // The picture starts 8 pixels right of viewLeft. For worldX 300 and worldY 50 the grid
        // column is 1, the cell is 3 * 16 + 18 % 16 = 50, and the pixel within the chip is (12,
        // 2).
        const int worldX = game.viewLeft() + 8 + x;
        const int worldY = game.viewTop() + game.startRowY + y;
        const int block = game.blockGrid.at(worldX / kBlockWidth, worldY / kBlockHeight);
        // Checked first because block is an index into chipNo below.
        ASSERT_NE(block, kNoBlock);
        const int chip = game.chipNo[block][worldY % kBlockHeight / 16 * 16 + worldX / 16 % 16];
        if (pixel(x, y) == colourOf(palette, sheetColour(chip, worldX % 16, worldY % 16))) continue;
        FAIL() << "pixel " << x << ", " << y << " of frame " << game.frameCount << ", view at "
               << game.viewLeft() << ", " << game.viewTop();
      }
    }
  }

  int firstLayerPalette_ = 0;
};

TEST_F(MapRendererTest, WalksBothWaysAtEverySpeed) {
  const TestStage stage = TestStage()
                              .corridor(2)
                              .screen(2, 0, 2, TestStage::Picture(3, ">>>>>>>><<<<<<<<"))
                              .corridor(2, 3, 0, 3);
  play(stage, {}, pal::kChipB1);
  walkUntil(Key::kRight, [] { return applet().viewLeft() == 4 * kBlockWidth; });
  // A round goes left for twice as many frames as right, so the turns come at growing distances
  // while the walk drifts left.
  for (int frames = 1; frames < 12; ++frames) {
    walk(Key::kLeft, 2 * frames);
    walk(Key::kRight, frames);
    walk(Key::kNone, 1);
  }
  walkUntil(Key::kLeft, [] { return applet().viewLeft() == 0; });
}

TEST_F(MapRendererTest, RestartsInTheMiddleOfARow) {
  play(TestStage().corridor(5), {.stage = Stage::kSky, .x = 2 * 256 + 127}, pal::kChipA1);
  // Column 2 of five has neighbours on both sides, and 40 frames at 7 pixels are more than a
  // screen.
  walk(Key::kLeft, 40);
  walk(Key::kRight, 80);
}

TEST_F(MapRendererTest, FlipsDownIntoARowThatRunsBothWays) {
  // Order 1 is given twice, to the screen with the hole and to the first of the lower row. The
  // fall ends in the lower row's middle screen, order 2, which has the next order on one side and
  // the previous one on the other.
  play(TestStage().corridor(1).screen(1, 0, 1, kHole).screen(2, 0, 9).corridor(3, 0, 1, 1),
       {.stage = Stage::kPrism}, pal::kChipF1);
  walkUntil(Key::kRight, [] { return hero().pixelX() > 256 + 170; });
  walkUntil(Key::kNone, [] { return applet().viewTop() == 240 && hero().onGround(); });
  walkUntil(Key::kLeft, [] { return applet().viewLeft() == 0; });
  walkUntil(Key::kRight, [] { return applet().viewLeft() == 512; });
}

TEST_F(MapRendererTest, FlipsUpAndDownALadderInATower) {
  const TestStage stage =
      TestStage().corridor(2).screen(2, 0, 2, ladder(false)).screen(2, -1, 3, ladder(true));
  play(stage, {.stage = Stage::kBlast, .x = 512 + 168}, 0);
  walkUntil(Key::kUp, [] { return hero().pixelY() < -40; });
  walkUntil(Key::kDown, [] { return applet().viewTop() == 0 && hero().onGround(); });
  walkUntil(Key::kLeft, [] { return applet().viewLeft() == 0; });
}

TEST_F(MapRendererTest, SlidesThroughAGate) {
  // Columns 9 to 12. The gate lies between 10 and 11, and the walk goes on to the last column.
  play(TestStage().corridor(4, 9, 0, 13), {.x = 10 * 256 + 127}, pal::kChipB1);
  walkUntil(Key::kRight, [] { return applet().viewLeft() == 12 * 256; });
}

struct DoorStage {
  int stage;
  int firstLayerPalette;
};
class DoorRendererTest : public MapRendererTest, public testing::WithParamInterface<DoorStage> {};

TEST_P(DoorRendererTest, PassesBothDoors) {
  play(bossDoors(GetParam().stage), {.stage = GetParam().stage}, GetParam().firstLayerPalette);
  // The boss's intro starts at the second door, so both slides are compared frame by frame.
  walkUntil(Key::kRight, [] { return applet().bossIntroOn; });
}

INSTANTIATE_TEST_SUITE_P(Stages, DoorRendererTest,
                         testing::Values(DoorStage{Stage::kMarine, pal::kChipB1},
                                         DoorStage{Stage::kLava, pal::kChipH1},
                                         DoorStage{Stage::kFern, 0},
                                         DoorStage{Stage::kSteel, pal::kChipM1}));

}  // namespace
