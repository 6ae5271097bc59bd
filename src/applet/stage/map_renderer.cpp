// The tile map. Each layer is a ring of 18 chip columns in a back buffer, so a frame of scrolling
// draws only the column that has come into range. The plain layer has the chip sheet's own colours
// and each palette layer those of one frame of the stage's animation; all are kept up to date, and
// one is shown.
#include <algorithm>
#include <cstdlib>

#include "applet/core/applet.h"
#include "data/doors.h"
#include "data/save_points.h"
#include "platform/engine/run_loop.h"

namespace {

constexpr int kRingColumns = 18;
constexpr int kRingWidth = kRingColumns * kChipSize;
constexpr int kSheetColumns = 8;

// The screen shows the middle of the view, and a ring starts one column left of the view.
constexpr int kRingScreenX = -kViewMargin - kChipSize;

// Back buffers. Those of palette layer i are the first plus i.
constexpr int kPlainNeighbour = 0;
constexpr int kPlainRing = 1;
constexpr int kFirstPaletteRing = 2;
constexpr int kFirstPaletteNeighbour = 5;
constexpr _AEERect kWholeBuffer = makeRect(0, 0, kRingWidth, kBlockHeight);

constexpr int kPlainLayer = -1;
constexpr int kShow = 0;  // the values of `keep`
constexpr int kKeep = 1;

constexpr int kSweepStep = 15;
constexpr int kSweepSteps = 19;
constexpr int kNudgedStep = 15;
constexpr int kFlipProbeDepth = 24;
constexpr int kFinalRoomBlock = 7;
constexpr int kWhiteFlashAlpha = 210;

// Draws chips into one back buffer, which it binds only when there is something to draw.
class Painter {
 public:
  Painter(APPLET& applet, int buffer, int layer = kPlainLayer)
      : applet_(applet), buffer_(buffer), layer_(layer) {}
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
  ~Painter() {
    if (bound_) applet_.dibManager.ReleaseDestination(buffer_);
  }

  void clear() {
    bind();
    applet_.FillTest(0, 0, kRingWidth, kBlockHeight, kColorBlack);
  }

  void chip(int number, int x, int y) {
    bind();
    _C_CONV cut{};
    cut.sx = number % kSheetColumns * kChipSize;
    cut.sy = number / kSheetColumns * kChipSize;
    cut.w = cut.h = kChipSize;
    cut.slot = slot::kChips + applet_.stageNo;
    cut.entry = ggz::kChips + applet_.stageNo;
    applet_.Draw(x, y, cut, 0);
  }

  // A whole block, where a ring would hold it if the view stood at x = 0.
  void block(int number) {
    for (int i = 0; i < kBlockChips; ++i) {
      chip(applet_.chipNo[number][i], (1 + i % kBlockColumns) * kChipSize,
           i / kBlockColumns * kChipSize);
    }
  }

 private:
  void bind() {
    if (bound_) return;
    bound_ = true;
    if (layer_ != kPlainLayer) applet_.StagePalChange(layer_);
    applet_.dibManager.SetDestination(buffer_);
  }

