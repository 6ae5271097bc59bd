// Which colours the picture slots wear: by stage, by screen and by animation frame.
#include <algorithm>

#include "applet/core/applet.h"

namespace {

// The slots of the sheets that stages recolour.
enum : DibSlot {
  kWormPipeSlot = 30,
  kSpringSlot = 34,
  kPropellerSlot = 38,
  kBlockStackSlot = 54,
  kMortarSlot = 56,
  kBlockSlot = 65,
  kBombBlockSlot = 67,
  kBirdSlot = 77,
  kDragonSlot = 99,
  kTankSlot = 105,
  kBlastChipSlot = slot::kChips + int{Stage::kBlast},
};

// `slot` is the first of two neighbouring slots, as SetEnemyPalette passes it to SetPaletteEx;
// kNone takes a palette off.
struct Recolouring {
  int stage;
  int slot;
  int palette;
};

// Order matters within a stage, since entries are applied from the top and a later one for the
// same slot wins: kSky first clears kWormPipeSlot, then gives it kEnemy10. A slot that a stage
// does not list is left as it was.
constexpr Recolouring kEnemyColours[] = {
    {Stage::kMarine, kBlockSlot, pal::kEnemy1},
    {Stage::kSky, kWormPipeSlot, pal::kNone},
    {Stage::kSky, kBirdSlot, pal::kEnemy11},
    {Stage::kSky, kWormPipeSlot, pal::kEnemy10},
    {Stage::kSwift, kWormPipeSlot, pal::kNone},
    {Stage::kLava, kBlockSlot, pal::kEnemy8},
    {Stage::kLava, kBombBlockSlot, pal::kEnemy8},
    {Stage::kLava, kPropellerSlot, pal::kEnemy4},
    {Stage::kLava, kSpringSlot, pal::kEnemy10},
    {Stage::kFern, kBirdSlot, pal::kEnemy12},
    {Stage::kSteel, kBlockStackSlot, pal::kEnemy9},
    {Stage::kSteel, kSpringSlot, pal::kEnemy9},
    {Stage::kPrism, kBlockSlot, pal::kEnemy1},
    {Stage::kPrism, kBombBlockSlot, pal::kEnemy1},
    {Stage::kPrism, kBlockStackSlot, pal::kEnemy10},
    {Stage::kPrism, kWormPipeSlot, pal::kEnemy10},
    {Stage::kPrism, kMortarSlot, pal::kEnemy2},
    {Stage::kBlast, kBlockStackSlot, pal::kEnemy10},
    {Stage::kBlast, kPropellerSlot, pal::kEnemy5},
    {Stage::kBlast, kBirdSlot, pal::kEnemy2},
    {Stage::kBlast, kMortarSlot, pal::kEnemy10},
    {Stage::kBlast, kBlastChipSlot, pal::kNone},
    {Stage::kFortress1, kBirdSlot, pal::kEnemy11},
    {Stage::kFortress1, kSpringSlot, pal::kEnemy8},
    {Stage::kFortress1, kWormPipeSlot, pal::kEnemy9},
    {Stage::kFortress1, kDragonSlot, pal::kNone},
    {Stage::kFortress2, kBlockSlot, pal::kEnemy4},
    {Stage::kFortress2, kBombBlockSlot, pal::kEnemy4},
    {Stage::kFortress2, kPropellerSlot, pal::kEnemy4},
    {Stage::kFortress2, kMortarSlot, pal::kEnemy2},
    {Stage::kFortress3, kBlockSlot, pal::kEnemy6},
    {Stage::kFortress3, kBombBlockSlot, pal::kEnemy6},
    {Stage::kFortress3, kMortarSlot, pal::kEnemy2},
    {Stage::kFortress3, kTankSlot, pal::kNone},
    {Stage::kFortress4, kBlockSlot, pal::kEnemy7},
    {Stage::kFortress4, kBombBlockSlot, pal::kEnemy7},
    {Stage::kFortress5, slot::kGorm, pal::kDragon3},
    {Stage::kFortress6, slot::kGorm, pal::kNone},
};

constexpr int kTurretGaugeRow = 18;
constexpr int kFullDarkness = 255;

// The screens from which the breakable blocks wear their second colours.
constexpr int kPrismRecolourScreen = 13;
constexpr int kFortressRecolourScreen = 6;

// The screens at which the sky over the demolition tower turns to dusk, then to night.
constexpr int kDuskScreen = 11;
constexpr int kNightScreen = 12;

// The colours that a missing or short file lacks stay as they are.
void readPalette(APPLET& applet, int number, Palette& colours) {
  std::vector<uint8_t> file;
  const int size =
      applet.fileManager.LoadGGZData(LOAD_FILE_NAME, ggz::kFirstPalette + number, &file);
  if (size / 3 < kPaletteColors) FILE_MANAGER::reportDamaged(ggz::kFirstPalette + number);
  // Only whole colours are taken: a size of 10 replaces three and ignores the last byte, and a
  // size of 0 replaces none.
  for (int i = 0; i < std::min(size / 3, kPaletteColors); ++i) {
    colours[i] = applet.dibManager.PaletteByteToInt(file.data(), 3 * i);
  }
}

// Layers count from 0, so layer i holds what is shown at palAniFrame i + 1. The default case gives
// each stage two consecutive palettes: stage number 3, layer 1 is kChipB1 + 7. kSwift and kSteel
// use one palette whatever the layer.
int layerPalette(int stage, int layer) {
  switch (stage) {
    case Stage::kSwift:
      return pal::kChipQ;
    case Stage::kLava:
      return pal::kChipH1 + layer;
    case Stage::kSteel:
      return pal::kChipM1;
    case Stage::kPrism:
      return pal::kChipF1 + layer;
    case Stage::kFortress2:
      return pal::kChipG2First + layer;
    case Stage::kFortress5:
      return pal::kChipG5First + layer;
    default:
      return pal::kChipB1 + 2 * stage + layer;
  }
}

// GetOrderNo takes 1 off x before finding the column, hence the 1 added here. With screens 256
// pixels wide, a view at 127 still answers for the first column and one at 128 for the second.
int orderAtViewCentre(APPLET& applet) {
  return applet.GetOrderNo(applet.viewLeft() + kBlockWidth / 2 + 1, applet.viewTop());
}

int skyPalette(int order) {
  if (order < kDuskScreen) return pal::kNone;
  return order == kDuskScreen ? pal::kChipC1 : pal::kChipC2;
}

}  // namespace

