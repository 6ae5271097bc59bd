// The page of weapons that stops play, and the quick switch that does not.
#include <cstdio>
#include <cstring>

#include "applet/screens/menu_kit.h"
#include "applib/device_system.h"
#include "data/actor_data.h"
#include "data/gauges.h"
#include "data/weapon_menu.h"

namespace {

constexpr COLOR_WORD kPageColour = 0xff780000;
constexpr _AEERect kBoxes[] = {
    {7, 6, 226, 155}, {7, 160, 226, 33}, {7, 192, 77, 43}, {83, 192, 73, 43}, {155, 192, 78, 43}};
constexpr int kHeadingX = 68;
constexpr int kHeadingY = 15;

// A cell is placed by its icon.
constexpr int kColumnX[] = {24, 134};
constexpr int kFirstRowY = 36;
constexpr int kRowHeight = 20;
constexpr int kIconSize = 16;
constexpr int kNameOffsetX = 23;
constexpr int kNameOffsetY = 4;
constexpr int kGaugeOffsetX = 25;
constexpr int kGaugeOffsetY = 7;

// The bottom row: tanks, the hero, lives.
constexpr int kStockIconY = 205;
constexpr int kStockCountY = 219;
constexpr int kTankCountX = 49;
constexpr int kFigureX = 120;
constexpr int kFigureY = 225;
constexpr int kFigureWorldX = 129;
constexpr int kFigureAnim = 12;
constexpr int kHeadX = 172;
constexpr int kLivesX = 198;
constexpr int kUnlimitedY = 213;

constexpr _AEERect kTickerClip{30, 0, 180, 240};
constexpr int kTickerY = 170;
constexpr int kTickerDelay = 10;
constexpr int kTickerSpeed = 4;
constexpr int kTickerCharWidth = 6;
constexpr int kTickerGap = 120;

constexpr int kPlayGaugeX = 24;
constexpr int kPlayGaugeY = 229;

// Even cells stand in the left column and odd ones in the right. Cell 5 lies at x = 134 and y = 36
// + 20 * 2 = 76.
int cellX(WeaponSlot cell) { return kColumnX[cell % 2]; }
int cellY(WeaponSlot cell) { return kFirstRowY + kRowHeight * (cell / 2); }
bool owns(const APPLET& applet, int weapon) { return applet.ownedWeapons & WeaponNom2[weapon]; }

// The eight weapons have colours of their own, and the items share a ninth. -1 for neither.
int colourSetOf(int weapon) {
  // The buster is weapon 0 in this numbering of sets, so the boss weapons shift down by one:
  // weapon 1 uses set 0. Each item gets Kind-independent set kItem1 - 1.
  if (weapon == Weapon::kBuster || weapon == Weapon::kEnergyTank) return -1;
  return weapon < Weapon::kItem1 ? weapon - 1 : Weapon::kItem1 - 1;
}

// Sets only what the page draws with. The pointers lead into the palette sets of the applet, and
// null stands for no weapon colours, so -1 does not become an index.
void previewWeapon(APPLET& applet, int weapon) {
  const int set = colourSetOf(weapon);
  applet.heroWeaponPalette = set < 0 ? nullptr : applet.heroWeaponPalSet[set].data();
  applet.iconWeaponPalette = set < 0 ? nullptr : applet.iconWeaponPalSet[set].data();
}

void unlightIcon(APPLET& applet, int weapon) {
  applet.SetPalette(slot::kWeaponIcons + weapon, pal::kNone);
}

void restartTicker(APPLET& applet) {
  applet.tickerX = 0;
  // runTicker moves the text once this count is above 0, so a new text stands still for ten frames
  // and moves in the eleventh.
  applet.tickerWait = -kTickerDelay;
}

// A tank is spent even at full life.
void useTank(APPLET& applet) {
  if (applet.energyTanks <= 0) return;
  --applet.energyTanks;
  // An allowance of points rather than a target: refillLife takes one from it for each point of
  // life and drops the rest when life is full.
  applet.lifeRefill = kFullLife;
  if (applet.hero().hp < kFullLife) applet.refillOn = true;
}

// ---- Drawing ------------------------------------------------------------------------------------

// Over the weapon gauge of play, which is built again when play comes back.
void buildGaugePage(APPLET& applet) {
  // The buster's bar shows the hero's life, so his hp is copied in before the bars are drawn. It
  // counts one point per tick, while the energy of the others is divided by kEnergyPerTick.
  applet.WeaponEnergy[Weapon::kBuster] = applet.hero().hp;
  applet.dibManager.SetDestinationClear(kWeaponGauge);
  // Ends before the tank, which is shown as a number in the bottom row.
  for (int weapon = Weapon::kBuster; weapon < Weapon::kEnergyTank; ++weapon) {
    if (!owns(applet, weapon)) continue;
    const WeaponSlot cell = WeaponToSlot[weapon];
    const int perTick = weapon == Weapon::kBuster ? 1 : kEnergyPerTick;
    applet.GaugeDrawWS(cellX(cell) + kGaugeOffsetX, cellY(cell) + kGaugeOffsetY,
                       applet.WeaponEnergy[weapon] / perTick, weapon);
  }
  applet.dibManager.ReleaseDestination(kWeaponGauge);
}

void drawPage(APPLET& applet) {
  applet.fillScreen(kPageColour);
  for (const _AEERect& box : kBoxes) applet.WEPRect(box.x, box.y, box.dx, box.dy);
  for (int letter = cut::kWeaponHeadingFirst; letter <= cut::kWeaponHeadingLast; ++letter) {
    applet.Draw(kHeadingX, kHeadingY, ConvData[letter]);
  }
}

void drawCell(APPLET& applet, int weapon) {
  const WeaponSlot cell = WeaponToSlot[weapon];
  const bool lit = cell == applet.menuCursor;
  const int y = cell == kTankSlot ? kStockIconY : cellY(cell);
  // The red palette stays on the icon's slot after this frame, so whoever moves the cursor away
  // has to call unlightIcon for the old cell.
  if (lit) applet.SetPalette(slot::kWeaponIcons + weapon, pal::kIconArm);
  applet.Draw(cellX(cell), y, 0, 0, kIconSize, kIconSize, slot::kWeaponIcons + weapon,
              ggz::kWeaponIcons + weapon);
  if (cell == kTankSlot) return;  // the tank has no name
  applet.DrawImageFont(WeaponSlotName[cell], cellX(cell) + kNameOffsetX, y + kNameOffsetY,
                       FontAlign::kLeft, lit ? applet.fontPalRed.data() : nullptr);
}

template <typename Visitor>
void forEachFigureCut(const APPLET& applet, Visitor visit) {
  // A negative pattern would index before the start of the tables, so such a figure is passed
  // over, as is one that could not be created.
  if (!applet.overlayFigure || applet.overlayFigure->param->pattern < 0) return;
  const GT_PARAM& figure = *applet.overlayFigure->param;
  const int sheet = figure.imageSet - actor_data::kFirstSheet;
  for (int i = 0; i < applet.patternSize[sheet][figure.pattern]; ++i) {
    visit(applet.cutSet[sheet][applet.patternSet[sheet][figure.pattern][i]]);
  }
}

void drawCount(APPLET& applet, int count, int x) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%.2d", count);
  applet.DrawImageFont(digits, x, kStockCountY, FontAlign::kLeft);
}