  APPLET& applet_;
  const int buffer_;
  const int layer_;
  bool bound_ = false;
};

// What one layer has to catch up with.
struct RingUpdate {
  bool firstDraw;
  bool& fullRedraw;
  bool doorChipsOnly;
  int drawnX;
};

int wrapToRing(int x) { return (x % kRingWidth + kRingWidth) % kRingWidth; }

int columnOf(int x) { return x >> 4; }

bool isWanted(const APPLET& applet, const RingUpdate& update, int block, int chip) {
  if (applet.doorKind == DoorKind::kBehindSecond) {
    const int offset =
        applet.chipNo[block][chip] - StageDoorDataTbl[DoorRow::kClosedBehind][applet.stageNo];
    return offset >= 0 && offset <= (applet.stageNo == Stage::kLava ? kLavaDoorOffsets.back() : 0);
  }
  const int attribute = applet.chipAtb[block][chip];
  return !update.doorChipsOnly || attribute == Chip::kShutter || attribute == Chip::kClosingShutter;
}

// Draws the stage's chip columns `first` to `last`, of the view's screen row, at their ring places.
void drawColumns(APPLET& applet, Painter& painter, const RingUpdate& update, int first, int last) {
  if (!engine::isDrawing()) return;
  const int gridRow = screenRowOf(applet.viewTop() + applet.startRowY);
  for (int column = std::max(first, 0); column <= last; ++column) {
    const int block = applet.blockGrid.at(column / kBlockColumns, gridRow);
    if (block == kNoBlock) continue;
    const int x = wrapToRing((column + 1) * kChipSize);
    for (int row = 0; row < kBlockRows; ++row) {
      const int chip = row * kBlockColumns + column % kBlockColumns;
      if (isWanted(applet, update, block, chip)) {
        painter.chip(applet.chipNo[block][chip], x, row * kChipSize);
      }
    }
  }
}

void updateRing(APPLET& applet, Painter&& painter, const RingUpdate& update) {
  const int left = applet.viewLeft();
  int first = columnOf(left) - 1;
  int last = first + kRingColumns - 1;
  const int moved = columnOf(left) - columnOf(update.drawnX);

  if (update.firstDraw) {
    painter.clear();
  } else if (update.fullRedraw) {
    if (applet.GetCeilingBlockNo(left + kBlockWidth / 2 + 1, applet.viewTop()) == kNoBlock) return;
    update.fullRedraw = false;
  } else if (applet.stageNo == Stage::kFortress5) {
    return;  // Its rooms do not scroll.
  } else if (left < update.drawnX) {
    last = std::min(last, first + std::max(-moved, 1) - 1);
  } else {
    first = std::max(first, last - std::max(moved, 1) + 1);
  }
  drawColumns(applet, painter, update, first, last);
}

int flipOffset(const APPLET& applet) {
  return applet.udScrollFlag == Flip::kNone ? 0 : applet.scrollY - applet.flipStartY;
}

int bufferScreenX(const APPLET& applet) { return kRingScreenX - applet.viewLeft() % kChipSize; }

// Shows a ring in the two strips on either side of its seam.
void showRing(APPLET& applet, int buffer) {
  const int x = bufferScreenX(applet);
  const int y = flipOffset(applet);
  const int width = kRingWidth - applet.ringLeft;
  applet.DrawBackBuf(x, y, buffer, makeRect(applet.ringLeft, 0, width, kBlockHeight));
  if (applet.ringLeft > 0) {
    applet.DrawBackBuf(x + width, y, buffer, makeRect(0, 0, applet.ringLeft, kBlockHeight));
  }
}

int neighbourOffset(int down) { return down ? kBlockHeight : -kBlockHeight; }

int neighbourBlock(APPLET& applet, int down) {
  return applet.GetCeilingBlockNo(applet.viewLeft() + 1,
                                  applet.viewTop() + neighbourOffset(down) + kFlipProbeDepth);
}

void showNeighbour(APPLET& applet, int buffer, int down) {
  applet.DrawBackBuf(bufferScreenX(applet), flipOffset(applet) + neighbourOffset(down), buffer,
                     kWholeBuffer);
}

int paletteLayerCount(int stage) {
  if (stage == Stage::kSteel) return 1;
  return stage == Stage::kFortress5 ? 3 : 2;
}

// Gives the chip sheet its own colours back for the plain layer.
void releaseLayerPalette(APPLET& applet) {
  if (applet.stageNo == Stage::kFern || applet.stageNo == Stage::kBlast) return;
  applet.SetPalette(slot::kChips + applet.stageNo, pal::kNone);
}

// Runs the view in from `fromX` and leaves it where it was.
template <class DrawStep>
void sweep(APPLET& applet, int fromX, DrawStep draw) {
  const int32_t scrollX = applet.scrollX;
  applet.setViewLeft(fromX);
  for (int i = 0; i < kSweepSteps; ++i) {
    draw();
    applet.moveView(kSweepStep);
  }
  applet.scrollX = scrollX;
  draw();
}

void markViewDrawn(APPLET& applet) {
  applet.mapDrawnX = applet.mapDrawnXP = applet.viewLeft();
  applet.mapDrawnY = applet.mapDrawnYP = applet.viewTop();
}

}  // namespace

