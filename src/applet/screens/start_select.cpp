// START or CONTINUE, and in BOSS RUSH START or TOP5. This is where a game is set up.
#include "applet/screens/menu_kit.h"
#include "data/weapon_menu.h"

namespace {

// Both menus use the second row, so kTopFive shares the number of kContinue and the game mode
// decides which of the two a choice means.
enum Item { kStart, kContinue, kTopFive = kContinue };

// Any nonzero word among the boss stages counts as a saved game. The fortress stages are not
// looked at here, although loadProgress reads them too.
bool hasSavedGame(APPLET& applet) {
  if (!applet.keepsProgress()) return false;
  for (int stage = 0; stage < kBossStageCount; ++stage) {
    if (applet.progressWord(Save::kStageCleared + stage)) return true;
  }
  return false;
}

// Rebuilds the whole set from stageCleared and drops what was owned before, so both kinds of start
// fill stageCleared first. The buster is owned with no stage cleared.
void ownWeaponsOfClearedStages(APPLET& applet) {
  applet.ownedWeapons = WeaponNom2[Weapon::kBuster];
  for (int stage = 0; stage < kBossStageCount; ++stage) {
    if (applet.stageCleared[stage] == 1) applet.ownedWeapons |= WeaponNom2[weaponOfStage(stage)];
  }
}

void loadProgress(APPLET& applet) {
  for (int stage = 0; stage < kStageCount; ++stage) {
    applet.stageCleared[stage] = applet.progressWord(Save::kStageCleared + stage);
  }
  applet.fortressIntroSeen = applet.progressWord(Save::kFortressIntroSeen);
  applet.energyTanks = applet.progressWord(Save::kTanks);
}

// The saved game stays in the file until the new one clears its first stage.
void resetProgress(APPLET& applet) {
  applet.stageCleared.fill(0);
  applet.fortressIntroSeen = 0;
  applet.energyTanks = 0;
  applet.newGame = true;
}

void closeMenus(APPLET& applet, int sound) {
  resetTicker(applet);
  applet.keyTrigger = 0;
  applet.slstFunc = scene<&APPLET::SLST_None>;
  applet.media.silence();
  applet.playSound(sound);
}

// The hero's exit leads to the stage grid. StartVoltboyRequest also sets menuInputLock, so
// ContinueSelectCtrl takes no second choice while he leaves.
void startGame(APPLET& applet) {
  applet.SaveDataBase();
  if (applet.menuCursor == kContinue) {
    loadProgress(applet);
  } else {
    resetProgress(applet);
  }
  ownWeaponsOfClearedStages(applet);
  closeMenus(applet, Sound::kCursor);
  applet.StartVoltboyRequest(scene<&APPLET::StageSelectInit>);
}

void startBossRush(APPLET& applet) {
  applet.SaveDataBase();
  applet.bossRushIndex = applet.bossRushRound = 0;
  applet.roundBannerRequest = true;
  // Marking each stage as cleared makes the next call hand out the weapons of all the bosses.
  applet.stageCleared.fill(1);
  ownWeaponsOfClearedStages(applet);
  applet.energyTanks = 0;
  applet.livesLeft = 0;
  applet.flashOn = false;
  closeMenus(applet, Sound::kConfirm);
  applet.stageNo = Stage::kFortress5;
  applet.setBossRushStageListMake();
  applet.InitVoltDataAll();
  applet.ctrlFunc = scene<&APPLET::StartReadyInit>;
}

void openRanking(APPLET& applet) {
  dropStockMusic(applet);
  applet.media.AllBgmStop();
  applet.playSound(Sound::kMenuOpen);
  applet.ctrlFunc = scene<&APPLET::RankingInit>;
}

// The mode is tested before the cursor, because the second row loads a game in one mode and opens
// the ranking in the other.
void choose(APPLET& applet) {
  if (applet.gameMode != Mode::kBossRush) {
    startGame(applet);
  } else if (applet.menuCursor == kTopFive) {
    openRanking(applet);
  } else {
    startBossRush(applet);
  }
}

}  // namespace

void APPLET::ContinueSelectInit() {
  offerBackTo(*this, scene<&APPLET::FpsSpeedSelectInit>);
  // The row count comes from kStartMenu in BOSS RUSH too, so the two menus must stay equally long.
  SetCursor(kStartMenu.size(), hasSavedGame(*this) ? kContinue : kStart);
  menuInputLock = MenuLock::kOpen;
  menuRedraw = true;
  ReleaseSavePointCheckData();
  SetSavePointCheckData();
  ctrlFunc = scene<&APPLET::ContinueSelectCtrl>;
  drawFunc = scene<&APPLET::ContinueSelectDraw>;
}

void APPLET::ContinueSelectCtrl() {
  if (menuInputLock == MenuLock::kOpen) {
    stepMenuCursor(*this);
    if (triggered(*this, KEY_SELECT)) choose(*this);
  }
  // StartVoltboyRequest has put the stage grid into nextTask, so this repeats each frame from the
  // choice of a game until the scene changes.
  if (nextTask == scene<&APPLET::StageSelectInit>) media.AllBgmStop();
  if (!musicPlays(*this)) dropStockMusic(*this);
}

void APPLET::ContinueSelectDraw() {
  drawTitleList(*this, gameMode == Mode::kBossRush ? kBossRushStartMenu : kStartMenu);
}

void APPLET::continueSelectBack() { playSound(Sound::kCursor); }
