// Windows, bands and boxes that several screens share.
#include <algorithm>

#include "applet/core/applet.h"
#include "data/screen_cuts.h"

namespace {

constexpr int kWindowLeftX = 32;
constexpr int kWindowBodyX = 40;
constexpr int kWindowRightX = 200;
constexpr int kPieceSize = 16;
constexpr int kShadowSize = 4;
constexpr COLOR_WORD kRedWindowBody = 0x5b00e700;

constexpr COLOR_WORD kBandColour = 0xdbeb0000;
constexpr COLOR_WORD kBandLineColour = 0xef730000;
constexpr COLOR_WORD kBoxColour = 0xef3b2300;

// The tower from the top down: a head, sixteen sections of two blocks each, and a foot.
constexpr int kTowerX = 137;
constexpr _AEERect kTowerHead = {0, 0, 103, 107};
constexpr _AEERect kTallBlock = {0, 107, 103, 50};
// This is the last 24 rows of the head's part of the picture, used again, so each section's foot
// meets the next tall block just as the head meets the first one.
constexpr _AEERect kShortBlock = {0, 83, 103, 24};
constexpr _AEERect kTowerFoot = {7, 107, 96, 40};
constexpr int kSectionHeight = kTallBlock.dy + kShortBlock.dy;
// 107 + 16 * 74 = 1291, the position in the tower at which the foot begins.
constexpr int kFootPosition = kTowerHead.dy + 16 * kSectionHeight;
// A negative offset leaves room above the tower: at -100 the head starts 100 rows below the top of
// the area.
constexpr int kHighestPosition = -100;

constexpr _AEERect kRoadMark[] = {{2, 112, 2, 5}, {1, 117, 2, 5}, {0, 122, 2, 6}};

// Without a shadow the right-hand pieces lose four columns and the bottom ones four rows, the
// lower right corner both. The trimming is done on a copy, so ConvData keeps its full sizes.
_C_CONV windowPiece(int index, bool shadow) {
  _C_CONV piece = ConvData[index];
  if (shadow) return piece;
  const bool corner = index == cut::kWindowBottomRight;
  if (corner || index == cut::kWindowTopRight || index == cut::kWindowRight) piece.w -= kShadowSize;
  if (corner || index == cut::kWindowBottomLeft || index == cut::kWindowBottom) {
    piece.h -= kShadowSize;
  }
  return piece;
}

}  // namespace

void APPLET::ClearScreen() { display.ClearScreen(kColorBlack); }

// Any palette but pal::kNone makes the window red.
void APPLET::WindowDraw(int rows, int y, bool shadow, int palette) {
  const bool red = palette != pal::kNone;
  const auto draw = [&](int index, int x, int top) { Draw(x, top, windowPiece(index, shadow)); };
  // The top edge runs from 40 to 184 in steps of 16. The bottom one starts at 48, so its last
  // piece stands at 192, only 8 before the corner at 200; the corner must be drawn after it.
  const auto drawEdge = [&](int index, int fromX, int top) {
    for (int x = fromX; x < kWindowRightX; x += kPieceSize) draw(index, x, top);
  };
  rows = std::max(rows, 0);
  if (red) SetPalette(slot::kWindow, pal::kWindowRed);
  // The body ends where the bottom pieces begin: with two rows it covers y + 3 up to y + 56, and
  // bottomY is y + 56.
  Fill(kWindowBodyX, y + 3, kWindowRightX - kWindowBodyX, kPieceSize * (rows + 1) + 5,
       red ? kRedWindowBody : kColorBlack);

  draw(cut::kWindowTopLeft, kWindowLeftX, y);
  drawEdge(cut::kWindowTop, kWindowBodyX, y);
  draw(cut::kWindowTopRight, kWindowRightX, y);
  for (int row = 1; row <= rows; ++row) {
    draw(cut::kWindowLeft, kWindowLeftX, y + row * kPieceSize);
    draw(cut::kWindowRight, kWindowRightX, y + row * kPieceSize);
  }
  // The sides end with one more piece half a step below the last row, partly over it. With two
  // rows the pieces stand at y + 16, y + 32 and y + 40.
  const int halfRowY = y + rows * kPieceSize + kPieceSize / 2;
  draw(cut::kWindowLeft, kWindowLeftX, halfRowY);
  draw(rows > 0 ? cut::kWindowRight : cut::kWindowTopRight, kWindowRightX, halfRowY);

  const int bottomY = halfRowY + kPieceSize;
  draw(cut::kWindowBottomLeft, kWindowLeftX, bottomY);
  drawEdge(cut::kWindowBottom, kWindowLeftX + kPieceSize, bottomY);
  draw(cut::kWindowBottomRight, kWindowRightX, bottomY);
  // The slot is shared by all windows, so the red must not outlast this one.
  if (red) SetPalette(slot::kWindow, pal::kNone);
}

