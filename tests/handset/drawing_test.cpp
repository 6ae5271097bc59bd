/*
 * Draws through the display and the picture manager and compares the pixels that appear on a
 * screen of 240 by 240. Calls for the screen queue objects in `render`; shown() uses up the frame
 * and returns an area as rows of letters, one for each pixel, so a second look needs new calls.
 * Back buffers keep their pixels between frames until they are cleared.
 */
#include "handset/screen_test.h"

namespace {

using Drawing = ScreenTest;
using Wrapper = IDISPLAY_WRapper;

TEST_F(Drawing, ACutIsMirroredAboutItsHotspot) {
  _C_CONV cut = kCut;
  cut.hx = 1;
  // The axis is the edge at x 100, between two pixels: `a` is drawn at 99 and lands at 100 when
  // mirrored, and `c` goes from 101 to 98. Upside down, rows 50 and 51 become 49 and 48.
  const std::pair<int, Rows> cases[] = {
      {kDrawPlain, {"....", "....", ".abc", ".de."}},
      {kDrawMirrored, {"....", "....", "cba.", ".ed."}},
      {kDrawUpsideDown, {".de.", ".abc", "....", "...."}},
      {kDrawMirrored | kDrawUpsideDown, {".ed.", "cba.", "....", "...."}},
  };
  for (const auto& [flags, rows] : cases) {
    EXPECT_EQ(dib.Draw(100, 50, cut, flags), 1);
    EXPECT_EQ(shown(98, 48, 4, 4), rows) << "flags " << flags;
  }
}

TEST_F(Drawing, AHandsetPixelIsASharpSquareOfThree) {
  dib.Draw(0, 0, kCut, kDrawPlain);
  endFrame();
  EXPECT_EQ(host.windowPixel(kScreenLeft - 1, 0), 0U);
  // Offset 2,2 is still in handset pixel 0,0, and 3,3 is the first window pixel of 1,1, the `e`.
  EXPECT_EQ(host.windowPixel(kScreenLeft + 2, 2), uint32_t{'a'});
  EXPECT_EQ(host.windowPixel(kScreenLeft + 3, 3), uint32_t{'e'});
}

TEST_F(Drawing, BlitsAreCutOffAtTheEdgesAndDroppedBesideThem) {
  // Three pixels wide, the picture ends just short of column 0; at -2 its last column is on the
  // screen.
  dib.Draw(-3, 0, kCut, kDrawPlain);
  dib.Draw(240, 0, kCut, kDrawPlain);
  EXPECT_TRUE(render->objects.empty());
  dib.Draw(-2, 0, kCut, kDrawPlain);
  EXPECT_EQ(shown(-1, 0, 3, 1), Rows{".c."});
  dib.Draw(239, 239, kCut, kDrawPlain);
  EXPECT_EQ(shown(238, 239, 3, 1), Rows{".a."});
}

TEST_F(Drawing, FillsAndPicturesCoverEachOtherInTheOrderOfTheCalls) {
  fill({10, 20, 4, 2}, ink('x'));
  dib.Draw(10, 20, kCut, kDrawPlain);
  Wrapper::_IDISPLAY_DrawRect(nullptr, {9, 20, 2, 1}, ink('f'), ink('x'), Wrapper::kRectFrame);
  EXPECT_EQ(shown(9, 19, 6, 4), (Rows{"......", "ffbcx.", ".dexx.", "......"}));
  EXPECT_EQ(shown(9, 20, 6, 1), Rows{"......"});
}

TEST_F(Drawing, TheClearColourLastsAndShowsThroughATranslucentFill) {
  display.ClearScreen(0x00326400);
  endFrame();
  Wrapper::_IDISPLAY_DrawRectAlpha(nullptr, {0, 0, 1, 1}, 0, 0xff000000, 51);
  endFrame();
  EXPECT_EQ(colorAt(239, 239), 0x643200U);
  // An alpha of 51 is a fifth: 0x64 falls to 0x50 and 0x32 to 0x28, and a fifth of the fill's
  // blue, 0xff, adds 0x33. Colours hold blue above green and red, so 0x00326400 is shown as
  // 0x643200.
  EXPECT_EQ(colorAt(0, 0), 0x502833U);
}

TEST_F(Drawing, ClearingToBlackIsOpaqueEvenAsTheFirstColourOfAll) {
  display.ClearScreen(kColorBlack);
  EXPECT_EQ(render->clearColor, (engine::Color{0, 0, 0, 1}));
}

TEST_F(Drawing, PicturesComeBackFromABackBufferUprightAndUnmirrored) {
  dib.SetDestinationClear(3);
  dib.Draw(270, 32, kCut, kDrawPlain);  // A buffer is wider than the screen.
  // The hotspot at 276 puts the mirrored cut on columns 273 to 275, right beside the first, but
  // its pixels come back as `abc`.
  dib.Draw(276, 32, kCut, kDrawMirrored);
  dib.ReleaseDestination(3);
  dib.SetDestination(4);
  dib.DrawBackBuf(8, 100, 3, {270, 32, 6, 2});
  dib.ReleaseDestination(4);
  EXPECT_TRUE(render->objects.empty());

  dib.DrawBackBuf(50, 60, 3, {270, 32, 6, 2});
  dib.DrawBackBuf(50, 62, 4, {8, 100, 6, 2});
  EXPECT_EQ(shown(50, 60, 6, 4), (Rows{"abcabc", "de.de.", "abcabc", "de.de."}));
}

TEST_F(Drawing, FillsStayInABackBufferWhereTheyWerePutUntilItIsCleared) {
  const auto fillThenShow = [this](_AEERect rect, char color) {
    Wrapper::_IDISPLAY_DrawRectTest(nullptr, rect, 0, ink(color), Wrapper::kRectFill);
    // Released first, so that the buffer is drawn to the screen and not into itself.
    dib.ReleaseDestination(11);
    dib.DrawBackBuf2(0, 0, 11, {0, 0, 240, 240});
    return shown(5, 7, 3, 2);
  };
  dib.SetDestination(11);
  EXPECT_EQ(fillThenShow({5, 7, 2, 1}, 'x'), (Rows{"xx.", "..."}));
  dib.SetDestination(11);
  EXPECT_EQ(fillThenShow({7, 8, 1, 1}, 'y'), (Rows{"xx.", "..y"}));
  dib.SetDestinationClear(11);
  EXPECT_EQ(fillThenShow({5, 8, 1, 1}, 'z'), (Rows{"...", "z.."}));
}

TEST_F(Drawing, ASecondInitialiseKeepsTheScreenAndTheSlots) {
  dib.LoadPalette(kSlot, kCapitals);
  EXPECT_EQ(dib.Initialize(nullptr, &files, slot::kCount), 1);
  EXPECT_EQ(Lib_GameManager::game_layer->children().size(), 2U);
  dib.Draw(0, 0, kCut, kDrawPlain);
  EXPECT_EQ(shown(0, 0, 3, 1), Rows{"ABC"});
}

TEST_F(Drawing, ASlotThatDoesNotExistOrAMissingPictureDrawsNothing) {
  _C_CONV cut = kCut;
  for (const auto& [slot, flags] : {std::pair{-1, 0}, {-1, 1}, {163, 0}, {162, 1}}) {
    cut.slot = static_cast<int16_t>(slot);
    EXPECT_EQ(dib.Draw(0, 0, cut, flags), 0);
    dib.LoadPalette(slot + flags, kCapitals);
  }
  // Restores the slot too, so that the next draw fails for its picture alone.
  cut = kCut;
  cut.entry = ggz::kBat;
  EXPECT_EQ(dib.Draw(0, 0, cut, kDrawPlain), 0);
  EXPECT_TRUE(render->objects.empty());
  EXPECT_EQ(dib.Draw(0, 0, kCut, kDrawPlain), 1) << "the slot is tried again";
}

TEST(HReverse, MirrorsEachRowAndLeavesItsPadding) {
  using Bytes = std::vector<uint8_t>;
  const auto mirrored = [](Bytes pixels, int width, int bits) {
    DIB_MANAGER::HReverse(pixels, width, bits);
    return pixels;
  };
  EXPECT_EQ(mirrored({1, 2, 3, 9, 4, 5, 6, 9}, 3, 8), (Bytes{3, 2, 1, 9, 6, 5, 4, 9}));
  EXPECT_EQ(mirrored({0x12, 0x34, 9, 9}, 4, 4), (Bytes{0x43, 0x21, 9, 9}));
  // Five pixels of 4 bits end in the middle of the third byte; its unused low half stays 0 and the
  // 9 behind it is left alone.
  EXPECT_EQ(mirrored({0x12, 0x34, 0x50, 9}, 5, 4), (Bytes{0x54, 0x32, 0x10, 9}));
}

class Text : public ScreenTest {
 protected:
  // inked() looks for white, so text in another colour would not be found.
  Text() { display.SetColor(kColorWhite); }

