// NORMAL, HARD or BOSS RUSH.
#include "applet/screens/achievements.h"
#include "applet/screens/menu_kit.h"

void APPLET::GameModeSelectInit() {
  offerBackTo(*this, scene<&APPLET::MenuInit>);
  NV_DATA[Save::kGameSpeed] = savedGameSpeed;  // drops a speed that was backed out of
  SetCursor(kModeMenu.size(), Mode::kNormal);
  menuInputLock = MenuLock::kOpen;
  newGame = false;
  ctrlFunc = scene<&APPLET::GameModeSelectCtrl>;
  drawFunc = scene<&APPLET::GameModeSelectDraw>;
  if (!achievementThreadStarted) {
    achievementThreadStarted = true;
    achievementResync = std::make_shared<AchievementResync>(NV_DATA);
  }
}

void APPLET::GameModeSelectCtrl() {
  stepMenuCursor(*this);
  if (triggered(*this, KEY_SELECT)) {
    gameMode = menuCursor;
    keyTrigger = 0;
    playSound(Sound::kCursor);
    ctrlFunc = scene<&APPLET::FpsSpeedSelectInit>;
  }
  if (!musicPlays(*this)) dropStockMusic(*this);
}

void APPLET::GameModeSelectDraw() { drawTitleList(*this, kModeMenu); }

// The title takes its music up again if it has stopped.
void APPLET::gameModeSelectBack() {
  titleHeroRequest = true;
  if (!musicPlays(*this)) {
    media.AllStop();
    ctrlFunc = scene<&APPLET::GameModeSelectEnd>;
  }
  playSound(Sound::kCursor);
}

// The way back once the title music has run out.
void APPLET::GameModeSelectEnd() {
  media.playAsStock(Music::kTitle, kPlayOnce);
  slstFunc = scene<&APPLET::SLST_Exit>;
  srstFunc = scene<&APPLET::SRST_None>;
  ctrlFunc = backTask;
}
