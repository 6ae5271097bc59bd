// The title's OPTION. The settings are saved when the menu is left.
#include "applet/screens/menu_kit.h"
#include "applet/screens/settings_rows.h"

namespace {

constexpr int kWindowRows = 7;
constexpr int kWindowY = 48;
constexpr int kHeadingY = 67;
constexpr int kRowsY = 92;
constexpr int kColonX = 131;
constexpr int kCursorX = 49;
constexpr int kCursorY = 94;

}  // namespace

void APPLET::OptionInit() {
  SystemFree();
  // backTask still holds the previous screen's way back, so this test must come before offerBackTo
  // replaces it. Coming back from KEY CONFIG leaves the music alone.
  if (backTask != scene<&APPLET::KeyConfigEnd>) media.AllBgmStop();
  ClearScreen();
  // KEY CONFIG is the last row, so its index plus one is the row count.
  SetCursor(keyConfigRow(*this) + 1, 0);
  resetTicker(*this);
  menuInputLock = MenuLock::kOpen;
  menuRedraw = true;
  offerBackTo(*this, scene<&APPLET::OptionEnd>);
  runAlone(*this, scene<&APPLET::OptionCtrl>, scene<&APPLET::OptionDraw>);
  showTitlePicture(*this, false);
}

void APPLET::OptionCtrl() {
  // Checked before the cursor moves, so the press counts for the row that was marked when it came.
  if (menuCursor == keyConfigRow(*this) && triggered(*this, KEY_SELECT)) {
    chooseKeyConfig(Sound::kMenuOpen);
    return;
  }
  stepMenuCursor(*this);
  editSetting(*this);
}

void APPLET::OptionDraw() {
  drawBackdrop(*this);
  WindowDraw(kWindowRows, kWindowY, true, pal::kNone);
  drawHeading(*this, "OPTION", kHeadingY);
  drawSettingRows(*this, kColonX, kRowsY);
  drawCursor(*this, kCursorX, kCursorY + kMenuRowHeight * menuCursor);
  menuRedraw = false;
}

void APPLET::OptionEnd() {
  SaveDataBase();
  ctrlFunc = scene<&APPLET::MenuInit>;
}

// Does not change the screen itself: that is left to OptionEnd, which OptionInit stored in
// backTask.
void APPLET::optionBack() {
  titleHeroRequest = true;
  media.silence();
  SaveDataBase();
  playSound(Sound::kCursor);
  menuRedraw = true;
}
