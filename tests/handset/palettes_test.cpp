/*
 * Checks how palettes from files, palettes passed with a drawing and a picture's own colours take
 * turns on one picture slot. A test loads or releases palettes, draws the cut and reads the
 * colours back as letters: small ones are the picture's own, capitals come from the palette file
 * and digits from the caller. The last tests work on the PNG bytes themselves, including damaged
 * ones.
 */
#include <sys/resource.h>

#include "handset/screen_test.h"

using namespace test_png;

namespace {

constexpr Palette kDigits = {0, '1', '2', '3'};

class Palettes : public ScreenTest {
 protected:
  /// The cut's top row after a plain drawing.
  std::string plain() {
    dib.Draw(0, 0, kCut, kDrawPlain);
    return shown(0, 0, 3, 1)[0];
  }
  std::string drawnIn(const PALETTE_WORD* palette) {
    dib.DrawPal(0, 0, kCut, kDrawPlain, palette);
    return shown(0, 0, 3, 1)[0];
  }
  // Comparing this pointer before and after a drawing tells whether the picture was decoded again.
  // Holding the old one keeps its address from being reused.
  std::shared_ptr<engine::Texture> texture() { return dib.slotAt(kSlot).picture->texture; }
};

TEST_F(Palettes, ALockPaletteRecoloursItsOwnSlotFromTheNextDrawingUntilItIsReleased) {
  dib.Draw(0, 0, kCut, kDrawPlain);
  dib.LoadPalette(kSlot, kCapitals);
  dib.Draw(3, 0, kCut, kDrawPlain);
  // A mirrored drawing extends to the left of its x, so this one fills columns 6 to 8 and the next
  // starts at 9.
  dib.Draw(9, 0, kCut, kDrawMirrored);
  dib.ReleasePalette(kSlot);
  dib.Draw(9, 0, kCut, kDrawPlain);
  EXPECT_EQ(shown(0, 0, 12, 2), (Rows{"abcABCcbaabc", "de.DE..edde."}));
}

TEST_F(Palettes, APictureIsDecodedOnlyWhenItsPaletteChanges) {
  dib.LoadPalette(kSlot, kCapitals);
  EXPECT_EQ(plain(), "ABC");
  const auto first = texture();
  // The file changes under the same entry number. LoadPalette keeps the colours it already has for
  // that entry, while LoadPalette2 reads them afresh.
  put(kCapitals, rgb({0, 'X', 'Y', 'Z'}));
  dib.LoadPalette(kSlot, kCapitals);
  EXPECT_EQ(plain(), "ABC");
  EXPECT_EQ(texture(), first);
  dib.LoadPalette2(kSlot, kCapitals);
  EXPECT_EQ(plain(), "XYZ");

  EXPECT_EQ(drawnIn(kDigits.data()), "123");
  const auto second = texture();
  drawnIn(kDigits.data());
  EXPECT_EQ(texture(), second);
  EXPECT_EQ(drawnIn(nullptr), "abc");
}

TEST_F(Palettes, ALockPaletteThatHasBeenShownComesBackOnlyWhenLoadedAgain) {
  dib.LoadPalette(kSlot, kCapitals);
  plain();
  drawnIn(kDigits.data());
  // The palette passed with the last drawing stays in the picture, because the loaded one has
  // already been applied and is not applied a second time.
  EXPECT_EQ(plain(), "123");
  dib.Suspend();
  EXPECT_EQ(plain(), "abc");
  dib.LoadPalette2(kSlot, kCapitals);
  // This palette has not been drawn with yet, so it outlives the release of the pictures and
  // colours the next one.
  dib.AllRelease();
  EXPECT_EQ(plain(), "ABC");
}

TEST_F(Palettes, APinnedPaletteSurvivesAnOrdinaryRelease) {
  dib.LoadLockPalette(kSlot, kCapitals);
  dib.PaletteAllRelease();
  EXPECT_EQ(plain(), "ABC");
  dib.PaletteAllLockRelease();
  EXPECT_EQ(plain(), "abc");
}

TEST_F(Palettes, AMissingOrShortPaletteFileLeavesThePicturesOwnColours) {
  // Sixteen colours of three bytes need 48, so 47 is one short. The entry after it has no file at
  // all.
  put(kCapitals + 1, Bytes(47, 'X'));
  for (const int entry : {kCapitals + 1, kCapitals + 2}) {
    // Puts a working palette in force before each bad one, to show that a failed load also removes
    // its predecessor.
    dib.LoadPalette(kSlot, kCapitals);
    EXPECT_EQ(plain(), "ABC");
    dib.LoadPalette(kSlot, entry);
    EXPECT_EQ(plain(), "abc");
  }
}

TEST_F(Palettes, TheRewriteChangesAtMostSixteenColoursAndTheirCrc) {
  Palette colors{};
  colors.fill(0x123456);
  for (const size_t count : {2, 16, 256}) {
    std::vector<uint32_t> expected(count, 0xabcdef);
    _IDIB dibPicture;
    dibPicture.pngData = picture({"10"}, rgb(expected, count));
    dibPicture.palette = colors.data();
    IDIB_WRapper::_IDIB_FlushPalette(&dibPicture);

    // With 256 colours only the first 16 are replaced; with 2 the palette's other 14 are ignored.
    // Comparing whole files covers the checksum too.
    std::fill_n(expected.begin(), std::min(count, colors.size()), 0x123456);
    EXPECT_EQ(dibPicture.pngData, picture({"10"}, rgb(expected, count))) << count << " colours";
    EXPECT_EQ(dibPicture.width, 2);
  }
}

TEST_F(Palettes, APictureWithoutAPaletteKeepsItsColours) {
  put(ggz::kFrog, join({header(4, 3, false), pixels({"0000", "0777", "0777"})}));
  dib.LoadPalette(kSlot, kCapitals);
  plain();
  EXPECT_EQ(colorAt(0, 0), 0x070707U);
}

TEST_F(Palettes, DamagedChunksNeverLeadOutsideTheFile) {
  const Bytes start = header(4, 3);
  const Bytes palette = chunk("PLTE", rgb({}));
  const std::vector<Bytes> damaged = {
      text("\x89PNG"),
      start,
      join({start, word(48), text("PL")}),
      join({start, Bytes(palette.begin(), palette.end() - 1)}),
      join({start, word(0xffffffff), text("PLTE"), Bytes(60)}),
      join({start, word(0xfffffff4), text("tEXt"), word(0), palette}),  // a step of 0 in 32 bits
      join({start, word(0x7fffffff), text("tEXt"), word(0), palette}),
      join({start, chunk("PLTE", {})}),
      join({start, chunk("PLTE", {1, 2})}),
  };
  for (const Bytes& bytes : damaged) {
    put(ggz::kFrog, bytes);
    // Drops the decoded picture so that the next drawing reads the damaged file. Its bytes must
    // then be found unaltered, although a palette was to be written into them.
    dib.AllRelease();
    EXPECT_EQ(drawnIn(kDigits.data()), "...");
    EXPECT_EQ(dib.slotAt(kSlot).picture->pngData, bytes);
  }
  rusage usage{};
  // The peak covers the whole process so far. One GiB is far above normal use but below what the
  // lengths 0x7fffffff and 0xffffffff would claim.
  getrusage(RUSAGE_SELF, &usage);
  EXPECT_LT(usage.ru_maxrss, 1024 * 1024) << "KiB: a chunk's length was believed";
}

}  // namespace
