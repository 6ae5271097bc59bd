// The dialog that the back key opens over the title.
#include "applet/screens/menu_kit.h"
#include "applib/device_system.h"

namespace {

enum Item { kYes, kNo, kItemCount };

constexpr int kWindowRows = 3;
constexpr int kWindowY = 96;
constexpr int kQuestionY = 114;
constexpr int kItemsY = 134;
constexpr int kCursorX = 78;
constexpr int kCursorY = 137;

}  // namespace

void APPLET::GameEndMenuInit() {
  disableSoftKeys();
  // SetCursor overwrites menuCursor, so the title's row is put aside first for GameEndMenuEnd.
  savedTitleCursor = menuCursor;
  SetCursor(kItemCount, kYes);
  pad->back_disp(true, KEY_SOFT_LEFT);
  pad->enableAchiveButton(false);
  // Only these two callbacks are replaced. The remaining slots stay as the title left them, unlike
  // with runAlone.
  ctrlFunc = scene<&APPLET::GameEndMenuCtrl>;
  drawFunc = scene<&APPLET::GameEndMenuDraw>;
}

void APPLET::GameEndMenuCtrl() {
  stepMenuCursor(*this);
  if (!triggered(*this, KEY_SELECT | KEY_SOFT_LEFT)) return;
  playSound(Sound::kMenuOpen);
  // The back key gets past the test above as well, so KEY_SELECT is asked for again: going back
  // with the cursor on YES closes the dialog and does not quit.
  if (triggered(*this, KEY_SELECT) && menuCursor == kYes) {
    tamo_lib::Lib_DeviceSystem::ApplicationEnd();
  } else {
    ctrlFunc = scene<&APPLET::GameEndMenuEnd>;
  }
}

void APPLET::GameEndMenuDraw() {
  WindowDraw(kWindowRows, kWindowY, false, pal::kNone);
  drawCentredLabel(*this, "END APPLICATION?", kQuestionY);
  drawCentredLabel(*this, "YES", kItemsY);
  drawCentredLabel(*this, "N O", kItemsY + kMenuRowHeight);
  drawCursor(*this, kCursorX, kCursorY + kMenuRowHeight * menuCursor);
}

void APPLET::GameEndMenuEnd() {
  pad->back_disp(false, 0);
  pad->enableAchiveButton(true);
  slstFunc = scene<&APPLET::SLST_Exit>;
  srstFunc = scene<&APPLET::SRST_None>;
  // Returns to MenuCtrl without going through MenuInit, so the row count, the cursor, the soft
  // keys and the music are put back here by hand.
  SetCursor(kTitleMenu.size(), savedTitleCursor);
  media.playAsStock(Music::kTitle, kPlayOnce);
  ctrlFunc = scene<&APPLET::MenuCtrl>;
  drawFunc = scene<&APPLET::MenuDraw>;
}
