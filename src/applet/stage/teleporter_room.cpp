// The fifth fortress stage: eight pads lead to rematches, and then one to Gorm's machine.
#include "actors/core/shared_words.h"
#include "applet/core/applet.h"
#include "data/boss_rooms.h"
#include "data/doors.h"

namespace {

// The room is in the stage twice: with its eight pads, and two rows down with only the last one.
constexpr int kPadRoom = 0;
constexpr int kClearedRoom = 40;
constexpr int kClearedRoomY = 2 * kBlockHeight;

// The teleporters that are not on a pad, in world pixels; the return one from its room's left.
constexpr int kCentreTeleporterX = 120;
constexpr int kCentreTeleporterY = 528;
constexpr int kReturnTeleporterX = 24;
constexpr int kReturnTeleporterY = 160;

// The rematch rooms are the stage's second block across, the flooded one its third.
constexpr int kArenaColumn = 1;
constexpr int kFloodedArenaColumn = 2;

// Where the hero comes back: on a teleporter, from its corner, or at the left of a boss's room.
constexpr int kOnTeleporterX = 8;
constexpr int kOnTeleporterY = 32;
constexpr int kArenaEntryX = 32;

constexpr int kMachineEntranceAnim = 10;

// Gorm's machine, made in its room at the end.
constexpr int kGormMachineX = 176;
constexpr int kGormMachineY = 416;

GENERAL_TASK* createTeleporter(APPLET& applet, int x, int y, int pad) {
  GENERAL_TASK* teleporter =
      applet.ObjCreate(Kind::kTeleporter, Chara::kTeleporter, ImageSet::kTeleporter, x, y, 0);
  if (teleporter) teleporter->param->work[Work::kTeleporterPad] = pad;
  return teleporter;
}

void createCentreTeleporter(APPLET& applet) {
  createTeleporter(applet, kCentreTeleporterX, kCentreTeleporterY, kCentrePad);
}

}  // namespace

void APPLET::Map_G5_Warp_Cleate() {
  const int order = viewOrder();
  if (order == kClearedRoom) createCentreTeleporter(*this);
  if (order != kPadRoom) return;
  for (int pad = 0; pad < kBossStageCount; ++pad) {
    if (warpBossBeaten[pad]) continue;
    padTeleporter[pad] = createTeleporter(*this, sWarpInitPos[pad].x, sWarpInitPos[pad].y, pad);
  }
}

void APPLET::Map_G5_Warp_Check() {
  const StateFunc warp = gameMode == Mode::kBossRush ? state<&GENERAL_TASK::GTS_P_Warp_Test>
                                                     : state<&GENERAL_TASK::GTS_P_Warp>;
  if (!warpRequest || heroIn(warp)) return;
  changeHeroState(warp);
  hero().reqAnim = HeroAnim::kWarpOut;
  playSound(Sound::kConfirm);
  disableSoftKeys();
  warpRequest = false;
}

void APPLET::Map_G5_VsBossStartInit(int padsLeft) {
  bossStartState = bossLifeBar = 0;
  bossIntroOn = false;
  media.playAsStock(Music::kFortressInner, kLoopForever);
  if (returnPadOn && returnPad) returnPad->markForRemoval();
  returnPadOn = false;
  if (padsLeft < 1) createCentreTeleporter(*this);
}

void APPLET::Map_G5_Warp_BossDown() {
  if (heroDying() || warpPad < 0 || warpPad >= kBossStageCount) return;
  const bool rush = gameMode == Mode::kBossRush;
  if (GENERAL_TASK* teleporter = padTeleporter[warpPad]; teleporter && !rush) {
    teleporter->markForRemoval();
  }
  padTeleporter[warpPad] = nullptr;
  warpBossBeaten[warpPad] = true;

  const int roomX = (warpPad == kFloodedPad ? kFloodedArenaColumn : kArenaColumn) * kBlockWidth;
  // In BOSS RUSH the way out leads on to the next boss.
  returnPad = createTeleporter(*this, roomX + kReturnTeleporterX, kReturnTeleporterY,
                               rush ? kNextRushBossPad : kReturnPad);
  returnPadOn = true;
  if (rush) {
    ++bossRushIndex;
    rushWarpTaken = false;
  }
}

// Stands the hero where a teleport ends: on the pad he left from, or at the left of a boss's room.
void APPLET::Map_G5_Warp_End() {
  if (!warpArrive) return;
  const int order = viewOrder();
  GT_PARAM& p = hero();
  if (order == kPadRoom || order == kClearedRoom) {
    const WarpPadPosition& pad = sWarpInitPos[lastWarpPad];
    p.x = px(pad.x + kOnTeleporterX);
    p.y = px(pad.y + kOnTeleporterY + (order == kClearedRoom ? kClearedRoomY : 0));
  } else {
    p.x = px(queryCol * kBlockWidth + kArenaEntryX);
    p.y = px(rowTopY(queryRow) + kArenaFloorY);
  }
  changeHeroState(state<&GENERAL_TASK::GTS_P_WarpEnd>);
  p.reqAnim = HeroAnim::kWarpIn;
  warpArrive = false;
}

void APPLET::Map_G5_BossCleate() {
  createBoss(Chara::kGormMachine, kGormMachineX, kGormMachineY, Dir::kRight);
  GT_PARAM& machine = boss();
  machine.work[Work::kBossRole] = GormRole::kMachine;
  machine.reqAnim = kMachineEntranceAnim;
  media.playAsStock(Music::kBoss, kPlayLooping);
}