  /// Ends the frame and finds the box around everything white, in handset pixels.
  engine::Area inked() {
    endFrame();
    engine::Area box;
    for (int y = 0; y < window->height(); ++y) {
      for (int x = 0; x < window->width(); ++x) {
        if (window->at(x, y) != engine::kOpaqueWhite) continue;
        const int column = (x - kScreenLeft) / 3;
        box = box.hull({column, y / 3, column + 1, y / 3 + 1});
      }
    }
    return box;
  }
};

TEST_F(Text, SitsOnItsAnchorAndAboveAFillMadeAfterIt) {
  const auto print = [this](int align) {
    display.PrintText("HHH", {80, 100, 240, 16}, align);
    // Covers the whole screen after the text, so inked() finds something only if text lies above
    // fills.
    fill({0, 0, 240, 240}, ink('x'));
    return inked();
  };
  const engine::Area left = print(DISPLAY::kAlignLeft);
  EXPECT_NEAR(left.left, 81, 1);
  EXPECT_NEAR(left.height(), 12, 1);  // the capitals of a font 16 high
  EXPECT_NEAR(left.first, 103, 2);

  const engine::Area centre = print(DISPLAY::kAlignCenter);
  // left + right is twice the centre, here 120: the middle of the screen, not of the box, which
  // starts at 80.
  EXPECT_NEAR(centre.left + centre.right, 240, 1);
  EXPECT_EQ(centre.first, left.first);
  EXPECT_NEAR(print(DISPLAY::kAlignRight).right, 79, 1);

  const engine::Area corner = print(DISPLAY::kAlignBottomRight);
  EXPECT_NEAR(corner.right, 79, 1);
  EXPECT_NEAR(corner.last, 97, 2);
  const engine::Area other = print(9);
  EXPECT_EQ(other.left, left.left);
  EXPECT_EQ(other.last, corner.last);
}

TEST_F(Text, ClippedTextStaysInItsBoxAndCountsFromTheBoxsLeftEdge) {
  display.PrintText("EH", {40, 50, 240, 12}, DISPLAY::kAlignLeft);
  const engine::Area plain = inked();
  ASSERT_FALSE(plain.empty());
  // The box is at 10 and the clip at 30, and 10 + 30 gives the 40 of the unclipped text.
  display.PrintClipText("EH", {10, 50, 240, 12}, DISPLAY::kAlignLeft, 30, 0, 180, 240);
  EXPECT_EQ(inked(), plain);

  const std::string line(80, '_');
  // Starts at -40 + 30 = -10 and is long enough to run past both edges of the clip, 30 and 30 +
  // 180 = 210.
  display.PrintClipText(line.c_str(), {-40, 50, 240, 24}, DISPLAY::kAlignLeft, 30, 0, 180, 240);
  const engine::Area clipped = inked();
  EXPECT_EQ(clipped.left, 30);
  EXPECT_EQ(clipped.right, 210);
}

class DrawingOff : public ScreenTest {
 protected:
  DrawingOff() : ScreenTest(false) {}
};

TEST_F(DrawingOff, NothingIsReadOrQueued) {
  dib.LoadPalette(kSlot, kCapitals);
  dib.Draw(0, 0, kCut, kDrawPlain);
  dib.DrawPal(0, 0, kCut, kDrawPlain, nullptr);
  dib.DrawBackBuf(0, 0, 1, {0, 0, 8, 8});
  dib.DrawBackBuf2(0, 0, 1, {0, 0, 8, 8});
  fill({0, 0, 8, 8}, kColorWhite);
  display.PrintText("H", {0, 0, 240, 12}, DISPLAY::kAlignLeft);
  display.PrintClipText("H", {0, 0, 240, 12}, DISPLAY::kAlignLeft, 0, 0, 240, 240);
  EXPECT_TRUE(render->objects.empty());
  EXPECT_EQ(files.lastEntrySize, 0);
  // The slot still notes which palette it was given, though nothing was read.
  EXPECT_EQ(dib.slotAt(kSlot).lockEntry, kCapitals);
}

}  // namespace
