// The grid of the eight bosses, with the fortress in its centre.
#include <algorithm>

#include "applet/screens/menu_kit.h"

namespace {

constexpr int kColumns = 3;
constexpr int kCellCount = 9;
constexpr int kRows = kCellCount / kColumns;
constexpr int kCellPitch = 64;
constexpr int kSkyCell = 1;
constexpr int kSwiftCell = 2;
constexpr int kFortressCell = 4;

// sceneTimer runs round the blink period while choosing, and on from kChosen after OK.
constexpr int kBlinkPeriod = 4;
constexpr int kMarksShownFrames = 2;
constexpr int kChosen = 5;
constexpr int kHandOver = 14;

enum Flash { kPlain, kFlashing, kJustOpened };

struct Colours {
  COLOR_WORD field, band;
};
constexpr Colours kPlainColours{0xf8604000, 0xe0d06000};
constexpr Colours kFlashColours{0xbcbcbc00, 0xffffff00};
constexpr COLOR_WORD kRuleColour = 0xf8f8f800;

// Behind each row of cells runs a band, with thin stripes of the field along its edges.
constexpr int kBandTop = 40;  // of the first row's band; the others follow a cell pitch apart
constexpr int kBandHeight = 16;
constexpr int kBandStripes[] = {1, 3, 12, 14};

// Three short rules at each side of the heading, and three across the foot of the screen.
constexpr int kHeadingY = 22;
constexpr int kHeadingRules[] = {17, 19, 21};
constexpr int kHeadingRuleLength = 64;
constexpr int kFootRules[] = {223, 225, 227};

// Within a cell: its frame, with the cursor's marks in the frame's corners, and two lines of
// name under it.
constexpr int kFrameX = 34;
constexpr int kFrameY = 26;
constexpr int kMarkSize = 4;
constexpr int kMarkOffsets[] = {1, 39};  // from the frame's left and top
constexpr int kNameX = 32;
constexpr int kShortNameX = 40;  // SKY, and the fortress's D&
constexpr int kNameY = 79;
constexpr int kBotX = 56;
constexpr int kGormX = 50;
constexpr int kSecondLineY = 87;

// The sheet of portraits is laid out like the screen.
constexpr _AEERect kSheet{40, 24, 160, 168};
constexpr int kPortraitWidth = 32;
constexpr int kPortraitHeight = 40;
constexpr int kOverhang = 8;  // the top of a portrait may stand out of its frame
constexpr int kClearedShade = 128;
constexpr _AEERect kSwiftOverhang[] = {{198, 25, 2, 3}, {196, 26, 2, 5}, {194, 31, 4, 1}};

int cellX(int cell) { return kCellPitch * (cell % kColumns); }
int cellY(int cell) { return kCellPitch * (cell / kColumns); }
int stageOf(int cell) { return cell < kFortressCell ? cell : cell - 1; }

bool canEnter(const APPLET& applet, int cell) {
  const auto first = applet.stageCleared.begin();
  return cell != kFortressCell || std::count(first, first + kBossStageCount, 1) == kBossStageCount;
}

void takeKeys(APPLET& applet) {
  if (triggered(applet, KEY_SELECT)) {
    if (canEnter(applet, applet.menuCursor)) {
      applet.slstFunc = scene<&APPLET::SLST_None>;
      applet.sceneTimer = kChosen;
      dropStockMusic(applet);
      applet.playSound(Sound::kConfirm);
    }
    applet.keyTrigger = 0;
  }
  const int before = applet.menuCursor;
  if (applet.CursolCtrlMulti()) {
    if (applet.menuCursor != before) applet.sceneTimer = 0;  // the marks show at once
    applet.playSound(Sound::kCursor);
  }
}

void enterCell(APPLET& applet) {
  if (applet.menuCursor == kFortressCell) {
    applet.ctrlFunc = applet.fortressIntroSeen ? scene<&APPLET::GormStageSelectInit>
                                               : scene<&APPLET::SC_GormAnimInit>;
    applet.sceneStep = applet.sceneArg = -1;
  } else {
    applet.stageNo = stageOf(applet.menuCursor);
    applet.ctrlFunc = scene<&APPLET::GameStartInit>;
  }
  dropStockMusic(applet);
  applet.media.AllStop();
}

void drawField(APPLET& applet, Colours colours) {
  applet.fillScreen(colours.field);
  for (int row = 0; row < kRows; ++row) {
    const int y = kBandTop + kCellPitch * row;
    applet.Fill(0, y, kScreenSize, kBandHeight, colours.band);
    for (int stripe : kBandStripes) applet.Fill(0, y + stripe, kScreenSize, 1, colours.field);
  }
  for (int y : kHeadingRules) {
    for (int x : {0, kScreenSize - kHeadingRuleLength}) {
      applet.Fill(x, y, kHeadingRuleLength, 1, kRuleColour);
    }
  }
  for (int y : kFootRules) applet.Fill(0, y, kScreenSize, 1, kRuleColour);
  applet.DrawImageFont("PRESS  START", kScreenSize / 2, kHeadingY, FontAlign::kCentre);
}

void drawFrameAndName(APPLET& applet, int cell) {
  const int x = cellX(cell);
  const int y = cellY(cell);
  const bool fortress = cell == kFortressCell;
  const bool shortName = fortress || cell == kSkyCell;
  applet.Draw(x + kFrameX, y + kFrameY, ConvData[cut::kStageFrame]);
  applet.DrawImageFont(StageSelectMenu[cell], x + (shortName ? kShortNameX : kNameX), y + kNameY,
                       FontAlign::kLeft);
  applet.DrawImageFont(fortress ? "GORM" : "BOT", x + (fortress ? kGormX : kBotX), y + kSecondLineY,
                       FontAlign::kLeft);
}

void drawPortrait(APPLET& applet, int cell) {
  const int x = kSheet.x + cellX(cell);
  const int y = kSheet.y + cellY(cell);
  applet.Draw(x, y, cellX(cell), cellY(cell), kPortraitWidth, kPortraitHeight,
              slot::kStagePortraits, ggz::kStagePortraits);
  if (cell == kFortressCell || applet.stageCleared[stageOf(cell)] != 1) return;
  applet.FillAlpha(makeRect(x, y + kOverhang, kPortraitWidth, kPortraitHeight - kOverhang),
                   kColorBlack, kClearedShade);
  if (cell != kSwiftCell) return;
  for (const _AEERect& piece : kSwiftOverhang) applet.FillAlpha(piece, kColorBlack, kClearedShade);
}

void setGridPalette(APPLET& applet, int palette) {
  applet.SetPalette(slot::kStagePortraits, palette);
  applet.SetPalette(slot::kStageFrame, palette);
}

}  // namespace

