// Any bytes as a palette file, through both of its readers and on to the screen.
#include "applet/core/applet.h"
#include "fuzz/target.h"

namespace {

void drawText(APPLET* applet) {
  applet->LoadCursorFontPalette();
  applet->DrawImageFont("HELD", 0, 0, FontAlign::kLeft, applet->fontPalRed.data());
  applet->SetPalette2(slot::kFont, pal::kFontRed);
  applet->DrawImageFont("LOCKED", 0, 0, FontAlign::kLeft);
}

}  // namespace

void fuzz(Bytes input) {
  putFile("gz/" + std::string(GGZ_ENTRY_NAME[ggz::kFirstPalette + pal::kFontRed]), input);
  desktop::HeadlessGame& game = freshGame(true);
  game.applet().ctrlFunc = drawText;
  game.step();
}
