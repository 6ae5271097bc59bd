// Boss doors: the shutter rolls up, the view slides through, and it comes down behind the hero.
#include "data/doors.h"

#include "actors/player/hero.h"
#include "applet/core/applet.h"

namespace {

// The values of doorState.
enum Step {
  kTouched,
  kOpening,
  kOpen,
  kSlideStart,
  kSliding,
  kClosingFirst,
  kClosingSecond,
  kClosed,
};

// The first door stands in the view's hidden margin until the view has moved on by this much.
constexpr int kFirstDoorOvershoot = 8;
constexpr int kSlideSpeed = 24;
constexpr fix8 kWalkSpeed = px(5);

// While a door opens, doorStep counts two for each chip.
constexpr int kOpeningStep = 2;
constexpr int kOpeningEnd = kDoorHeight * kOpeningStep;

// Chips that the door table has no room for.
constexpr int kLavaOpenBottom = 17;
constexpr int kLavaOpenSecond = 14;
constexpr int kPrismBossBlock = 19;
constexpr std::array<int, 2> kPrismBossBlockOpenChips = {29, 26};

// Attributes above this mark chips that a closing door has taken.
constexpr int kLastChipAttribute = 99;

int doorData(const APPLET& applet, int row) { return StageDoorDataTbl[row][applet.stageNo]; }

// Keeps the view from passing `x`, and notes the kind of door that stops it.
int holdAtDoor(APPLET& applet, int x, int kind) {
  if (applet.viewLeft() <= x) return 0;
  applet.setViewLeft(x);
  applet.doorKind = kind;
  return 1;
}

// Begins a step of a door's opening or closing: the door check may hold the view first. False
// when no door is under way, and the step does nothing.
bool beginDoorStep(APPLET& applet) {
  if (applet.doorKind == DoorKind::kNone) return false;
  applet.DoorCheck();
  return true;
}

// The lowest chip of the door ahead that is still closed, or null. A closed chip has the door's
// number, or one of the `variants` after it.
uint8_t* nextChipToOpen(APPLET& applet, int variants) {
  const int block = applet.viewBlock();
  if (block == kNoBlock || applet.doorKind == DoorKind::kBehindSecond) return nullptr;

  int stepsBefore = kOpeningEnd;
  for (int i = 0; i < kBlockChips; ++i) {
    const int offset = applet.chipNo[block][i] - doorData(applet, applet.doorKind);
    if (applet.chipAtb[block][i] != Chip::kShutter || offset < 0 || offset > variants) continue;
    stepsBefore -= kOpeningStep;
    if (stepsBefore == applet.doorStep) return &applet.chipNo[block][i];
  }
  return nullptr;
}

void openChip(APPLET& applet, uint8_t* chip, int number) {
  if (!chip) return;
  *chip = number;
  applet.requestFullRedraw();
  applet.doorStep += kOpeningStep;
}

int blockAtViewCentre(APPLET& applet) {
  return applet.GetCeilingBlockNo(applet.viewLeft() + kBlockWidth / 2 + 1, applet.viewTop());
}

bool isOpenChip(const APPLET& applet, int block, int number) {
  if (applet.stageNo == Stage::kPrism && block == kPrismBossBlock) {
    return number == kPrismBossBlockOpenChips[0] || number == kPrismBossBlockOpenChips[1];
  }
  return number == doorData(applet, DoorRow::kOpenBehindA) ||
         number == doorData(applet, DoorRow::kOpenBehindB) ||
         (applet.stageNo == Stage::kLava && number == kLavaOpenBottom);
}

// Closes the highest open chip of the door behind the hero.
void closeNextChip(APPLET& applet, int number) {
  const int block = blockAtViewCentre(applet);
  if (block == kNoBlock) return;

  for (int i = 0; i < kBlockChips; i += kBlockColumns) {
    if (applet.chipAtb[block][i] != Chip::kShutter) continue;
    if (!isOpenChip(applet, block, applet.chipNo[block][i])) continue;
    applet.chipNo[block][i] = number;
    applet.chipAtb[block][i] = Chip::kClosingShutter;
    applet.requestFullRedraw();
    ++applet.doorStep;
    return;
  }
}

void beginSequence(APPLET& applet) {
  applet.doorPassed = true;
  GT_PARAM& player = applet.hero();
  hero::rideMark(player) = -1;  // let go
  hero::platformTop(player) = 0;
  player.clear(StateBit::kRiding);
  applet.ObjectInit();
  applet.doorState = kOpening;
  applet.playSound(Sound::kDoor);
}

void arriveBehindDoor(APPLET& applet) {
  if (applet.doorKind == DoorKind::kSecond) {
    applet.doorHold = true;
    applet.doorState = kClosingSecond;
    applet.playSound(Sound::kDoor);
    return;
  }
  if (applet.doorKind != DoorKind::kFirst) return;

  applet.spawnWholeView = true;
  const bool closes = applet.stageNo != Stage::kFortress3 && applet.stageNo != Stage::kFortress6;
  applet.doorHold = applet.doorChipRedraw = applet.doorChipRedrawP = closes;
  if (closes) {
    applet.doorState = kClosingFirst;
    applet.playSound(Sound::kDoor);
    return;
  }
  applet.doorRedrawEnd = applet.doorRedrawEndP = true;
  applet.viewOrder();
  applet.doorCol = applet.queryCol;
  applet.doorState = kClosed;
  applet.Map_G3_BossStartCheck();
  applet.Map_G6_BossStartCheck();
}

void slide(APPLET& applet) {
  applet.moveView(kSlideSpeed);
  applet.hero().x += applet.hero().vx;
  const int endX = (applet.doorCol + 1) * kBlockWidth;
  if (applet.viewLeft() <= endX) return;
  applet.setViewLeft(endX);
  arriveBehindDoor(applet);
}

void endSequence(APPLET& applet) {
  GT_PARAM& hero = applet.hero();
  if (!hero.onGround()) hero.y += px(2);
  applet.DoorProClauseEnd();
  hero.vx = 0;
  applet.doorRedrawEnd = applet.doorRedrawEndP = false;
  applet.doorStep = applet.doorCol = 0;
  applet.doorKind = DoorKind::kNone;
  applet.doorState = kTouched;
  applet.BossFloorCheck();
  if (!applet.bossIntroOn) applet.enablePlaySoftKeys();
}

}  // namespace

