// After a death: try again from the restart point, or give up the stage.
#include <string>

#include "applet/screens/menu_kit.h"
#include "applib/device_system.h"

namespace {

enum Item { kContinue, kStageSelect };

constexpr int kMenuWindowY = 56;
constexpr int kItemX = 70;
constexpr int kItemY = 80;
constexpr int kCursorX = 56;
constexpr int kCursorY = 74;
constexpr int kRowHeight = 18;

constexpr int kLivesWindowY = 160;
constexpr int kHeadX = 102;
constexpr int kHeadY = 175;
constexpr int kUnlimitedX = 122;
constexpr int kUnlimitedY = 181;
constexpr int kLivesX = 121;
constexpr int kLivesY = 186;

void drawLives(APPLET& applet) {
  // NORMAL shows the sign for unlimited lives, HARD a number of at least two digits, so 5 becomes
  // 05. A boss rush shows neither.
  if (applet.gameMode == Mode::kNormal) {
    applet.Draw(kUnlimitedX, kUnlimitedY, ConvData[cut::kUnlimitedLives]);
  } else if (applet.gameMode == Mode::kHard) {
    const std::string digits =
        (applet.livesLeft < 10 ? "0" : "") + std::to_string(applet.livesLeft);
    applet.DrawImageFont(digits, kLivesX, kLivesY, FontAlign::kLeft);
  }
}

// A boss rush can only go on.
void moveCursor(APPLET& applet) {
  if (applet.gameMode == Mode::kBossRush || !(repeatingKeys(applet) & (KEY_UP | KEY_DOWN))) return;
  applet.playSound(Sound::kCursor);
  // With two items, up and down do the same, and the cursor wraps at both ends.
  applet.menuCursor = applet.menuCursor == kContinue ? kStageSelect : kContinue;
  applet.menuRedraw = true;
}

// The last stage's music must not come back with the restart.
void stopForGood(APPLET& applet) {
  applet.media.StopRequest(Music::kContinue);
  applet.media.AllBgmStop();
  // Run between two stops, so that anything it may still start is stopped as well.
  applet.media.PlayControl();
  applet.media.AllBgmStop();
}

}  // namespace

void APPLET::GameContinueInit() {
  media.silence();
  tamo_lib::Lib_DeviceSystem::setFps(kMenuFps);
  disableSoftKeys();
  pad->set(PAD_MODE_MENU);
  media.playAsStock(Music::kContinue, kLoopForever);
  if (doorPassed) restartAtDoor = true;
  clearCounter = 0;
  emptyActorPool();
  menuCursor = kContinue;
  WeaponInit();
  // InitVoltDataAll would not do here: it puts startX and startY back to the stage's first save
  // point. This one leaves them alone, and leaves the energy that WeaponInit has just filled.
  InitVoltData();
  runAlone(*this, scene<&APPLET::GameContinueCtrl>, scene<&APPLET::GameContinueDraw>);
}

// Empty because GameContinueDraw does it all, input included.
void APPLET::GameContinueCtrl() {}

void APPLET::GameContinueDraw() {
  drawBackdrop(*this);
  WindowDraw(2, kMenuWindowY, true, pal::kNone);
  WindowDraw(1, kLivesWindowY, true, pal::kNone);
  DrawImageFont("CONTINUE", kItemX, kItemY, FontAlign::kLeft);
  DrawImageFont("STAGE SELECT", kItemX, kItemY + kRowHeight, FontAlign::kLeft);
  drawLives(*this);

  moveCursor(*this);
  if (triggered(*this, KEY_SELECT)) {
    dropStockMusic(*this);
    media.silence();
    playSound(Sound::kConfirm);
    // Cleared so that the same press is not taken again by whatever runs next.
    keyTrigger = 0;
    if (menuCursor == kStageSelect) {
      // leaveStage chooses the next step itself, so this returns before ctrlFunc can be set to
      // ReadyInit.
      leaveStage(*this);
      return;
    }
    if (stageNo == Stage::kFortress6) stopForGood(*this);
    ctrlFunc = scene<&APPLET::ReadyInit>;
  }
  // Row 0 puts the cursor at 74, row 1 at 74 + 18 = 92.
  drawCursor(*this, kCursorX, kCursorY + kRowHeight * menuCursor);
  Draw(kHeadX, kHeadY, ConvData[cut::kHeroHead]);
  menuRedraw = false;
}
