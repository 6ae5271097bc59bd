// READY: every start of a stage, and every restart after a death.
#include <algorithm>

#include "actors/player/hero.h"
#include "applet/core/applet.h"
#include "applib/sprite_2d.h"
#include "applib/virtual_pad.h"

namespace {

// What a stage needs beyond its map: the count for palAniCount, and the stock music with its loop
// mode.
struct StageSetup {
  int palAniCount;
  int music;
  int loop;
};

// Indexed by stageNo, so the rows must keep the order of the stage numbers.
constexpr std::array<StageSetup, kStageCount> kStageSetups = {{
    {3, Music::kMarine, kPlayLooping},
    {8, Music::kSky, kLoopForever},
    {2, Music::kSwift, kLoopForever},
    {3, Music::kLava, kLoopForever},
    {0, Music::kFern, kPlayLooping},
    {4, Music::kSteel, kLoopForever},
    {15, Music::kPrism, kPlayLooping},
    {0, Music::kBlast, kPlayLooping},
    {0, Music::kFortressOuter, kLoopForever},
    {3, Music::kFortressOuter, kLoopForever},
    {0, Music::kFortressInner, kLoopForever},
    {0, Music::kFortressInner, kLoopForever},
    {4, Music::kFortressInner, kLoopForever},
    {0, Music::kNone, kPlayOnce},
}};

// The defaulted comparison lets StartReadyCtrl look up a stage and its viewOrder as one value.
struct Screen {
  int stage;
  int order;
  bool operator==(const Screen&) const = default;
};

// The restart screens in which the way on is to the left.
constexpr Screen kLeftwardScreens[] = {
    {Stage::kMarine, 6}, {Stage::kSky, 10},   {Stage::kSwift, 1},     {Stage::kLava, 8},
    {Stage::kFern, 5},   {Stage::kFern, 18},  {Stage::kSteel, 10},    {Stage::kPrism, 7},
    {Stage::kPrism, 9},  {Stage::kPrism, 10}, {Stage::kPrism, 12},    {Stage::kBlast, 0},
    {Stage::kBlast, 5},  {Stage::kBlast, 6},  {Stage::kFortress3, 2},
};

constexpr int kReadyFrames = 30;
constexpr int kReadyY = 108;
constexpr int kClearWait = 106;
constexpr int kShortClearWait = 80;
constexpr int kFinalRoomLayers = 5;

// The last stage is played in silence.
void hush(MEDIA_MANAGER& media) {
  media.StopRequest(Music::kContinue);
  media.SetStockBgm(Music::kNone, kPlayOnce);
  media.AllBgmStop();
  media.StopNRequest(Sound::kConfirm);
}

void applyStageSetup(APPLET& applet) {
  const StageSetup& setup = kStageSetups[applet.stageNo];
  applet.palAniCount = setup.palAniCount;
  applet.media.SetStockBgm(setup.music, setup.loop);
  if (applet.stageNo == Stage::kFortress5) applet.mapFirstDrawP = true;
  if (applet.stageNo == Stage::kFortress6) {
    // Comes after the stock music has been set, so the silence has the last word. The five layers
    // of the final room then get their palettes one by one.
    hush(applet.media);
    applet.media.PlayControl();
    for (int layer = 0; layer < kFinalRoomLayers; ++layer) applet.DrawBlock_G6_PalAni(layer, 1);
  }
}

// He beams in from just above the view.
void createHero(APPLET& applet, int dir) {
  applet.playerTask = applet.PlayerCreate(
      ImageSet::kPlayer, toPixels(applet.startX) + applet.startXOffset, applet.viewTop() - 1, dir);
}

// BOSS RUSH has no READY: the hero waits unseen, in mid-warp, for the round's banner.
void startBossRush(APPLET& applet) {
  // StartReadyCtrl, which otherwise runs this every frame, is skipped in BOSS RUSH, so the
  // palettes are stepped once here.
  applet.StagePalAni();
  createHero(applet, Dir::kRight);
  GT_PARAM& player = applet.hero();
  player.reqAnim = HeroAnim::kWarpOut;
  player.x = 0;
  player.eventBits |= EventBit::kEnded;
  // Sets the count of frames away to its full value at once, so that he is gone from the start
  // instead of being seen to leave.
  hero::framesAway(player) = hero::kRushWarpFrames;  // away at once
  applet.warpPad = kNextRushBossPad;
  applet.sceneCount = 0;
  applet.blackFrame = true;
  applet.roundBannerRequest = false;
  applet.ctrlFunc = scene<&APPLET::SC_RoundDispInit>;
}

}  // namespace