// The band behind a title, ruled along both edges.
void APPLET::BossPauseOBI(int x, int y, int w, int h) {
  struct Rule {
    int inset, thickness;
  };
  // The rules take up the outer 8 pixels of either edge, so at 16 the two sets just meet; in a
  // lower band they would overlap.
  h = std::max(h, 16);
  Fill(x, y, w, h, kBandColour);
  for (const auto [inset, thickness] : {Rule{0, 1}, Rule{2, 1}, Rule{4, 4}}) {
    Fill(x, y + inset, w, thickness, kBandLineColour);
    Fill(x, y + h - inset - thickness, w, thickness, kBandLineColour);
  }
}

// The box of the weapon menu.
void APPLET::WEPRect(int x, int y, int w, int h) {
  Fill(x + 2, y, w - 4, h, kColorBlack);
  Frame(x, y + 2, w, h - 4, kColorBlack);
  Frame(x + 1, y + 1, w - 2, h - 2, kBoxColour);
  Frame(x + 2, y + 2, w - 4, h - 4, kColorWhite);
  Frame(x + 3, y + 3, w - 6, h - 6, kBoxColour);
  Draw(x, y, ConvData[cut::kBoxTopLeft]);
  Draw(x + w, y, ConvData[cut::kBoxTopRight]);
  Draw(x, y + h, ConvData[cut::kBoxBottomLeft]);
  Draw(x + w, y + h, ConvData[cut::kBoxBottomRight]);
}

// The opening's tower, from `offset` pixels below its top, in the `height` rows above `bottom`.
void APPLET::DrawBuilding(int height, int offset, int bottom) {
  // Cuts a piece off at `bottom`, and skips one that would start there or lower. Nothing is cut at
  // the top, so a piece may begin above the area.
  const auto drawPiece = [&](_AEERect piece, int top) {
    const int rows = std::min<int>(piece.dy, bottom - top);
    if (rows <= 0) return;
    Draw(kTowerX + piece.x, top, piece.x, piece.y, piece.dx, rows, slot::kTower, ggz::kTower);
  };

  // `offset` is the position in the tower that belongs at screen row y, and `height` the rows
  // still to fill. Each pass draws the piece that holds `offset` and moves on to the next piece.
  while (height >= 0 && offset >= kHighestPosition && offset <= kFootPosition + kTowerFoot.dy) {
    const int y = bottom - height;
    if (offset >= kFootPosition) {
      drawPiece(kTowerFoot, y - (offset - kFootPosition));
      offset += kTowerFoot.dy;
      height -= kTowerFoot.dy;
    } else if (offset < kTowerHead.dy) {
      drawPiece(kTowerHead, y - offset);
      height -= kTowerHead.dy - offset;
      offset = kTowerHead.dy;
    } else {
      // At offset 300 this is 193 % 74 = 45, so 45 rows of a tall block lie above y and 5 are
      // left. The next offset, 305, gives 50, the start of the short block.
      const int intoSection = (offset - kTowerHead.dy) % kSectionHeight;
      const bool tall = intoSection < kTallBlock.dy;
      const _AEERect& block = tall ? kTallBlock : kShortBlock;
      const int above = tall ? intoSection : intoSection - kTallBlock.dy;
      drawPiece(block, y - above);
      offset += block.dy - above;
      height -= y - above >= 0 ? block.dy : block.dy - above;
    }
  }
}

// A short slanted mark, in three steps.
void APPLET::DrawRoadLine(int x) {
  for (const _AEERect& step : kRoadMark) Fill(x + step.x, step.y, step.dx, step.dy, kColorBlack);
}
