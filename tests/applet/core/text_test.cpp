/*
 * Checks text by what comes out of drawing: pixels for the bitmap font, and the number of objects
 * in the renderer together with the return value for typed text.
 */
#include "fixture/game_test.h"
#include "handset/render_manager.h"
#include "support/test_png.h"

namespace {

using TextTest = GameTest;

TEST_F(TextTest, TheBitmapFontAdvancesAndAligns) {
  // Every glyph is a solid box.
  const std::vector<std::string> rows(40, std::string(70, '1'));
  writeEntry(ggz::kFont, test_png::picture(rows, test_png::rgb({0, 0xffffff})));
  drawing = true;
  boot();
  applet().FuncInit();
  applet().drawFunc = [](APPLET* game) {
    game->DrawImageFont("1 bK", 100, 16, FontAlign::kLeft);
    game->DrawImageFont("1 bK", 112, 36, FontAlign::kCentre);
    game->DrawImageFont("1 bK", 125, 56, FontAlign::kRight);
  };
  step();
  for (int top : {10, 30, 50}) {
    std::string row;
    for (int x = 100; x < 126; ++x) row += pixel(x, top) ? '#' : '.';
    // The anchors 100, 112 and 125 are the left edge, middle and right edge of the same 25 pixels,
    // so all three alignments must give the same row.
    EXPECT_EQ(row, ".#####............#######.") << top;
    EXPECT_EQ(pixel(101, top - 1), 0u);
  }
}

TEST_F(TextTest, TypedTextEndsOneCountAfterItsLastLetter) {
  drawing = true;
  boot();
  auto& renderer = *tamo_lib::Lib_Render_Manager::getInstance();
  const struct {
    int count;
    size_t lines;
    int finished;
  } kCases[] = {{2, 1, 0}, {3, 2, 0}, {4, 2, 0}, {5, 2, 1}};
  // The second line appears at count 3. All four letters fit into count 4, yet the end is reported
  // only at 5.
  for (const auto& [count, lines, finished] : kCases) {
    renderer.clear();
    EXPECT_EQ(applet().DrawTextSPString("AB$nCD", 8, 100, kColorWhite, count), finished) << count;
    EXPECT_EQ(renderer.objects.size(), lines) << count;
  }
}

}  // namespace