void APPLET::SetPalette(int slot, int palette) {
  if (palette == pal::kNone) {
    dibManager.ReleasePalette(slot);
  } else {
    dibManager.LoadPalette(slot, ggz::kFirstPalette + palette);
  }
}

// Differs from SetPalette only in how it loads; kNone goes through the same release.
void APPLET::SetPalette2(int slot, int palette) {
  if (palette == pal::kNone) {
    dibManager.ReleasePalette(slot);
  } else {
    dibManager.LoadPalette2(slot, ggz::kFirstPalette + palette);
  }
}

// Takes up `slot` and the one after it: kBlockSlot covers 65 and 66, and kBombBlockSlot starts at
// 67, so the two pairs do not overlap.
void APPLET::SetPaletteEx(int slot, int palette) {
  SetPalette(slot, palette);
  SetPalette(slot + 1, palette);
}

void APPLET::SetPaletteEx2(int slot, int palette) {
  SetPalette2(slot, palette);
  SetPalette2(slot + 1, palette);
}

void APPLET::SetEnemyPalette() {
  for (const Recolouring& entry : kEnemyColours) {
    if (entry.stage == stageNo) SetPaletteEx(entry.slot, entry.palette);
  }
  if (stageNo == Stage::kFortress4) bossGaugeKind = kTurretGaugeRow;
}

void APPLET::LoadCursorFontPalette() {
  readPalette(*this, pal::kFontBlue, fontPalBlue);
  readPalette(*this, pal::kFontRed, fontPalRed);
  readPalette(*this, pal::kFontGreen, fontPalGreen);
}

