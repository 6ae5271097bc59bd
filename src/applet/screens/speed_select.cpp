// The speed of play. It reaches the save file when a game starts.
#include "applet/screens/menu_kit.h"

static_assert(kSpeedMenu.size() == Save::kPlayFps.size() &&
              kSpeedLabels.size() == kSpeedMenu.size());

void APPLET::FpsSpeedSelectInit() {
  offerBackTo(*this, scene<&APPLET::GameModeSelectInit>);
  SetCursor(kSpeedMenu.size(), NV_DATA[Save::kGameSpeed]);
  menuInputLock = MenuLock::kOpen;
  menuRedraw = true;
  ctrlFunc = scene<&APPLET::FpsSpeedSelectCtrl>;
  drawFunc = scene<&APPLET::FpsSpeedSelectDraw>;
}

// A choice is taken in the frame after OK.
void APPLET::FpsSpeedSelectCtrl() {
  if (menuInputLock != MenuLock::kOpen) {
    menuInputLock = MenuLock::kOpen;
    NV_DATA[Save::kGameSpeed] = menuCursor;
    keyTrigger = 0;
    ctrlFunc = scene<&APPLET::ContinueSelectInit>;
    return;
  }
  stepMenuCursor(*this);
  if (triggered(*this, KEY_SELECT)) {
    menuInputLock = MenuLock::kChosen;
    playSound(Sound::kCursor);
  }
}

void APPLET::FpsSpeedSelectDraw() { drawTitleList(*this, kSpeedMenu); }

void APPLET::fpsSpeedSelectBack() { playSound(Sound::kCursor); }
