// The hero as a beam: arriving in a stage, using teleporters, and leaving after the boss.
#include <algorithm>

#include "actors/core/shared_words.h"
#include "actors/player/hero.h"
#include "applet/core/applet.h"
#include "applib/device_system.h"
#include "applib/virtual_pad.h"
#include "data/boss_rooms.h"

namespace {

// Brings the hero into a stage, through its teleporters and out again after a win. A trip begins
// in GTS_P_Warp, or in GTS_P_Warp_Test for BOSS RUSH: he is lifted out of sight, warpPad picks the
// destination, and OrderMomentMove finds its screen in orderGrid and lets showCell place the view
// and him. GTS_P_WarpEnd plays the arrival and starts a boss's entrance. GTS_P_Apper and
// GTS_P_Clear are the first and the last act of a stage.
constexpr fix8 kBeamSpeed = px(64);
constexpr fix8 kOutOfSight = px(512);
constexpr int kWarpFrames = 2;
constexpr int kPauseAfterLeaving = 10;

// The screens behind the teleporters, by order number.
constexpr int kHubOrder = 0;
constexpr int kArenaOrder = 10;
constexpr int kFloodedArenaOrder = 20;
constexpr int kEmptyHubOrder = 40;

// framesAway must be 0 at the start: the first call lifts him and returns 1, so the 2 of
// kWarpFrames is reached one frame later.
int waitOutOfSight(GT_PARAM& p) {
  if (hero::framesAway(p) == 0) p.y -= kOutOfSight;
  return ++hero::framesAway(p);
}

void prepareArrival(APPLET& game, GT_PARAM& p) {
  // The mark left by the end of his departure would otherwise finish GTS_P_WarpEnd at once.
  p.clearEvents(EventBit::kEnded);
  hero::framesAway(p) = 0;
  p.poseTimer = 0;
  game.warpArrive = true;
}

void moveToArena(GENERAL_TASK& player) {
  const bool flooded = player.applet->warpPad == kFloodedPad;
  player.OrderMomentMove(flooded ? kFloodedArenaOrder : kArenaOrder);
  if (flooded) player.applet->splashDone = true;
}

void moveToHub(GENERAL_TASK& player) {
  APPLET& game = *player.applet;
  const int padsLeft = static_cast<int>(
      std::ranges::count_if(game.padTeleporter, [](const auto& pad) { return bool(pad); }));
  player.OrderMomentMove(padsLeft == 0 ? kEmptyHubOrder : kHubOrder);
  game.Map_G5_VsBossStartInit(padsLeft);
}

// False when the round is over: its banner comes first.
bool chooseRushBoss(APPLET& game) {
  if (game.warpPad != kNextRushBossPad) return true;
  if (game.bossRushIndex < kBossStageCount) {
    game.warpPad = game.bossRushStageList[game.bossRushIndex];
    return true;
  }
  // Index and list are ready for the new round before this returns false, so the next time
  // GTS_P_Warp_Test asks, it gets that round's first boss.
  game.bossRushIndex = 0;
  game.setBossRushStageListMake();
  ++game.bossRushRound;
  game.roundBannerRequest = true;
  return false;
}

// The view is set first because his place is taken from it: column 3 puts him 3.5 block widths
// from the left. oldX and oldY get the same values, so the jump leaves no distance between the old
// place and the new.
void showCell(APPLET& game, GT_PARAM& p, int column, int row) {
  game.setViewLeft(column * kBlockWidth);
  game.scrollY = -game.rowTopY(row);
  p.x = p.oldX = px(game.viewLeft() + kBlockWidth / 2);
  p.y = p.oldY = px(game.viewTop() + kBlockHeight / 2);
  p.StopMove();
  game.mapDrawnX = game.mapDrawnXP = game.viewLeft();
  game.mapDrawnY = game.mapDrawnYP = game.viewTop();

  game.DoorChipCloseSet();
  game.StagePalChangeBomBlock();
  if (game.stageNo == Stage::kBlast) game.Map_CS_WarpScreenPalChange();
  if (game.stageNo == Stage::kFortress5) game.Map_G5_Warp_End();
}

void leaveStage(APPLET& game) {
  tamo_lib::Lib_DeviceSystem::setFps(kMenuFps);
  game.pad->set(PAD_MODE_MENU);

  // Read before saveStageClear is called. The first win in a boss stage goes on to the weapon
  // scene and does not save here.
  const bool firstClear = !game.stageCleared[game.stageNo];
  const bool bossStage = game.stageNo < kBossStageCount;
  if (firstClear && bossStage) {
    game.ctrlFunc = scene<&APPLET::WeaponGetInit>;
    return;
  }
  game.sceneStep = firstClear ? 0 : -1;
  game.saveStageClear();
  if (game.stageNo == Stage::kFortress6) return;

  game.ClearScreen();
  if (bossStage) {
    game.ctrlFunc = scene<&APPLET::StageSelectInit>;
    return;
  }
  game.media.stockBgm = Music::kNone;
  game.fortressReturn = true;
  game.stageClearState = false;
  game.menuRedraw = true;
  game.sceneArg = game.stageNo;
  game.ctrlFunc = scene<&APPLET::GormStageSelectInit>;
}

}  // namespace

