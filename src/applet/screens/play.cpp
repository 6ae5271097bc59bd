// The play screen: one frame of the stage, and the gauges over it.
#include <optional>

#include "actors/core/shared_words.h"
#include "applet/core/applet.h"
#include "applib/virtual_pad.h"
#include "data/gauges.h"

namespace {

constexpr int kLifeGaugeX = 24;
constexpr int kBossGaugeX = 162;
constexpr int kGaugeY = 213;
constexpr int kWeaponGaugeY = 229;

constexpr int kJingleFrame = 34;  // of the wait after a knock-out

// ---- After the boss ----

// A new game overwrites the saved one only when it has a clear of its own to save.
void wipeSavedProgress(APPLET& applet) {
  if (!applet.newGame || !applet.keepsProgress()) return;
  // Relies on the words from kStageCleared to kFortressIntroSeen lying next to each other, since
  // everything between them is cleared too.
  for (int word = Save::kStageCleared; word <= Save::kFortressIntroSeen; ++word) {
    applet.progressWord(word) = 0;
  }
  // Makes the wipe happen once. Left set, it would erase the progress of this game at its next
  // clear.
  applet.newGame = false;
}

void beamHeroOut(APPLET& applet) {
  if (applet.playerTask) applet.playerTask->stateFunc = state<&GENERAL_TASK::GTS_P_Clear>;
  applet.hero().reqAnim = HeroAnim::kBeamOut;
  // The clear state starts from step 0, not from the step the hero's last state had reached.
  applet.hero().work[Work::kStep] = 0;
  applet.playSound(Sound::kConfirm);
}

// Gorm gets away from the teleporter room, so there is no jingle and no beam: straight to the map.
void followGorm(APPLET& applet) {
  // A path is drawn only after the first clear; -1 means none. This has to be read before
  // saveStageClear records the new clear.
  applet.sceneStep = applet.stageCleared[applet.stageNo] == 1 ? -1 : 0;
  applet.sceneArg = applet.stageNo;
  applet.saveStageClear();
  applet.sceneTimer = 0;
  applet.fortressReturn = true;
  applet.stageClearState = false;
  applet.media.stockBgm = Music::kNone;
  applet.ctrlFunc = scene<&APPLET::GormStageSelectInit>;
  // Run at once as well as installed. waitAfterClear then answers true, so GameMainCtrl does not
  // step the stage after the map has taken over.
  applet.GormStageSelectInit();
}

// Answers true in the one frame in which the wait ends.
bool waitAfterClear(APPLET& applet) {
  // The keys are emptied in every frame of the wait, so the player no longer steers the hero.
  applet.keyHeld = applet.keyTrigger = 0;
  if (applet.stageNo == Stage::kFortress6) return false;  // The last boss starts the ending itself.

  const bool gormEscapes = applet.stageNo == Stage::kFortress5;
  // The increment comes first in the condition, so the counter advances even where no jingle is
  // due. The jingle starts at exactly 34, and therefore only once.
  if (++applet.clearCounter == kJingleFrame && !gormEscapes && !applet.heroDying()) {
    applet.media.silence();
    applet.playSound(Music::kStageClear);
  }
  // The wait lasts until the counter has passed the limit and the music has ended. With a limit of
  // 106, frame 107 is the earliest, and a longer jingle holds it back further.
  if (applet.clearCounter <= applet.clearWaitLimit || applet.media.mediaInfo.GetPlay())
    return false;

  wipeSavedProgress(applet);
  // Later frames answer false, so the world runs on while the hero beams out.
  if (applet.clearHandled) return false;
  applet.clearHandled = true;
  gormEscapes ? followGorm(applet) : beamHeroOut(applet);
  return true;
}

// ---- The kinds of frame ----

// The world stands still while the gauges fill, a tick a frame.
void refillFrame(APPLET& applet) {
  // Both are references, so the ticks below go straight into the hero's life and the current
  // weapon's energy.
  int8_t& life = applet.hero().hp;
  int16_t& energy = applet.WeaponEnergy[applet.curWeapon];
  const auto lifeDue = [&] { return life < kFullLife && applet.lifeRefill > 0; };
  const auto energyDue = [&] { return energy < kFullEnergy && applet.weaponRefill > 0; };

  if (applet.media.SearchMusic(Sound::kRefill) < 0) applet.playSound(Sound::kRefill);
  if (lifeDue()) {
    --applet.lifeRefill;
    ++life;
  }
  if (energyDue()) {
    --applet.weaponRefill;
    energy += kEnergyPerTick;
  }
  // Both gauges fill side by side, and play resumes when neither can take more. Whatever is left
  // of a refill is then dropped: with life one short of full and lifeRefill at 2, one tick fills
  // the gauge and the second is lost.
  if (lifeDue() || energyDue()) return;

  applet.lifeRefill = applet.weaponRefill = 0;
  applet.refillOn = false;
  applet.media.StopRequest(Sound::kRefill);
}

// New map objects are created before Caller and HitCheck, so they take part in the frame in which
// they appear.
void spawnStepAndCollide(APPLET& applet) {
  applet.MapObjCreate();
  applet.gtManager.Caller();
  applet.gtManager.HitCheck();
  applet.gtManager.ActChange();
}

void normalFrame(APPLET& applet) {
  // The latch opens one frame after the count has run out: a wait of 1 becomes 0 in this frame,
  // and the next one clears fireLatch.
  if (applet.autoFireWait > 0) {
    --applet.autoFireWait;
  } else {
    applet.autoFireWait = 0;
    applet.fireLatch = false;
  }
  applet.windLatch = false;

  if (applet.stageNo == Stage::kSwift) applet.Map_QS_FadeCheck();
  if (applet.stageNo == Stage::kFortress1) applet.Map_G1_BossStartCheck();
  if (applet.stageNo == Stage::kFortress5) applet.Map_G5_Warp_Check();

  applet.gtManager.ClearLists();
  applet.ClearTask();
  spawnStepAndCollide(applet);
  applet.SetScroolH();
  // Tested after the actors have moved, so the hold ends in the very frame in which the hero
  // lands.
  if (applet.hero().onGround()) applet.scrollHold = false;
}

void bossIntroFrame(APPLET& applet) {
  applet.stepActors();
  // The boss stages share one entrance, and the last two fortress stages named here have their
  // own. In kFortress1 only the actors are stepped, as normalFrame makes that stage's boss check.
  if (applet.stageNo < kBossStageCount) {
    applet.VsBossStart();
  } else if (applet.stageNo == Stage::kFortress5) {
    applet.Map_G5_VsBossStart();
  } else if (applet.stageNo == Stage::kFortress6) {
    applet.Map_G6_VsBossStart();
  } else if (applet.stageNo != Stage::kFortress1) {
    applet.Map_G_VsBossStart();
  }
}

void middleScrollFrame(APPLET& applet) {
  if (applet.hero().hp != 0) {
    applet.WMiddleScroll();
    return;
  }
  // He took his last hit as he stepped into the gate.
  if (applet.playerTask && !applet.heroDying()) {
    applet.media.silence();
    applet.playSound(Sound::kDeath);
    applet.disableSoftKeys();
    applet.media.stockBgm = Music::kNone;
    applet.changeHeroState(state<&GENERAL_TASK::GTS_P_Die>);
  }
  applet.stepActors();
  applet.gtManager.ActChange();
}

void flipFrame(APPLET& applet) {
  applet.MoveScroolH();
  applet.spawnWholeView = true;
  applet.stepActors();
}

void doorFrame(APPLET& applet) {
  if (!applet.heroDying()) {
    applet.DoorProcessingSet();
    return;
  }
  // A dying hero does not go through the door. The actors are still stepped and collide, but the
  // view does not follow as in a normal frame.
  applet.DoorProOpenSet();
  applet.gtManager.ClearLists();
  spawnStepAndCollide(applet);
}

// The first condition that holds decides the frame, so the order is a ranking: a refill pauses
// even a boss's entrance. A doorState of 1 belongs to the flip, higher values to the door, and a
// moving door goes before both.
void stepWorld(APPLET& applet) {
  if (applet.refillOn) {
    refillFrame(applet);
  } else if (applet.bossIntroOn) {
    bossIntroFrame(applet);
  } else if (applet.middleScroll) {
    middleScrollFrame(applet);
  } else if (applet.doorMoving() || applet.doorState > 1) {
    doorFrame(applet);
  } else if (applet.udScrollFlag != Flip::kNone || applet.doorState == 1) {
    flipFrame(applet);
  } else {
    normalFrame(applet);
  }
}

// ---- Gauges ----

bool hasBossGauge(const APPLET& applet) {
  // A kind outside GageColor, negative ones included, means that there is no gauge. std::ssize
  // keeps the comparison signed.
  return applet.bossGaugeKind >= 0 && applet.bossGaugeKind < std::ssize(GageColor);
}

std::optional<int> bossGaugeValue(APPLET& applet) {
  if (!hasBossGauge(applet)) return std::nullopt;
  // The dragon's entrance is the chase, which is over when it lets the hero go.
  const bool entering = applet.bossIntroOn || applet.keepInView;
  // Once the bar has filled and the entrance is over, the gauge follows the boss's own life. While
  // it is filling, bossLifeBar is shown instead. Before the fight an entrance shows an empty
  // gauge, and without one there is no gauge at all.
  if (applet.bossFightOn) {
    if (applet.bossLifeBar == kFullLife && !entering) return applet.boss().hp;
    if (applet.bossStartState != 0 || applet.keepInView) return applet.bossLifeBar;
  }
  return entering ? std::optional(0) : std::nullopt;
}

void buildLifeGauge(APPLET& applet) {
  applet.lifeShown = applet.hero().hp;
  applet.VoltboyLifeGuageCreate(kLifeGaugeX, kGaugeY, applet.lifeShown, 0);
}

void buildBossGauge(APPLET& applet, int value) {
  applet.bossShown = value;
  if (hasBossGauge(applet)) {
    applet.BossLifeGuageCreate(kBossGaugeX, kGaugeY, value, applet.bossGaugeKind);
  }
}

void buildWeaponGauge(APPLET& applet) {
  applet.weaponShown = applet.WeaponEnergy[applet.curWeapon];
  // Energy is stored in units of kEnergyPerTick to a tick, so the division turns it into ticks of
  // the gauge.
  applet.WeaponGuageCreate(kLifeGaugeX, kWeaponGaugeY, applet.weaponShown / kEnergyPerTick,
                           applet.curWeapon);
}

}  // namespace