// Answers 1 when a door holds the view.
int APPLET::DoorCheck() {
  if (fortressDoorScreen(stageNo) >= 0) return Map_G_DoorCheck();

  const int order = heroOrder();
  if (order == kNoOrder) return 0;
  const int left = queryCol * kBlockWidth;
  const int first = doorData(*this, DoorRow::kFirstScreen);
  const int second = doorData(*this, DoorRow::kSecondScreen);

  if (order == second + 1) {
    setViewLeft(left);
    bossFightOn = true;
    if (doorKind != DoorKind::kFirst) doorKind = DoorKind::kBehindSecond;
    return 1;
  }
  if (order == first && holdAtDoor(*this, left + kFirstDoorOvershoot, DoorKind::kFirst)) return 1;
  if (order == second && holdAtDoor(*this, left, DoorKind::kSecond)) return 1;
  if (order == first + 1 && viewLeft() < left) {
    setViewLeft(left);
    return 1;
  }
  return 0;
}

int APPLET::Map_G_DoorCheck() {
  const int order = heroOrder();
  const int left = queryCol * kBlockWidth;
  const int doorScreen = fortressDoorScreen(stageNo);
  if (order == doorScreen) return holdAtDoor(*this, left + kFirstDoorOvershoot, DoorKind::kFirst);
  if (order == doorScreen + 1) setViewLeft(left);
  return 0;
}

void APPLET::Door_Open() {
  // A hero who dropped in at the view's right edge can get here before the door holds the view.
  if (doorKind == DoorKind::kNone) {
    setViewLeft(hero().pixelX() / kBlockWidth * kBlockWidth + kFirstDoorOvershoot + 1);
    DoorCheck();
  }
  doorChipRedraw = doorChipRedrawP = true;
  doorState = kTouched;
  DoorProOpenSet();
  disableSoftKeys();
}

