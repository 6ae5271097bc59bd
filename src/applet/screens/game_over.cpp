// No lives are left. A boss rush ends here with its score; other games go on from the stage select.
#include <cstdio>

#include "applet/screens/menu_kit.h"
#include "applib/device_system.h"

namespace {

// Keys count only once the timer has passed this, so a key still being pressed from the game does
// not dismiss the screen at once.
constexpr int kDeafFrames = 32;

constexpr int kWindowY = 56;
constexpr int kTextY = 90;
constexpr int kScoreWindowY = 160;
constexpr int kScoreLabelX = 64;
constexpr int kScoreX = 154;
constexpr int kScoreY = 186;

// The number is padded to three places, so its last digit keeps its column up to 999 if the font's
// characters are equally wide.
void drawScore(APPLET& applet) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%3d", applet.winStreak);
  applet.WindowDraw(1, kScoreWindowY, true, pal::kNone);
  applet.DrawImageFont("WIN STREAK", kScoreLabelX, kScoreY, FontAlign::kLeft);
  applet.DrawImageFont(digits, kScoreX, kScoreY, FontAlign::kLeft);
}

// A boss rush returns to the menu. Other modes get their lives back before the stage is left, so
// the next stage does not start with none.
void leave(APPLET& applet) {
  applet.menuRedraw = true;
  applet.titleHeroRequest = true;
  if (applet.gameMode == Mode::kBossRush) {
    applet.playSound(Sound::kCursor);
    applet.ctrlFunc = scene<&APPLET::MenuInit>;
    return;
  }
  applet.livesLeft = kStartingLives;
  leaveStage(applet);
  applet.playSound(Sound::kConfirm);
}

}  // namespace

void APPLET::GameOverInit() {
  tamo_lib::Lib_DeviceSystem::setFps(kMenuFps);
  emptyActorPool();
  disableSoftKeys();
  pad->set(PAD_MODE_NONE);
  media.AllBgmStop();
  menuCursor = 0;
  sceneTimer = 0;
  playSound(Music::kGameOver);
  warpBossBeaten.fill(false);
  // Saved on entry, so the score does not depend on the player pressing a key here.
  if (gameMode == Mode::kBossRush) SaveHiScore();
  runAlone(*this, scene<&APPLET::GameOverCtrl>, scene<&APPLET::GameOverDraw>);
}

void APPLET::GameOverCtrl() {
  if (sceneTimer > kDeafFrames) {
    pad->set(PAD_MODE_MENU);
    if (triggered(*this, KEY_SELECT)) {
      leave(*this);
      // Returning here keeps the redraw that leave() has just asked for; the line below would
      // cancel it.
      return;
    }
  }
  menuRedraw = false;
  ++sceneTimer;
}

void APPLET::GameOverDraw() {
  drawBackdrop(*this);
  WindowDraw(2, kWindowY, true, pal::kNone);
  DrawImageFont("GAME OVER", kScreenSize / 2, kTextY, FontAlign::kCentre);
  if (gameMode == Mode::kBossRush) drawScore(*this);
}