uint16_t GENERAL_TASK::GTS_P_Apper() {
  APPLET& game = *applet;
  GT_PARAM& p = *param;
  // The beam gathers speed: 64 px, then 128, then 192. After the landing this still pushes him
  // below startY in each frame, which leads him back into the block that waits for the animation
  // to end.
  p.vy += kBeamSpeed;
  p.Move();

  if (p.y > game.startY) {
    p.y = game.startY;
    p.vy = 0;
    if (p.reqAnim != HeroAnim::kBeamIn) {
      p.reqAnim = HeroAnim::kBeamIn;
      playSound(Sound::kTeleport);
    } else if (p.animEnded() && game.stageNo == Stage::kFortress6 && game.viewOrder() == 0) {
      hero::fall(*this);  // The last stage starts with a drop.
    } else if (p.animEnded()) {
      hero::stand(*this);
    }
  }
  ActionSub();
  return kStay;
}

uint16_t GENERAL_TASK::GTS_P_Warp() {
  APPLET& game = *applet;
  GT_PARAM& p = *param;
  if (p.animEnded() && waitOutOfSight(p) >= kWarpFrames) {
    prepareArrival(game, p);
    if (game.warpAway) game.mapFirstDrawP = true;
    game.warpAway = !game.warpAway;

    if (game.warpPad == kCentrePad) {
      OrderMomentMove(kGormRoomOrder);
    } else if (game.warpPad == kReturnPad) {
      moveToHub(*this);
    } else {
      moveToArena(*this);
    }
  }
  ActionSub();
  return kStay;
}

// BOSS RUSH goes from arena to arena through a black screen.
uint16_t GENERAL_TASK::GTS_P_Warp_Test() {
  APPLET& game = *applet;
  GT_PARAM& p = *param;
  if (p.animEnded()) {
    game.blackFrame = true;
    // chooseRushBoss changes the rush's state, so it must stand behind the wait, where && keeps it
    // from running too early.
    if (waitOutOfSight(p) >= hero::kRushWarpFrames && chooseRushBoss(game)) {
      prepareArrival(game, p);
      game.warpAway = true;
      game.mapFirstDrawP = false;
      game.Map_G5_VsBossStartInit(1);
      moveToArena(*this);
    }
  }
  ActionSub();
  return kStay;
}

uint16_t GENERAL_TASK::GTS_P_WarpEnd() {
  APPLET& game = *applet;
  GT_PARAM& p = *param;
  if (p.animEnded()) {
    hero::stand(*this);
    p.dir = Dir::kRight;
    p.clearEvents(EventBit::kEnded);
  }
  if (p.takeActionPoint()) {
    playSound(Sound::kTeleport);
    // chooseRushBoss puts a stage number into warpPad, so a value from 0 to kBossStageCount - 1
    // means a boss to fight.
    const bool rematch = game.warpPad >= 0 && game.warpPad < kBossStageCount;
    if (rematch || game.warpPad == kCentrePad) game.bossIntroOn = true;
    if (game.warpPad == kCentrePad) game.Map_G5_BossCleate();
    game.enablePlaySoftKeys();
    game.blackFrame = false;
  }
  ActionSub();
  TikeiCheck();
  WaterCheck();
  return kStay;
}

// Puts the view on the screen with this order number, and the hero in the middle of it.
void GENERAL_TASK::OrderMomentMove(int order) {
  APPLET& game = *applet;
  if (game.stageNo != Stage::kFortress5) {
    const ActorRef player = game.playerTask;
    game.GameInitSet();
    game.playerTask = player;  // He outlives this reset.
  }
  game.scrollHold = false;
  game.requestFullRedraw();

  for (int column = 0; column < game.gridW; ++column) {
    for (int row = 0; row < game.gridH; ++row) {
      // Goes column by column and takes the first match; without one showCell is not called and
      // nobody is placed.
      if (game.orderGrid[column][row] != order) continue;
      game.ObjectInit();
      return showCell(game, hero(), column, row);
    }
  }
}

uint16_t GENERAL_TASK::GTS_P_Clear() {
  enum Step { kRising, kPausing, kGone };
  APPLET& game = *applet;
  GT_PARAM& p = *param;
  int32_t& step = p.work[0];
  int32_t& pause = p.work[1];

  switch (step) {
    case kRising:
      if (p.atActionPoint()) p.y -= kBeamSpeed;
      if (!ScreenOutCheck(Edge::kTop)) break;
      // A circling shield must not stay behind.
      if (game.curWeapon == Weapon::kShield && game.lastShot[0]) {
        game.lastShot[0]->param->work[Work::kShieldHeroLeft] = 1;
      }
      pause = kPauseAfterLeaving;
      step = kPausing;
      break;
    case kPausing:
      // The pause takes eleven frames: 10 comes down to 0 in ten and to -1 in the eleventh, and
      // the twelfth leaves the stage.
      if (--pause < 0) step = kGone;
      break;
    default:
      leaveStage(game);
      return kRemove;
  }
  ActionSub();
  return kStay;
}
