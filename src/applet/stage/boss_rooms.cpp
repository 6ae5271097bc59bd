// Where boss fights begin, and the introductions that lead into them.
#include "data/boss_rooms.h"

#include "actors/core/shared_words.h"
#include "applet/core/applet.h"
#include "data/doors.h"

namespace {

// The values of bossStartState for a boss that drops in.
enum DropStep { kAppear, kDrop, kPose, kFillGauge, kFight };

constexpr fix8 kDropSpeed = px(18);
constexpr int kDropAnim = 1;
constexpr int kCraftLidAnim = 1;
constexpr int kGaugeFillSpeed = 2;

// The last boss's craft: its lid is drawn in front of it.
constexpr int kCraftLayer = 0;
constexpr int kLidLayer = 1;

// The order numbers of the fortress's boss rooms.
constexpr int kBlockPairRoom = 17;
constexpr int kTankRoom = fortressDoorScreen(Stage::kFortress3) + 1;
constexpr int kTurretRoom = fortressDoorScreen(Stage::kFortress4) + 1;
constexpr int kFinalRoom = fortressDoorScreen(Stage::kFortress6) + 1;

constexpr int kChaseStartX = 3075;
constexpr int kChaseScrollY = 1440;

// Where each fortress boss is made, in world pixels.
constexpr int kDragonX = 3220;  // below the view, from where he rises
constexpr int kDragonY = -1080;
constexpr int kTankX = 2152;
constexpr int kTankY = 2111;
constexpr int kCraftX = 1728;
constexpr int kCraftY = 672;

constexpr int kRematchX = 454;
constexpr int kRematchY = 100;

bool viewIsIn(APPLET& applet, int stage, int order) {
  return applet.stageNo == stage && applet.viewOrder() == order;
}

void beginIntroduction(APPLET& applet) {
  applet.bossIntroOn = true;
  applet.media.playAsStock(Music::kBoss, kPlayLooping);
}

void endIntroduction(APPLET& applet) {
  applet.bossIntroOn = false;
  applet.enablePlaySoftKeys();
}

void bringIn(APPLET& applet, const BossEntrance& entrance) {
  applet.createBoss(entrance.chara, entrance.x, entrance.y, Dir::kLeft);
  applet.boss().work[Work::kBossRole] = BossRole::kFighting;
  applet.gtManager.Caller();
  applet.bossStartState = kDrop;
}

void dropAndPose(APPLET& applet, const BossEntrance& entrance) {
  GT_PARAM& boss = applet.boss();
  switch (applet.bossStartState) {
    case kDrop:
      boss.y += kDropSpeed;
      if (entrance.drop == BossDrop::kThroughout) boss.reqAnim = kDropAnim;
      if (applet.bossTask && boss.y <= px(entrance.landingY)) break;
      boss.y = px(entrance.landingY);
      if (entrance.drop == BossDrop::kOnLanding) boss.reqAnim = kDropAnim;
      applet.bossStartState = kPose;
      break;
    case kPose:
      boss.reqAnim = entrance.poseAnim;
      applet.bossStartState = kFillGauge;
      break;
    case kFillGauge:
      applet.LifeDrawCharge();
      break;
    default:
      boss.reqAnim = entrance.fightAnim;
      endIntroduction(applet);
      applet.doorHold = false;
      applet.doorKind = DoorKind::kNone;
      applet.bossStartState = kAppear;
  }
}

// Gorm's machine lights up in three colours before its gauge fills.
void introduceGormMachine(APPLET& applet) {
  constexpr int kFirstColourStep = 3;
  constexpr int kColours = 3;
  constexpr int kGaugeStep = 7;
  int32_t& step = applet.bossStartState;
  if (step > kGaugeStep) {
    endIntroduction(applet);
    return;
  }
  if (step >= kFirstColourStep && step < kFirstColourStep + kColours) {
    applet.SetPalette(slot::kGorm, pal::kGormMachine1 + step - kFirstColourStep);
  }
  if (step < kGaugeStep) ++step;
  if (step == kGaugeStep) applet.LifeDrawCharge();
}

}  // namespace

void APPLET::createBoss(int chara, int x, int y, int dir) {
  bossTask = EnemyCreate(0, chara, x, y, dir);
  boss().hp = kFullLife;
}

void APPLET::BossFloorCheck() {
  if (viewOrder() != StageDoorDataTbl[DoorRow::kSecondScreen][stageNo] + 1) return;
  doorHold = spawnWholeView = true;
  beginIntroduction(*this);
}

void APPLET::Map_G1_BossStartCheck() {
  if (dragonFight || viewLeft() <= kChaseStartX || scrollY != kChaseScrollY) return;
  bossTask = EnemyCreate(0, Chara::kDragon, kDragonX, kDragonY, Dir::kRight);
  if (bossTask) bossTask->drawPri = DrawPri::kItem;
  // He runs faster than the view, and the blocks beyond it are not there yet.
  dragonFight = keepInView = true;
}

