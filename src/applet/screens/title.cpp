// The title menu, and the tower with the hero that stays behind the menus after it.
#include "actors/enemies/title_hero.h"
#include "applet/screens/menu_kit.h"
#include "applet/screens/opening.h"
#include "applib/device_system.h"
#include "applib/game_service.h"

namespace {

using GameService = tamo_lib::GooglePlayGamesManager;

enum Item { kGame, kOption };

// Frames without music or keys until the opening is shown again.
constexpr int kIdleFrames = 50;
constexpr int kIdleFramesMuted = 470;

constexpr int kTowerX = 137;
constexpr int kTowerY = 100;
constexpr int kNoticeX = 20;
constexpr int kNoticeY = 220;
constexpr int kNoticeLineHeight = 10;

void signInOnce(APPLET& applet) {
  if (applet.gameServiceTried) return;
  if (applet.NV_DATA[Save::kSignedIn]) {
    GameService::GooglePlayGamesConnect();
  } else {
    GameService::GooglePlayGamesSignIn();
  }
  applet.gameServiceTried = true;
}

void rememberSignIn(APPLET& applet) {
  if (applet.NV_DATA[Save::kSignedIn]) return;
  if (GameService::activityResultCode == GameService::kNoResult) return;
  applet.NV_DATA[Save::kSignedIn] = 1;
  applet.SaveDataBase();
}

void choose(APPLET& applet) {
  if (applet.menuCursor == kGame) {
    applet.playSound(Sound::kCursor);
    applet.ctrlFunc = scene<&APPLET::GameModeSelectInit>;
    return;
  }
  dropStockMusic(applet);
  applet.media.AllBgmStop();
  applet.playSound(Sound::kMenuOpen);
  applet.ctrlFunc = scene<&APPLET::OptionInit>;
}

void countIdleFrame(APPLET& applet) {
  // A back button that was hidden while it was pressed reads as held until it is shown again.
  if ((applet.keyHeld & ~KEY_SOFT_LEFT) || applet.keyTrigger) applet.sceneTimer = 0;
  const int limit = applet.NV_DATA[Save::kVolume] == 0 ? kIdleFramesMuted : kIdleFrames;
  if (++applet.sceneTimer < limit) return;
  applet.slstFunc = scene<&APPLET::SLST_None>;
  applet.sceneTimer = 0;
  applet.titleHeroRequest = true;
  tamo_lib::Lib_DeviceSystem::setFps(kOpeningFps);
  applet.StartVoltboyRequest(scene<&APPLET::OpeningInit>);
}

}  // namespace

void APPLET::StartVoltboyCreate() {
  playerTask = ObjCreate(Kind::kTitleHero, Chara::kTitleHero, ImageSet::kTitleHero, kRoofX, kRoofY,
                         title_hero::kStanding);
  scrollX = scrollY = 0;
}

// The hero teleports out, and starts `next` once he has left the screen.
void APPLET::StartVoltboyRequest(SCENE_FUNC next) {
  if (playerTask) playerTask->param->reqAnim = title_hero::kWindingUp;
  nextTask = next;
  menuInputLock = MenuLock::kHeroLeaving;
}

void APPLET::MenuInit() {
  signInOnce(*this);
  pad->set(PAD_MODE_MENU);
  // A back button left by the pause menu would swallow the key that opens the quit menu.
  pad->back_disp(false, 0);
  gtManager.AllDelete();
  livesLeft = kStartingLives;
  slstFunc = scene<&APPLET::SLST_Exit>;
  srstFunc = scene<&APPLET::SRST_None>;
  showTitlePicture(*this, true);
  SetCursor(kTitleMenu.size(), kGame);
  sceneTimer = 0;
  menuInputLock = MenuLock::kOpen;
  fortressReturn = false;
  media.playAsStock(Music::kTitle, kPlayOnce);
  // Asked for or not: a hasty back key gets here without asking, and no game starts without him.
  StartVoltboyCreate();
  titleHeroRequest = false;
  ctrlFunc = scene<&APPLET::MenuCtrl>;
  drawFunc = scene<&APPLET::MenuDraw>;
  bgCtrlFunc = scene<&APPLET::BG_TitleInit>;
  warpBossBeaten.fill(false);
  bossGaugeKind = 0;
}

void APPLET::MenuCtrl() {
  rememberSignIn(*this);
  if (menuInputLock == MenuLock::kOpen) {
    stepMenuCursor(*this);
    if (triggered(*this, KEY_SELECT)) choose(*this);
  }
  if (musicPlays(*this)) return;
  dropStockMusic(*this);
  if (menuInputLock != MenuLock::kChosen) countIdleFrame(*this);
}

void APPLET::MenuDraw() { drawTitleList(*this, kTitleMenu); }

void APPLET::BG_TitleInit() {
  bgCtrlFunc = scene<&APPLET::BG_TitleCtrl>;
  bgDrawFunc = scene<&APPLET::BG_TitleDraw>;
}

void APPLET::BG_TitleCtrl() { stepActors(); }

void APPLET::BG_TitleDraw() {
  ClearScreen();
  Draw(kTowerX, kTowerY, ConvData[cut::kTower]);
  DrawImageFont(kTitleNotice[0], kNoticeX, kNoticeY, FontAlign::kLeft);
  DrawImageFont(kTitleNotice[1], kNoticeX, kNoticeY + kNoticeLineHeight, FontAlign::kLeft);
  gtManager.DrawCaller();
}
