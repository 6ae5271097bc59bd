// Any bytes as a picture: loaded, recoloured, and drawn from cuts that may lie outside it.
#include <vector>

#include "applet/core/applet.h"
#include "fuzz/target.h"

namespace {

// Without true checksums, hardly any change would get past the decoder's first look.
std::vector<uint8_t> withTrueChecksums(Bytes input) {
  constexpr size_t kSignature = 8;
  constexpr size_t kWord = 4;
  std::vector<uint8_t> png(input.begin(), input.end());
  for (size_t at = kSignature; at + 3 * kWord <= png.size();) {
    size_t length = 0;
    for (size_t i = 0; i < kWord; ++i) length = length << 8 | png[at++];
    if (length > png.size() - at - 2 * kWord) break;
    const uint32_t sum = checksum(Bytes(png).subspan(at, kWord + length));
    at += kWord + length;
    for (const int shift : {24, 16, 8, 0}) png[at++] = static_cast<uint8_t>(sum >> shift);
  }
  return png;
}

void drawCuts(APPLET* applet) {
  constexpr _C_CONV kCut{4, 4, 48, 48, 8, 8, slot::kHero, ggz::kMakerLogo};
  applet->dibManager.AllRelease();
  applet->dibManager.Draw(0, 0, kCut, kDrawPlain);
  applet->dibManager.DrawPal(220, 220, kCut, kDrawMirrored | kDrawUpsideDown,
                             applet->fontPalRed.data());
}

}  // namespace

void fuzz(Bytes input) {
  desktop::HeadlessGame& game = freshGame(true);
  game.applet().ctrlFunc = drawCuts;
  const std::vector<uint8_t> mended = withTrueChecksums(input);
  for (const Bytes png : {input, Bytes(mended)}) {
    putFile("gz/" + std::string(GGZ_ENTRY_NAME[ggz::kMakerLogo]), png);
    game.step();
  }
}