void APPLET::StageSelectInit() {
  SystemFree();
  nextTask = ReturnTask;
  offerBackTo(*this, scene<&APPLET::MenuInit>);
  scrollX = scrollY = 0;
  sceneTimer = 0;
  menuRedraw = true;
  fortressReturn = true;
  stageClearState = false;
  selectFlash = kJustOpened;
  SetCursor(kCellCount, kFortressCell);
  ctrlFunc = scene<&APPLET::StageSelectCtrl>;
  drawFunc = scene<&APPLET::StageSelectDraw>;
  bgCtrlFunc = scene<&APPLET::BG_StageSelectInit>;
  media.playAsStock(Music::kStageSelect, kPlayLooping);
  showTitlePicture(*this, false);
}

void APPLET::StageSelectCtrl() {
  if (sceneTimer < kChosen) takeKeys(*this);
  if (sceneTimer == kHandOver) enterCell(*this);
  const bool chosen = sceneTimer >= kChosen;
  selectFlash = chosen && sceneTimer % 2 != 0 ? kFlashing : kPlain;
  sceneTimer = chosen ? sceneTimer + 1 : (sceneTimer + 1) % kBlinkPeriod;
}

// The four marks on the corners of the cursor's frame.
void APPLET::StageSelectDraw() {
  if (sceneTimer >= kMarksShownFrames) return;
  const int frameX = cellX(menuCursor) + kFrameX;
  const int frameY = cellY(menuCursor) + kFrameY;
  for (int dy : kMarkOffsets) {
    for (int dx : kMarkOffsets) Fill(frameX + dx, frameY + dy, kMarkSize, kMarkSize, kColorWhite);
  }
}

void APPLET::stageSelectBack() {
  dropStockMusic(*this);
  media.silence();
  playSound(Sound::kCursor);
  titleHeroRequest = true;
}

void APPLET::BG_StageSelectInit() {
  bgCtrlFunc = scene<&APPLET::BG_StageSelectCtrl>;
  bgDrawFunc = scene<&APPLET::BG_StageSelectDraw>;
  resetTicker(*this);
}

void APPLET::BG_StageSelectCtrl() {}

void APPLET::BG_StageSelectDraw() {
  const bool flashing = selectFlash == kFlashing;
  drawField(*this, flashing ? kFlashColours : kPlainColours);
  if (flashing) setGridPalette(*this, pal::kStageSelectFlash);
  for (int cell = 0; cell < kCellCount; ++cell) drawFrameAndName(*this, cell);
  if (flashing) {
    Draw(kSheet.x, kSheet.y, 0, 0, kSheet.dx, kSheet.dy, slot::kStagePortraits,
         ggz::kStagePortraits);
    setGridPalette(*this, pal::kNone);
  } else {
    for (int cell = 0; cell < kCellCount; ++cell) drawPortrait(*this, cell);
  }
}