void APPLET::StageDrawInit() {
  mapFirstDraw = mapFirstDrawP = flipFirstDraw = true;
  mapFullRedraw = doorRedrawEnd = doorRedrawEndP = false;
  mapFullRedrawP.fill(false);
  flipFirstDrawP.fill(false);
}

// Puts the view on the screen of the restart point and draws every layer.
void APPLET::DrawBlockInit() {
  if (stageNo == Stage::kFortress5 && std::ranges::count(warpBossBeaten, false) == 0) {
    startY = px(kSavePoints[stageNo][1].y);
  }
  GetOrderNo(toPixels(startX) + 1, toPixels(startY));
  const int left = queryCol * kBlockWidth;
  setViewLeft(left);
  scrollY = ScrollOffY[stageNo] - queryRow * kBlockHeight;

  DoorChipCloseSet();
  StagePalChangeBomBlock();
  if (stageNo == Stage::kBlast) Map_CS_WarpScreenPalChange();

  requestFullRedraw();
  for (int offset : {0, 8, 16, 8, 0}) {
    setViewLeft(left + offset);
    updateMapLayers();
  }
  markViewDrawn(*this);
}

void APPLET::DrawBlock(int keep) {
  if (udScrollFlag == Flip::kNone) {
    if (mapFirstDraw && viewBlock() == kNoBlock) return;
    if (!mapFirstDraw && viewLeft() == mapDrawnX - kNudgedStep) {
      // The view never ends a frame 15 pixels further left: it gives one back, hero and all.
      moveView(1);
      hero().x += px(1);
    }
    updateRing(*this, Painter(*this, kPlainRing),
               {mapFirstDraw, mapFullRedraw, doorChipRedraw, mapDrawnX});
    mapFirstDraw = false;
    if (doorRedrawEnd) doorChipRedraw = mapFullRedraw = doorRedrawEnd = false;
  }
  ringLeft = wrapToRing(columnOf(viewLeft()) * kChipSize);
  mapDrawnX = viewLeft();
  mapDrawnY = viewTop();
  if (keep == kShow) showRing(*this, kPlainRing);
}

void APPLET::DrawBlockP(int keep) {
  if (palAniCount == 0) return;
  int layers = paletteLayerCount(stageNo);
  if (stageNo == Stage::kFortress5) {
    // Only the teleporter room itself is animated.
    if (!mapFirstDrawP) layers = 1;
    if (warpAway) palAniFrame = 0;
  }

  if (udScrollFlag == Flip::kNone) {
    if (mapFirstDrawP && viewBlock() == kNoBlock) return;
    for (int i = 0; i < layers; ++i) {
      updateRing(*this, Painter(*this, kFirstPaletteRing + i, i),
                 {mapFirstDrawP, mapFullRedrawP[i], doorChipRedrawP, mapDrawnXP});
    }
    mapFirstDrawP = false;
    if (doorRedrawEndP) doorChipRedrawP = doorRedrawEndP = false;
  }
  ringLeft = wrapToRing(columnOf(viewLeft()) * kChipSize);
  mapDrawnXP = viewLeft();
  mapDrawnYP = viewTop();
  if (keep == kShow) showRing(*this, kPlainRing + palAniFrame);
  releaseLayerPalette(*this);
}

void APPLET::updateMapLayers() {
  DrawBlock(kKeep);
  DrawBlockP(kKeep);
}

void APPLET::DrawBlock_H(int down, int keep) {
  if (flipFirstDraw) {
    const int block = neighbourBlock(*this, down);
    if (block == kNoBlock) return;
    flipFirstDraw = false;
    if (engine::isDrawing()) Painter(*this, kPlainNeighbour).block(block);
  }
  if (keep == kShow) showNeighbour(*this, kPlainNeighbour, down);
}