void drawBottomRow(APPLET& applet) {
  applet.Draw(kHeadX, kStockIconY, ConvData[cut::kHeroHead], 0, applet.iconWeaponPalette);
  forEachFigureCut(applet, [&](const _C_CONV& cut) {
    applet.Draw(kFigureX, kFigureY, cut, Dir::kLeft, applet.heroWeaponPalette);
  });
  // Advances the animation by one frame after the figure is drawn, since the other actors are not
  // stepped while the page is open.
  if (applet.overlayFigure) applet.overlayFigure->ActionSub();

  if (applet.gameMode == Mode::kNormal) {
    applet.Draw(kLivesX, kUnlimitedY, ConvData[cut::kUnlimitedLives]);
  } else {
    drawCount(applet, applet.livesLeft, kLivesX);
  }
  drawCount(applet, applet.energyTanks, kTankCountX);
}

void runTicker(APPLET& applet) {
  const char* text = WeaponSlotText[applet.menuCursor];
  // A text of 40 letters is 6 * 40 + 120 = 360 wide and is gone after 90 moves of 4 pixels.
  // tickerX then becomes -180, which puts the text at 30 + 180 = 210, the right edge of the clip,
  // and it runs in from there.
  const int width = kTickerCharWidth * static_cast<int>(std::strlen(text)) + kTickerGap;
  applet.DrawClipText(text, kTickerClip.x - applet.tickerX, kTickerY, width, kMenuTextHeight,
                      DISPLAY::kFontText, kColorWhite, DISPLAY::kAlignLeft, kTickerClip.x,
                      kTickerClip.y, kTickerClip.dx, kTickerClip.dy);
  if (++applet.tickerWait > 0) applet.tickerX += kTickerSpeed;
  if (applet.tickerX >= width) applet.tickerX = -kTickerClip.dx;
}

