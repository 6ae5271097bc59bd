// Gorm flies home to his fortress, which rises into view. His craft counts sceneStep up as it goes.
#include <algorithm>

#include "actors/core/shared_words.h"
#include "actors/enemies/craft_part.h"
#include "applet/screens/fortress_map.h"
#include "applet/screens/menu_kit.h"

namespace {

constexpr int kCraftX = -24;
constexpr int kCraftY = 128;
enum Anim { kCraft, kLid, kPilot };

constexpr int kMusicStep = 8;
constexpr int kGoneStep = 15;
constexpr int kLastStep = 16;

constexpr COLOR_WORD kSkyColour = 0xef730000;
constexpr int kRiseSpeed = 4;

GENERAL_TASK* createPiece(APPLET& applet, int group, Anim anim, int kind, int priority) {
  GENERAL_TASK* piece = applet.gtManager.Entry(group, Chara::kGormMachine, kCraftX, kCraftY,
                                               ImageSet::kGorm, anim, kind, 0);
  if (piece) piece->drawPri = priority;
  return piece;
}

// The craft must exist already, since bossTask becomes the parent that the part follows.
GENERAL_TASK* createPart(APPLET& applet, Anim anim) {
  GENERAL_TASK* part =
      createPiece(applet, Group::kObject, anim, Kind::kGormBowing, DrawPri::kEffect);
  if (!part) return nullptr;
  part->param->work[craft_part::kFollows] = 1;
  part->parent = applet.bossTask;
  return part;
}

}  // namespace

void APPLET::SC_GormAnimInit() {
  scrollX = scrollY = 0;
  sceneStep = sceneFlag = 0;
  fortressIntroSeen = 1;
  // Marked on entry, so the intro counts as seen even if it is left before its end.
  progressWord(Save::kFortressIntroSeen) = 1;

  gtManager.AllDelete();
  bossTask = createPiece(*this, Group::kEnemy, kCraft, Kind::kGorm, DrawPri::kEnemy);
  if (bossTask) {
    bossTask->param->work[Work::kGormLeg] = GormLeg::kFlyingIn;
    bossTask->child[0] = createPart(*this, kPilot);
    bossTask->child[1] = createPart(*this, kLid);
  }

  media.se_play(Sound::kCraftHum, kLoopForever);
  // The scene stands in the draw slot and ReturnTask in the step slot, so SC_GormAnim has to step
  // the actors itself.
  runAlone(*this, ReturnTask, scene<&APPLET::SC_GormAnim>);
  disableSoftKeys();
}

void APPLET::SC_GormAnim() {
  // Each frame uncovers 4 more rows: a sceneFlag of 10 gives 40. The limit keeps the horizon from
  // going above the top of the screen.
  const int risen = std::min(kRiseSpeed * sceneFlag, kScreenSize);
  const int horizon = kScreenSize - risen;
  Fill(0, 0, kScreenSize, horizon, kSkyColour);
  if (risen > 0) {
    Fill(0, horizon, kScreenSize, risen, kColorBlack);
    drawCastle(*this, horizon, slot::kCastle);
  }

  if (sceneStep == kMusicStep) {
    media.StopRequest(Sound::kCraftHum);
    media.playAsStock(Music::kFortressMap, kPlayOnce);
  }
  // Hidden and not deleted, because the craft still has to count sceneStep past kLastStep, which
  // is what ends the scene.
  if (sceneStep == kGoneStep) gtManager.StateChange(TaskFlag::kHidden, true);
  stepActors();
  gtManager.DrawCaller();

  if (sceneStep > kLastStep) {
    ctrlFunc = scene<&APPLET::GormStageSelectInit>;
    // From here sceneStep belongs to the fortress map. It is set after stepActors, so that the
    // craft's counting in this frame cannot change it.
    sceneStep = kMapColoursFrame;
    sceneArg = -1;
  }
  ++sceneFlag;  // the craft holds it at 0 until it sets off
}