void APPLET::DrawBlockP_H(int down, int keep) {
  if (palAniCount == 0) return;
  for (int i = 0; i < paletteLayerCount(stageNo); ++i) {
    if (!flipFirstDrawP[i]) continue;
    flipFirstDrawP[i] = false;
    const int block = neighbourBlock(*this, down);
    if (block == kNoBlock) return;
    if (engine::isDrawing()) Painter(*this, kFirstPaletteNeighbour + i, i).block(block);
    releaseLayerPalette(*this);
  }
  if (keep == kShow) showNeighbour(*this, kFirstPaletteNeighbour + palAniFrame - 1, down);
}

void APPLET::MapScrollMove_H() {
  if (udScrollFlag == Flip::kEither) {
    const int feet = hero().pixelY() - viewTop();
    if (feet <= Flip::kBandTop) udScrollFlag = Flip::kUp;
    if (feet > Flip::kBandBottom) udScrollFlag = Flip::kDown;
  }
  const bool down = udScrollFlag != Flip::kUp;
  if (palAniFrame == 0) {
    DrawBlock(kShow);
    DrawBlock_H(down, kShow);
  } else {
    DrawBlockP(kShow);
    DrawBlockP_H(down, kShow);
  }
}

// After a flip. Where the path goes on to the left, the view is run in from there.
void APPLET::UpDataBlockInit() {
  const int order = viewOrder();
  const int leftOrder = GetOrderNo(viewLeft() - (kBlockWidth / 2 - 1), viewTop());
  requestFullRedraw();
  if (leftOrder == kNoOrder || std::abs(leftOrder - order) != 1) return;

  sweep(*this, viewLeft() - kSweepSteps * kSweepStep, [this] { updateMapLayers(); });
  markViewDrawn(*this);
  if (stageNo == Stage::kFortress3) MapObjCreate();
}

// The same for the two tower stages, which have no palette layers.
void APPLET::UpDataBlockInitC() {
  Map_CS_ScreenPalChange();
  if (GetOrderNo(viewLeft() - (2 * kBlockWidth - 1), viewTop()) == kNoOrder) {
    UpDataBlockInit();
    return;
  }
  GetBlockPos(viewLeft() - (kBlockWidth - 1), viewTop());
  requestFullRedraw();
  sweep(*this, queryCol * kBlockWidth, [this] { DrawBlock(kKeep); });
}

void APPLET::DrawImage_BackGround() {
  const bool plain = palAniFrame == 0;
  DrawBlock(plain ? kShow : kKeep);
  DrawBlockP(plain ? kKeep : kShow);
}

void APPLET::DrawImage_MainScreen() {
  if (flashOn) {
    DrawFlash();
    return;
  }
  if (clearEventCount != 0) {
    Map_G6_ClearEvent();
  } else {
    udScrollFlag == Flip::kNone ? DrawImage_BackGround() : MapScrollMove_H();
    if (stageNo == Stage::kSwift) Map_QS_StageFade();
    if (stageNo == Stage::kFortress6) Map_G6_StageBlack();
    if (whiteFlash) {
      whiteFlash = false;
      FillAlpha(kWholeScreen, kColorWhite, kWhiteFlashAlpha);
    }
  }
  gtManager.DrawCaller();
}

// The last room in the five colourings of its clear event: mode 1 draws one, mode 0 shows it.
void APPLET::DrawBlock_G6_PalAni(int type, int mode) {
  const int buffer = kFirstPaletteRing + type;
  if (mode == 0) {
    DrawBackBuf(kRingScreenX, 0, buffer, kWholeBuffer);
  } else if (hasBlock(kFinalRoomBlock)) {
    const int sheet = slot::kChips + int{Stage::kFortress6};
    SetPalette(sheet, std::min<int>(pal::kChipG6Flash + type, pal::kChipG6Fourth));
    Painter(*this, buffer).block(kFinalRoomBlock);
    SetPalette(sheet, pal::kNone);
  }
}