// Every other screen of play hands back through here.
void APPLET::GameMainInit() {
  pauseOpen = false;
  if (stageNo == Stage::kFortress3) Map_G3_WaterChipClear();
  // Music that is still playing is left alone; the stock tune is requested only in silence.
  if (!media.mediaInfo.GetPlay()) media.requestStock();
  pad->set(PAD_MODE_GAME);
  applyGameSpeed();

  if (!stageClearState) enablePlaySoftKeys();
  const bool keepsSoftKeys = stageNo == Stage::kFortress3 || stageNo == Stage::kFortress5;
  // Comes after the soft keys have been enabled, so that an entrance or a door takes them away
  // again.
  if ((bossIntroOn || doorState != 0) && !keepsSoftKeys) disableSoftKeys();

  buildLifeGauge(*this);
  // An entrance begins with the value 0, so -1 makes GameMainCkpt build the image even for an
  // empty gauge.
  buildBossGauge(*this, -1);
  buildWeaponGauge(*this);

  ctrlFunc = scene<&APPLET::GameMainCtrl>;
  drawFunc = scene<&APPLET::GameMainDraw>;
  ckptFunc = scene<&APPLET::GameMainCkpt>;
  bgCtrlFunc = bgDrawFunc = ReturnTask;
}

void APPLET::GameMainCtrl() {
  if (roundBannerRequest) {
    // The request is used up, and the banner takes the place of this frame's step, so the world
    // stands still.
    roundBannerRequest = false;
    ctrlFunc = scene<&APPLET::SC_RoundDispInit>;
    return;
  }
  if (stageClearState && waitAfterClear(*this)) return;

  stepWorld(*this);
  if (sceneTimer > 0) --sceneTimer;
  countPlayFrame();
}

void APPLET::GameMainDraw() {
  StagePalAni();
  DrawImage_MainScreen();
}

// A gauge's image is built again only when its value has changed.
void APPLET::GameMainCkpt() {
  if (lifeShown != hero().hp) buildLifeGauge(*this);
  VoltboyLifeGuageDraw();

  // Without a value the gauge is neither rebuilt nor drawn, and bossShown stays as it was.
  if (const std::optional<int> value = bossGaugeValue(*this)) {
    if (bossShown != *value) buildBossGauge(*this, *value);
    BossLifeGuageDraw();
  }
  if (curWeapon != Weapon::kBuster) {
    if (weaponShown != WeaponEnergy[curWeapon]) buildWeaponGauge(*this);
    WeaponGuageDraw(kLifeGaugeX, kWeaponGaugeY, curWeapon);
  }
  menuRedraw = false;
}