// The block pairs are in the walls already as the view flips down into their room.
void APPLET::Map_G2_BossFloorCheck() {
  if (!viewIsIn(*this, Stage::kFortress2, kBlockPairRoom - 1)) return;
  bossTask = gtManager.Entry(Group::kEnemy, Chara::kBlockPairController, 0, 0, ImageSet::kBlockPair,
                             0, Kind::kBlockPairController, 0);
  if (bossTask) bossTask->Initialize(DrawPri::kObject, Dir::kRight, kFullLife, kNoLink);
}

void APPLET::Map_G2_BossStartCheck() {
  if (viewIsIn(*this, Stage::kFortress2, kBlockPairRoom)) beginIntroduction(*this);
}

void APPLET::Map_G3_BossStartCheck() {
  if (!viewIsIn(*this, Stage::kFortress3, kTankRoom)) return;
  createBoss(Chara::kTank, kTankX, kTankY, Dir::kLeft);
  tankEntering = true;
  beginIntroduction(*this);
}

void APPLET::Map_G4_BossFloorCheck() {
  if (!viewIsIn(*this, Stage::kFortress4, kTurretRoom - 1)) return;
  bossTask = gtManager.Entry(Group::kEnemy, Chara::kTurretController, 0, 0, ImageSet::kTurret, 0,
                             Kind::kTurretController, 0);
  if (bossTask) bossTask->drawPri = DrawPri::kEnemy;
  boss().hp = kFullLife;
}

void APPLET::Map_G4_BossStartCheck() {
  if (viewIsIn(*this, Stage::kFortress4, kTurretRoom)) beginIntroduction(*this);
}

void APPLET::Map_G6_BossStartCheck() {
  if (!viewIsIn(*this, Stage::kFortress6, kFinalRoom)) return;
  // The lid first, then the craft behind it, which stays the boss.
  for (int layer : {kLidLayer, kCraftLayer}) {
    bossTask = EnemyCreate(0, Chara::kGormPhantom, kCraftX, kCraftY, Dir::kRight);
    if (!bossTask) continue;
    if (layer == kLidLayer) boss().reqAnim = kCraftLidAnim;
    boss().work[Work::kBossRole] = GormRole::kArriving;  // his craft and its lid, flying in
    bossTask->drawPri = layer;
  }
  beginIntroduction(*this);
}

void APPLET::VsBossStart() {
  const BossEntrance& entrance = kStageBosses[stageNo];
  if (bossStartState == kAppear) bringIn(*this, entrance);
  dropAndPose(*this, entrance);
}

void APPLET::Map_G5_VsBossStart() {
  if (warpPad < 0 || warpPad >= kBossStageCount) {
    Map_G_VsBossStart();
    return;
  }
  BossEntrance entrance = kStageBosses[kRematchStages[warpPad]];
  entrance.x = kRematchX + (warpPad == kFloodedPad ? kBlockWidth : 0);
  entrance.y = kRematchY;
  entrance.landingY = kArenaFloorY;
  if (bossStartState == kAppear) {
    bringIn(*this, entrance);
    bossFightOn = true;
    media.playAsStock(Music::kBoss, kPlayLooping);
    lastWarpPad = warpPad;
  }
  dropAndPose(*this, entrance);
}

void APPLET::Map_G_VsBossStart() {
  enum Step { kBegin, kGauge };
  if (bossStartState == kBegin) bossFightOn = true;
  if (stageNo == Stage::kFortress5) {
    introduceGormMachine(*this);
  } else if (bossStartState <= kGauge) {
    bossStartState = kGauge;
    LifeDrawCharge();
  } else {
    endIntroduction(*this);
  }
}

void APPLET::Map_G6_VsBossStart() {
  enum Step { kBegin, kWaitForBoss, kGauge, kStars };
  if (bossStartState == kBegin) {
    bossFightOn = true;
    bossStartState = kWaitForBoss;
  } else if (bossStartState == kGauge) {
    LifeDrawCharge();
  } else if (bossStartState == kStars) {
    GT_PARAM& phantom = boss();
    phantom.work[Work::kBossRole] = GormRole::kPhantom;
    phantom.work[Work::kStep] = 0;
    phantom.hp = kFullLife;
    StarBackDrawInit(kRoomStars, kPlainStars, kFromViewBlock);
    bossIntroOn = false;
  }
}

// One frame of the gauge's filling; when it is full the introduction goes on to its next step.
void APPLET::LifeDrawCharge() {
  if (bossLifeBar < kFullLife) {
    if (media.SearchMusic(Sound::kRefill) < 2) playSound(Sound::kRefill);
    bossLifeBar += kGaugeFillSpeed;
    return;
  }
  media.StopRequest(Sound::kRefill);
  bossLifeBar = kFullLife;
  ++bossStartState;
}
