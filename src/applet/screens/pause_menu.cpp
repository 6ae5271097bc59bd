// The pause menu: the settings, and the two ways out of a stage.
#include "applet/screens/menu_kit.h"
#include "applet/screens/settings_rows.h"
#include "applib/device_system.h"

namespace {

constexpr int kWindowRows = 10;
constexpr int kWindowY = 24;
constexpr int kHeadingY = 54;
constexpr int kRowsY = 78;
constexpr int kLabelX = 64;
constexpr int kColonX = 130;
constexpr int kCursorX = 49;
constexpr int kCursorBelowRow = 2;

// The two exits keep their places when rows above them are missing.
constexpr int kStageSelectY = 163;
constexpr int kTitleY = 180;

bool inBossRush(const APPLET& applet) { return applet.gameMode == Mode::kBossRush; }
// TITLE is the last row in every mode, while STAGE SELECT, when offered, comes just before it.
bool onTitleRow(const APPLET& applet) { return applet.menuCursor == applet.menuItemCount - 1; }

// Rows up to KEY CONFIG are 17 apart, and the exits have fixed places. If KEY CONFIG is row 3, it
// lies at 78 + 51 = 129, yet the cursor still jumps to 163 for STAGE SELECT and 180 for TITLE.
int cursorRowY(const APPLET& applet) {
  if (applet.menuCursor <= keyConfigRow(applet)) return kRowsY + kMenuRowHeight * applet.menuCursor;
  return onTitleRow(applet) ? kTitleY : kStageSelectY;
}

void leaveForStageSelect(APPLET& applet) {
  applet.SaveDataBase();
  applet.playSound(Sound::kConfirm);
  dropStockMusic(applet);
  leaveStage(applet);
}

// BOSS RUSH leaves by way of the game over screen, other modes save and go straight to the title.
// AllStop silences whatever plays, so a sound meant to be heard in BOSS RUSH has to be started
// after it.
void leaveForTitle(APPLET& applet) {
  if (inBossRush(applet)) {
    if (!applet.canVibrate) applet.playSound(Sound::kConfirm);  // cut off at once
    applet.media.AllStop();
    if (applet.canVibrate) applet.playSound(Sound::kMenuOpen);
    applet.ctrlFunc = scene<&APPLET::GameOverInit>;
  } else {
    applet.playSound(applet.canVibrate ? Sound::kCursor : Sound::kConfirm);
    applet.SaveDataBase();
    dropStockMusic(applet);
    applet.titleHeroRequest = true;
    applet.ctrlFunc = scene<&APPLET::MenuInit>;
  }
  applet.emptyActorPool();
  applet.warpBossBeaten.fill(false);
  applet.menuRedraw = true;
}

}  // namespace

void APPLET::GameOptionInit() {
  tamo_lib::Lib_DeviceSystem::setFps(kMenuFps);
  const int exits = inBossRush(*this) ? 1 : 2;
  // BOSS RUSH has no STAGE SELECT. With KEY CONFIG at row 4 the menu has 4 + 1 + 2 = 7 rows, or 6
  // in BOSS RUSH.
  SetCursor(keyConfigRow(*this) + 1 + exits, 0);
  pauseOpen = true;
  blackFrame = false;  // a BOSS RUSH warp may have been under way
  resetTicker(*this);
  menuInputLock = MenuLock::kOpen;
  pad->set(PAD_MODE_MENU);
  offerBackTo(*this, scene<&APPLET::GameOptionEnd>);
  runAlone(*this, scene<&APPLET::GameOptionCtrl>, scene<&APPLET::GameOptionDraw>);
}

void APPLET::GameOptionCtrl() {
  // Handles only KEY CONFIG and the exits below it. The setting rows above are changed by
  // editSetting in GameOptionDraw.
  if (!triggered(*this, KEY_SELECT) || menuCursor < keyConfigRow(*this)) return;
  if (menuCursor == keyConfigRow(*this)) {
    chooseKeyConfig(Sound::kConfirm);
    return;
  }
  if (onTitleRow(*this)) {
    leaveForTitle(*this);
  } else {
    leaveForStageSelect(*this);
  }
  slstFunc = scene<&APPLET::SLST_None>;  // there is no play left for the back key to resume
}

void APPLET::GameOptionDraw() {
  drawBackdrop(*this);
  // Here the cursor and the settings are stepped while drawing, ahead of the rows and the cursor
  // image, so that this frame already shows the result.
  stepMenuCursor(*this);
  WindowDraw(kWindowRows, kWindowY, true, pal::kNone);
  drawHeading(*this, "MENU", kHeadingY);
  editSetting(*this);
  drawSettingRows(*this, kColonX, kRowsY);
  drawCursor(*this, kCursorX, cursorRowY(*this) + kCursorBelowRow);
  if (!inBossRush(*this)) drawLabel(*this, "STAGE SELECT", kLabelX, kStageSelectY);
  drawLabel(*this, "TITLE", kLabelX, kTitleY);
  menuRedraw = false;
}

void APPLET::GameOptionEnd() {
  SaveDataBase();
  // Called directly rather than through ctrlFunc, so play has its callbacks, pad mode and speed
  // back within this frame.
  GameMainInit();
}

void APPLET::gameOptionBack() {
  SaveDataBase();
  playSound(Sound::kTeleport);
  menuRedraw = true;
}