// The first entry into a stage. A load that fails is tried again in the next frame.
void APPLET::StartReadyInit() {
  if (!LoadStageData()) {
    // ctrlFunc is left as it is, and that is what brings the next attempt.
    errorWord = 1;
    return;
  }
  itemTakenCopy = itemList;
  emptyActorPool();
  ClearScreen();
  StageDrawInit();
  InitVoltDataAll();
  ReadyInit();

  // In kFortress5 the record of beaten warp bosses survives a new entry; any other stage clears
  // it.
  if (stageNo != Stage::kFortress5) warpBossBeaten.fill(false);
  // Reset on entry and not in ReadyInit, which restarts use too, so a restart within the stage
  // keeps its door and its offset.
  restartAtDoor = doorPassed = false;
  startXOffset = 0;
  if (titleSprite) titleSprite->setVisible(false);
  pad->enableAchiveButton(false);
}

void APPLET::ReadyInit() {
  sceneTimer = 0;
  SetEnemyPalette();
  udScrollFlag = Flip::kNone;
  stageClearState = playerNoHit = false;
  GameInitSet();
  scrollX = scrollY = 0;
  if (!LoadStageData()) {
    errorWord = 1;
    return;
  }
  DrawBlockInit();
  WeaponInit();
  restoreTakenItems();
  applyStageSetup(*this);
  DrawBlockInit();  // now with the stage's own palette layers

  clearCounter = 0;
  // The stage whose clear has no jingle and no beam also waits less, 80 frames instead of 106.
  clearWaitLimit = stageNo == Stage::kFortress5 ? kShortClearWait : kClearWait;
  spawnWholeView = true;
  // A key held down since the previous screen does not carry over into the stage.
  keyHeld = 0;
  heroWeaponPalette = iconWeaponPalette = nullptr;
  applyGameSpeed();
  // Leaves before the READY callbacks are installed, because startBossRush has already chosen the
  // round banner as the next scene.
  if (gameMode == Mode::kBossRush) {
    startBossRush(*this);
    return;
  }

  blackFrame = false;
  media.requestStock();
  pad->set(PAD_MODE_GAME);
  ctrlFunc = scene<&APPLET::StartReadyCtrl>;
  drawFunc = scene<&APPLET::StartReadyDraw>;
  ckptFunc = scene<&APPLET::StartReadyCkpt>;
  bgCtrlFunc = bgDrawFunc = ReturnTask;
}

void APPLET::StartReadyCtrl() {
  stepActors();
  StagePalAni();
  // True in the first frame only, so the last stage is silenced again once READY has begun.
  if (++sceneTimer == 1 && stageNo == Stage::kFortress6) hush(media);
  // READY runs for 30 frames without a hero, and the 31st creates him and hands over. GameMainInit
  // reads his life to build the gauge, so he has to exist before it runs.
  if (sceneTimer > kReadyFrames) {
    if (stageNo == Stage::kFortress5) Map_G5_Warp_Cleate();
    if (stageNo == Stage::kFortress6) {
      media.StopRequest(Music::kContinue);
      media.SetStockBgm(Music::kNone, kPlayOnce);
    }
    ctrlFunc = scene<&APPLET::GameMainInit>;
    // A restart in kSky with viewOrder 10 is in the list and turns him left. Any pair that is not
    // listed faces right.
    const bool leftward = std::ranges::count(kLeftwardScreens, Screen{stageNo, viewOrder()}) > 0;
    createHero(*this, leftward ? Dir::kLeft : Dir::kRight);
  }
  countPlayFrame();
}

void APPLET::StartReadyDraw() {
  DrawImage_BackGround();
  gtManager.DrawCaller();
}

void APPLET::StartReadyCkpt() {
  // Drawn on even counts only, so the word blinks as sceneCount advances.
  if (sceneCount % 2 == 0) DrawImageFont("READY", kScreenSize / 2, kReadyY, FontAlign::kCentre);
}

void APPLET::StartReadyEnd() {
  ctrlFunc = scene<&APPLET::GameMainInit>;
  GameMainInit();
}