// ---- Acting -------------------------------------------------------------------------------------

void refillLife(APPLET& applet) {
  // A reference to the hero's own hp, so each frame gives one point straight to him, and the
  // gauges are built again to show it.
  int8_t& life = applet.hero().hp;
  if (life < kFullLife && applet.lifeRefill > 0) {
    --applet.lifeRefill;
    ++life;
    applet.playSound(Sound::kRefill);
  }
  buildGaugePage(applet);
  if (life >= kFullLife || applet.lifeRefill <= 0) {
    applet.lifeRefill = 0;
    applet.refillOn = false;
  }
}

int cursorStep(KeyMask keys) {
  if (keys & KEY_LEFT) return -1;
  if (keys & KEY_RIGHT) return 1;
  // Two cells make a row, so up and down move by two.
  if (keys & KEY_UP) return -2;
  return keys & KEY_DOWN ? 2 : 0;
}

// Up and down run through the left column and the right one in turn.
WeaponSlot neighbour(WeaponSlot cell, int step) {
  const WeaponSlot next = cell + step;
  if (next >= 0 && next <= kTankSlot) return next;
  const int toRightColumn = step % 2 == 0 && cell % 2 == 0;
  return next < 0 ? kTankSlot - toRightColumn : toRightColumn;
}

void moveCursor(APPLET& applet) {
  const int step = cursorStep(repeatingKeys(applet));
  if (step == 0) return;
  applet.playSound(Sound::kCursor);
  restartTicker(applet);
  // Cleared before WeaponSelectCkpt goes on to look for the keys that close the page or choose a
  // cell.
  applet.keyTrigger = 0;

  // Must run before the cursor moves, while it still names the icon that was lit.
  unlightIcon(applet, SlotToWeapon[applet.menuCursor]);
  // Passes over cells whose weapon is not owned. If the cell it leaves is owned, the walk ends
  // there at the latest.
  do {
    applet.menuCursor = neighbour(applet.menuCursor, step);
  } while (!owns(applet, SlotToWeapon[applet.menuCursor]));
  previewWeapon(applet, SlotToWeapon[applet.menuCursor]);
}

// Deletes the figure, so anything that still reads overlayFigure has to come first, as in
// closeUnchanged.
void close(APPLET& applet, SCENE_FUNC next) {
  applet.gtManager.Delete(applet.overlayFigure);
  applet.ctrlFunc = next;
  applet.playSound(Sound::kTeleport);
}

void closeWithBuster(APPLET& applet) {
  applet.curWeapon = Weapon::kBuster;
  applet.WeaponPltUpdate();
  close(applet, scene<&APPLET::WeaponSelectEnd>);
}

void closeUnchanged(APPLET& applet) {
  // Using a tank leaves it as the current weapon with the page still open. It has to be replaced
  // before the next line, because WeaponPltUpdate would spend another tank.
  if (applet.curWeapon == Weapon::kEnergyTank) applet.curWeapon = Weapon::kBuster;
  applet.WeaponPltUpdate();
  // savedTitleCursor keeps the cell the page was opened on, while menuCursor may have moved since.
  // The preview goes back to that cell's weapon, and the figure's slots take its colours.
  const int openedOn = SlotToWeapon[applet.savedTitleCursor];
  unlightIcon(applet, openedOn);
  previewWeapon(applet, openedOn);
  forEachFigureCut(applet, [&](const _C_CONV& cut) {
    applet.ChangePalette(cut.slot, applet.heroWeaponPalette);
  });
  applet.keyHeld = 0;
  close(applet, scene<&APPLET::WeaponSelectEnd>);
}

void chooseCell(APPLET& applet) {
  applet.curWeapon = SlotToWeapon[applet.menuCursor];
  applet.WeaponPltUpdate();
  // For a tank the call above has already spent it, and the page stays open so that the refill can
  // be watched.
  if (applet.curWeapon != Weapon::kEnergyTank) close(applet, scene<&APPLET::GameMainInit>);
}

// The page animates the figure itself; the pool stands still.
GENERAL_TASK* createFigure(APPLET& applet) {
  GENERAL_TASK* figure =
      applet.gtManager.Entry(Group::kObject, Chara::kPlayer, kFigureWorldX, kFigureY,
                             ImageSet::kPlayer, kFigureAnim, Kind::kPlayerStand, 0);
  if (!figure) return nullptr;
  figure->Initialize(DrawPri::kPlayer, Dir::kLeft, kFullLife, kNoLink);
  figure->parent = figure;
  return figure;
}

}  // namespace

