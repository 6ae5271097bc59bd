// The order of a BOSS RUSH round, and the banner before it.
#include <algorithm>
#include <string>

#include "actors/core/shared_words.h"
#include "actors/player/hero.h"
#include "applet/screens/menu_kit.h"
#include "applib/device_system.h"
#include "data/doors.h"
#include "platform/engine/system.h"

namespace {

// Bounds the random draws, so that building the list ends even if the generator keeps repeating
// itself.
constexpr int kMaxDraws = 10000;

constexpr int kBannerFrames = 30;
constexpr int kBannerY = 105;
constexpr int kBannerHeight = 24;
constexpr int kLastNumberedRound = 10;

// Teleporters outlive every warp, so those of the round before have to go by hand.
void renewTeleporters(APPLET& applet) {
  for (GENERAL_TASK* object = applet.gtManager.first(Group::kObject); object;) {
    // Read before the delete, because the object's own link must not be used after it.
    GENERAL_TASK* next = object->next;
    if (object->param->chara == Chara::kTeleporter) applet.gtManager.Delete(object);
    object = next;
  }
  for (int pad = 0; pad < kBossStageCount; ++pad) {
    GENERAL_TASK* teleporter =
        applet.ObjCreate(Kind::kTeleporter, Chara::kTeleporter, ImageSet::kTeleporter,
                         sWarpInitPos[pad].x, sWarpInitPos[pad].y, 0);
    if (teleporter) teleporter->param->work[Work::kTeleporterPad] = pad;
    // Stored even when null, so a pad whose teleporter could not be created does not keep a
    // pointer to the deleted one.
    applet.padTeleporter[pad] = teleporter;
  }
  applet.warpBossBeaten.fill(false);
}

void warpToFirstBoss(GENERAL_TASK& player) {
  player.changeState(state<&GENERAL_TASK::GTS_P_Warp_Test>, HeroAnim::kWarpOut);
  player.param->x = 0;
  player.param->eventBits |= EventBit::kEnded;
  hero::framesAway(*player.param) = hero::kRushWarpFrames;  // away at once
}

}  // namespace

void APPLET::setBossRushStageListMake() {
  bossRushStageList.fill(-1);
  int count = 0;
  const auto append = [&](int stage) {
    if (std::ranges::count(bossRushStageList, stage) == 0) bossRushStageList[count++] = stage;
  };
  // A stage already in the list is refused without raising count, so draws of 3, 3, 5 give 3, 5.
  // The fill with -1 keeps the empty places from matching stage 0. The loop after this one adds
  // whatever the draws missed, in rising order.
  for (int draw = 0; draw < kMaxDraws && count < kBossStageCount; ++draw) {
    append(engine::randomNumber() % kBossStageCount);
  }
  for (int stage = 0; stage < kBossStageCount; ++stage) append(stage);
}

void APPLET::SC_RoundDispInit() {
  pad->set(PAD_MODE_MENU);
  pad->back_disp(false, 0);
  sceneTimer = 0;
  runAlone(*this, scene<&APPLET::SC_RoundDisp>, ReturnTask);
  tamo_lib::Lib_DeviceSystem::setFps(kMenuFps);
  menuInputLock = MenuLock::kOpen;
  renewTeleporters(*this);
}

void APPLET::SC_RoundDisp() {
  // bossRushRound counts from 0: 0 shows Round 1, and 9 or more shows Round 10.
  const int round = std::min(bossRushRound + 1, kLastNumberedRound);
  fillScreen(kColorBlack);
  drawCentredLabel(*this, ("Round " + std::to_string(round)).c_str(), kBannerY, kBannerHeight);
  // The banner ends on its 30th frame, or earlier on select. The hero has to be sent off before
  // GameMainInit, which is called directly and so runs in this same frame.
  if (++sceneTimer < kBannerFrames && !triggered(*this, KEY_SELECT)) return;
  if (playerTask) warpToFirstBoss(*playerTask);
  GameMainInit();
}