void APPLET::LoadWeaponPalette() {
  // The hero's set gives the length for both, so iconWeaponPalSet must have at least as many
  // places.
  for (int i = 0; i < std::ssize(heroWeaponPalSet); ++i) {
    readPalette(*this, pal::kHeroWeapons + i, heroWeaponPalSet[i]);
    readPalette(*this, pal::kItemWeapons + i, iconWeaponPalSet[i]);
  }
}

// Painter calls this before it draws a layer's chips, and the palette stays on the sheet until
// releaseLayerPalette takes it off. Both skip the same two stages; on kBlast the sheet's colours
// belong to the sky functions below.
void APPLET::StagePalChange(int layer) {
  if (stageNo == Stage::kFern || stageNo == Stage::kBlast) return;
  SetPalette(slot::kChips + stageNo, layerPalette(stageNo, layer));
}

// Chooses which finished layer is shown, 0 being the plain one. No palette changes here, so a new
// frame costs no redrawing of chips.
void APPLET::StagePalAni() {
  if (stageNo == Stage::kSwift) {
    // The layers are exchanged unseen, under full darkness.
    if (darkLevel >= kFullDarkness) palAniFrame = darkPalette ? 1 : 0;
    return;
  }
  // The test for 0 also protects the remainder taken below. The kSwift case returns before this,
  // so its exchange goes on while time is stopped.
  if (timeStopOn || playerFrozen || palAniCount == 0) return;

  // Rises and falls, so that the colours return through the middle frame. The index is phase / 2,
  // so palAniCount must not exceed 8 here; phase 5 shows frame 2.
  constexpr std::array<int, 4> kSkyFrames = {0, 1, 2, 1};
  const int phase = sceneCount % palAniCount;
  switch (stageNo) {
    case Stage::kMarine:
    case Stage::kLava:
    case Stage::kFortress2:
    case Stage::kFortress5:
      // Here palAniCount is the number of frames, one step to a call: 3 gives 0, 1, 2, 0. In the
      // cases below it is the length of the cycle in sceneCount steps.
      if (++palAniFrame >= palAniCount) palAniFrame = 0;
      break;
    case Stage::kSky:
      palAniFrame = kSkyFrames[phase / 2];
      break;
    case Stage::kSteel:
      // Each frame lasts two counts: a palAniCount of 4 gives 0, 0, 1, 1. kSteel has a single
      // palette layer, so a higher frame would have no ring.
      palAniFrame = phase / 2;
      break;
    case Stage::kPrism:
      palAniFrame = phase / 5;
      break;
    default:
      break;
  }
}

// Breakable blocks change colour with the walls around them.
void APPLET::StagePalChangeBomBlock() {
  // Depends on where the view stands, so DrawBlockInit places the view first. A restart beyond the
  // change then gets the second colours at once.
  const int order = viewOrder();
  if (stageNo == Stage::kPrism) {
    SetPaletteEx(kBombBlockSlot, order < kPrismRecolourScreen ? pal::kEnemy1 : pal::kEnemy3);
  } else if (stageNo == Stage::kFortress2) {
    SetPaletteEx(kBombBlockSlot, order < kFortressRecolourScreen ? pal::kEnemy4 : pal::kEnemy5);
  }
}

// For a restart, which may land anywhere, so the palette is set whatever the screen. It must
// precede the redraw, as chips take their colours when drawn into the ring.
void APPLET::Map_CS_WarpScreenPalChange() {
  SetPalette(kBlastChipSlot, skyPalette(orderAtViewCentre(*this)));
}

void APPLET::Map_CS_ScreenPalChange() {
  const int order = orderAtViewCentre(*this);
  // Acts only around the change: order 10 removes the palette, which restores the day sky on the
  // way back down, 11 sets dusk and 12 night. Elsewhere the sheet keeps what it has.
  if (order >= kDuskScreen - 1 && order <= kNightScreen)
    SetPalette(kBlastChipSlot, skyPalette(order));
}