void APPLET::WeaponSelectInit() {
  tamo_lib::Lib_DeviceSystem::setFps(kMenuFps);
  // After a cleared stage the page does not open: control goes straight back to play with the soft
  // keys off.
  if (stageClearState) {
    disableSoftKeys();
    ctrlFunc = scene<&APPLET::GameMainInit>;
    return;
  }
  if (!musicPlays(*this)) media.requestStock();
  playSound(Sound::kMenuOpen);
  menuCursor = savedTitleCursor = WeaponToSlot[curWeapon];
  restartTicker(*this);

  pad->set(PAD_MODE_MENU);
  pad->back_disp(true, KEY_SOFT_RIGHT);
  slstFunc = scene<&APPLET::SLST_V_Buster>;
  srstFunc = ReturnTask;
  srdtFunc = scene<&APPLET::SRDT_Back>;
  refillOn = false;
  overlayFigure = createFigure(*this);
  for (int weapon = 0; weapon < kWeaponSlots; ++weapon) {
    if (owns(*this, weapon)) unlightIcon(*this, weapon);
  }

  ctrlFunc = scene<&APPLET::WeaponSelectCtrl>;
  drawFunc = ReturnTask;
  ckptFunc = scene<&APPLET::WeaponSelectCkpt>;
  buildGaugePage(*this);
}

// Empty because the page draws and acts in WeaponSelectCkpt.
void APPLET::WeaponSelectCtrl() {}

void APPLET::WeaponSelectCkpt() {
  drawPage(*this);
  for (int weapon = 0; weapon < kWeaponSlots; ++weapon) {
    if (owns(*this, weapon)) drawCell(*this, weapon);
  }
  // The gauges were drawn to a page of their own and are laid on after drawPage has filled the
  // screen.
  DrawBackBuf2(0, 0, kWeaponGauge, kWholeScreen);
  drawBottomRow(*this);
  runTicker(*this);

  // Keys wait until the refill is over, so the page cannot be closed halfway through it.
  if (refillOn) {
    refillLife(*this);
    return;
  }
  media.StopRequest(Sound::kRefill);
  moveCursor(*this);
  if (triggered(*this, KEY_SOFT_LEFT)) {
    closeWithBuster(*this);
  } else if (triggered(*this, KEY_SOFT_RIGHT) || pressed(Action::kWeapon)) {
    closeUnchanged(*this);
  } else if (triggered(*this, KEY_SELECT)) {
    chooseCell(*this);
  }
}

// Play does not hear the finger that closed the page until it is lifted (VirtualPad::set).
void APPLET::WeaponSelectEnd() {
  GameMainInit();
  KeyReset();
}

// Does more than set colours: with the tank as current weapon it spends one and leaves the
// palettes as they are. For a weapon with colours the preview is left to the caller, as in
// WeaponAutoSelect.
void APPLET::WeaponPltUpdate() {
  if (curWeapon == Weapon::kEnergyTank) {
    useTank(*this);
    return;
  }
  const int set = colourSetOf(curWeapon);
  SetPaletteEx2(slot::kHero, set < 0 ? pal::kNone : pal::kHeroWeapons + set);
  SetPalette2(slot::kItems, set < 0 ? pal::kNone : pal::kItemWeapons + set);
  if (set < 0) previewWeapon(*this, Weapon::kBuster);
}

void APPLET::WeaponAutoSelect() {
  menuCursor = savedTitleCursor = WeaponToSlot[curWeapon];
  do {
    // The remainder keeps the tank out of the round. Stopping at cell 0, owned or not, makes sure
    // that the loop ends.
    menuCursor = (menuCursor + 1) % kTankSlot;
  } while (menuCursor != 0 && !owns(*this, SlotToWeapon[menuCursor]));

  // With no other weapon to switch to the cursor comes back to its old cell, and nothing but the
  // sound follows.
  if (menuCursor != savedTitleCursor) {
    curWeapon = SlotToWeapon[menuCursor];
    WeaponPltUpdate();
    previewWeapon(*this, curWeapon);
    weaponShown = WeaponEnergy[curWeapon];
    WeaponGuageCreate(kPlayGaugeX, kPlayGaugeY, weaponShown / kEnergyPerTick, curWeapon);
  }
  playSound(Sound::kTeleport);
}