void APPLET::DoorProcessingSet() {
  switch (doorState) {
    case kTouched:
      beginSequence(*this);
      [[fallthrough]];
    case kOpening:
      DoorProOpenSet();
      break;
    case kOpen:
      doorState = kSlideStart;
      break;
    case kSlideStart:
      moveView(kSlideSpeed / 2);
      if (doorKind == DoorKind::kSecond) updateMapLayers();
      moveView(kSlideSpeed / 2);
      hero().x += hero().vx;
      doorState = kSliding;
      break;
    case kSliding:
      slide(*this);
      break;
    case kClosingFirst:
    case kClosingSecond:
      DoorProClauseSet();
      break;
    default:
      endSequence(*this);
  }
}

void APPLET::DoorProOpenSet() {
  if (doorKind == DoorKind::kNone) return;
  stageNo == Stage::kLava ? DoorProOpen_H() : DoorProOpen_All();
  if (doorChipRedraw && doorChipRedrawP && doorStep >= kOpeningEnd) DoorProOpenSet_End();
}

void APPLET::DoorProOpen_All() {
  if (!beginDoorStep(*this)) return;
  uint8_t* chip = nextChipToOpen(*this, 0);
  const bool top = doorStep >= kOpeningEnd - kOpeningStep;
  const int row = doorKind == DoorKind::kFirst
                      ? (top ? DoorRow::kFirstOpenTop : DoorRow::kFirstOpenLower)
                      : (top ? DoorRow::kSecondOpenTop : DoorRow::kSecondOpenLower);
  openChip(*this, chip, doorData(*this, row));
}

void APPLET::DoorProOpen_H() {
  if (!beginDoorStep(*this)) return;
  int number = doorData(*this, DoorRow::kFirstOpenLower);
  if (doorStep == 0) number = kLavaOpenBottom;
  if (doorStep == kOpeningStep) number = kLavaOpenSecond;
  openChip(*this, nextChipToOpen(*this, kLavaDoorOffsets.back()), number);
}

void APPLET::DoorProOpenSet_End() {
  if (heroDying()) return;
  if (doorKind == DoorKind::kFirst || doorKind == DoorKind::kSecond) hero().vx = kWalkSpeed;
  Map_G4_BossFloorCheck();
  doorRedrawEnd = doorRedrawEndP = true;
  doorStep = 0;
  ++doorState;
  viewOrder();
  doorCol = queryCol;
}

void APPLET::DoorProClauseSet() {
  stageNo == Stage::kLava ? DoorProClause_H() : DoorProClause_All();
  if (doorStep >= kDoorHeight) DoorProClauseSet_End();
}

void APPLET::DoorProClause_All() {
  if (!beginDoorStep(*this)) return;
  closeNextChip(*this, doorData(*this, DoorRow::kClosedBehind));
}

void APPLET::DoorProClause_H() {
  if (!beginDoorStep(*this)) return;
  const int offset = kLavaDoorOffsets[doorStep % kDoorHeight];
  closeNextChip(*this, doorData(*this, DoorRow::kClosedBehind) + offset);
}

void APPLET::DoorProClauseSet_End() {
  Map_G4_BossStartCheck();
  doorRedrawEnd = doorRedrawEndP = true;
  doorChipRedraw = doorChipRedrawP = doorHold = false;
  doorState = kClosed;
  viewOrder();
  doorCol = queryCol;
}

// The closed door becomes a wall: every marked chip of the column, whatever its mark.
void APPLET::DoorProClauseEnd() {
  const int block = blockAtViewCentre(*this);
  if (block == kNoBlock) return;
  for (int i = 0; i < kBlockChips; i += kBlockColumns) {
    if (chipAtb[block][i] > kLastChipAttribute) chipAtb[block][i] = Chip::kSolid;
  }
}

// A restart between the two doors finds the first one shut.
void APPLET::DoorChipCloseSet() {
  const int order = viewOrder();
  if (order != doorData(*this, DoorRow::kFirstScreen) + 1) return;
  const int block = OtoB(order);
  if (block == kNoBlock) return;

  int closed = 0;
  for (int i = 0; i < kBlockChips && closed < kDoorHeight; i += kBlockColumns) {
    if (chipAtb[block][i] != Chip::kShutter) continue;
    const int offset = stageNo == Stage::kLava ? kLavaDoorOffsets[closed] : 0;
    chipNo[block][i] = doorData(*this, DoorRow::kClosedBehind) + offset;
    chipAtb[block][i] = Chip::kSolid;
    ++closed;
  }
}
