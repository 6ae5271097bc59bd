// KEY CONFIG: one of six places for the jump and shot buttons. The pad itself shows the choice.
#include "applet/screens/menu_kit.h"

namespace {

constexpr int kColumns = 3;

// Left and right wrap within a row: from column 0, left gives (0 + 3 - 1) % 3 = 2, the added 3
// keeping the sum from going negative. There are two rows, so up and down both simply swap them.
void moveCursor(APPLET& applet, KeyMask keys) {
  applet.playSound(Sound::kCursor);
  if (keys & KEY_LEFT) {
    applet.menuCursor = (applet.menuCursor + kColumns - 1) % kColumns;
  } else if (keys & KEY_RIGHT) {
    applet.menuCursor = (applet.menuCursor + 1) % kColumns;
  } else {
    applet.padSelectRow = 1 - applet.padSelectRow;
  }
}

void leaveWith(APPLET& applet, int layout, int sound) {
  applet.playSound(sound);
  // Layouts count from 1 in the pad but from 0 in the save data.
  applet.NV_DATA[Save::kPadLayout] = layout - 1;
  applet.SaveDataBase();
  applet.pad->updateGamePad(layout);
  applet.pad->releasePadSelect();
  applet.pad->back_disp(false, 0);
  applet.ctrlFunc = applet.backTask;
}

}  // namespace

void APPLET::SetCtrlActKC() {
  for (int action = 0; action < Action::kCount; ++action) {
    actKeyConfig[action] = NV_DATA[Save::kKeyMasks + action];
  }
}

void APPLET::chooseKeyConfig(int sound) {
  playSound(sound);
  menuInputLock = MenuLock::kChosen;
  // Takes the press out of keyTrigger, so that KEY CONFIG cannot read it again as its own
  // confirmation.
  keyTrigger &= ~KEY_SELECT;
  menuRedraw = true;
  ctrlFunc = scene<&APPLET::KeyConfigInit>;
}

void APPLET::KeyConfigInit() {
  offerBackTo(*this, scene<&APPLET::KeyConfigEnd>);
  disableSoftKeys();  // the back key has a layout to restore first
  pad->setPadSelect();
  // sceneTimer serves here as the store for the layout on entry, which KeyConfigCtrl puts back on
  // a cancel. Layout 5, for example, starts the cursor in column (5 - 1) % 3 = 1 of row (5 - 1) /
  // 3 = 1.
  sceneTimer = pad->layout;
  SetCursor(kColumns, (pad->layout - 1) % kColumns);
  padSelectRow = (pad->layout - 1) / kColumns;
  ctrlFunc = scene<&APPLET::KeyConfigCtrl>;
  drawFunc = scene<&APPLET::KeyConfigDraw>;
}

void APPLET::KeyConfigCtrl() {
  const int layoutOnEntry = sceneTimer;
  // Runs before the keys are read, so a move of the cursor reaches the pad in the next frame.
  pad->updatePadSelect(kColumns * padSelectRow + menuCursor);
  if (const KeyMask keys = repeatingKeys(*this); keys & kDirectionKeys) {
    moveCursor(*this, keys);
  } else if (triggered(*this, KEY_SELECT)) {
    leaveWith(*this, pad->layout, Sound::kConfirm);
  } else if (triggered(*this, KEY_SOFT_LEFT)) {
    leaveWith(*this, layoutOnEntry, Sound::kCursor);
  }
}

void APPLET::KeyConfigDraw() { drawBackdrop(*this); }

void APPLET::KeyConfigEnd() {
  SetCtrlActKC();
  SaveDataBase();
  // Both menus lead here, and pauseOpen tells which one to reopen.
  ctrlFunc = pauseOpen ? scene<&APPLET::GameOptionInit> : scene<&APPLET::OptionInit>;
}
