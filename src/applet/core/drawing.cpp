// Cuts and rectangles on the handset screen.
#include "applet/core/applet.h"
#include "handset/display_wrapper.h"

namespace {

// Positions relative to the applet's origin get screenX and screenY added, then go to dibManager
// for cuts or to the display wrapper for rectangles. The Draw overloads take their arguments in
// different orders, and several end in the one that takes the cut first. Back buffer updates, the
// mask bands and one Draw overload use raw coordinates instead.
_AEERect onScreen(const APPLET& applet, _AEERect rect) {
  return makeRect(rect.x + applet.screenX, rect.y + applet.screenY, rect.dx, rect.dy);
}

}  // namespace

void APPLET::Draw(int x, int y, const _C_CONV& cut) { Draw(cut, x, y, 0); }

void APPLET::Draw(const _C_CONV& cut, int x, int y, int flags) {
  dibManager.Draw(x + screenX, y + screenY, cut, flags);
}

// The unnamed last argument selects raw coordinates and its value is ignored, so adding a trailing
// 0 to a three-argument call drops the origin.
void APPLET::Draw(int x, int y, const _C_CONV& cut, int) { dibManager.Draw(x, y, cut, 0); }

void APPLET::Draw(int x, int y, const _C_CONV& cut, int flags, const uint32_t* palette) {
  dibManager.DrawPal(x + screenX, y + screenY, cut, flags, palette);
}

void APPLET::Draw(int x, int y, int flags, const _C_CONV& cut) {
  // With w 20 and hx 4 a mirrored cut moves 12 to the right; a hotspot in the middle gives 0.
  const int hotspotShift = (flags & kDrawMirrored) != 0 ? cut.w - 2 * cut.hx : 0;
  Draw(cut, x + hotspotShift, y, flags);
}

void APPLET::Draw(int x, int y, int sx, int sy, int w, int h, int slot, int entry) {
  const _AEERect source = makeRect(sx, sy, w, h);
  Draw(x, y,
       {source.x, source.y, source.dx, source.dy, 0, 0, static_cast<DibSlot>(slot),
        static_cast<GgzEntry>(entry)});
}

void APPLET::DrawHorizonCenter(int y, const _C_CONV& cut) {
  // Adding hx centres the cut's box rather than its hotspot: 40 spare pixels and hx 8 give x 28.
  Draw((kScreenSize - cut.w) / 2 + cut.hx, y, cut);
}

void APPLET::DrawScreenCenter(const _C_CONV& cut) {
  DrawHorizonCenter((kScreenSize - cut.h) / 2 + cut.hy, cut);
}

void APPLET::DrawBackBufUpdate(int from, int to) {
  dibManager.SetDestination(to);
  dibManager.DrawBackBuf(0, 0, from, makeRect(0, 0, kBlockWidth, kBlockHeight));
  dibManager.ReleaseDestination(to);
}

void APPLET::DrawBackBuf(int x, int y, int buffer, _AEERect source) {
  // The source is shifted by the origin too, so callers give both positions relative to the
  // applet.
  dibManager.DrawBackBuf(x + screenX, y + screenY, buffer, onScreen(*this, source));
}

void APPLET::DrawBackBuf2(int x, int y, int buffer, _AEERect source) {
  dibManager.DrawBackBuf2(x + screenX, y + screenY, buffer, onScreen(*this, source));
}

void APPLET::Fill(_AEERect rect, uint32_t colour) {
  IDISPLAY_WRapper::_IDISPLAY_DrawRect(displayHandle, onScreen(*this, rect), 0, colour,
                                       IDISPLAY_WRapper::kRectFill);
}

void APPLET::Fill(int x, int y, int w, int h, uint32_t colour) {
  Fill(makeRect(x, y, w, h), colour);
}

void APPLET::FillTest(int x, int y, int w, int h, uint32_t colour) {
  IDISPLAY_WRapper::_IDISPLAY_DrawRectTest(displayHandle, onScreen(*this, makeRect(x, y, w, h)), 0,
                                           colour, IDISPLAY_WRapper::kRectFill);
}

// Solid, despite its name: frames are made by drawing smaller ones on top.
void APPLET::Frame(int x, int y, int w, int h, uint32_t colour) {
  // The colour goes in the argument that Fill leaves at 0.
  IDISPLAY_WRapper::_IDISPLAY_DrawRect(displayHandle, onScreen(*this, makeRect(x, y, w, h)), colour,
                                       0, IDISPLAY_WRapper::kRectFrame);
}

void APPLET::FillAlpha(_AEERect rect, uint32_t colour, int alpha) {
  IDISPLAY_WRapper::_IDISPLAY_DrawRectAlpha(displayHandle, onScreen(*this, rect), 0, colour, alpha,
                                            IDISPLAY_WRapper::kRectFill);
}

void APPLET::FillAlpha(int x, int y, int w, int h, uint32_t colour, int alpha) {
  FillAlpha(makeRect(x, y, w, h), colour, alpha);
}

// Black bands above and below the screen, for an origin that is not the display's corner.
void APPLET::DrawScreenMask() {
  // These are display coordinates, so Fill would shift them by the origin again. With screenY 30
  // the bands are 30 and 50 high; with 0 the upper one is empty.
  for (_AEERect band : {makeRect(0, 0, kScreenSize, screenY),
                        makeRect(0, screenY + kScreenSize, kScreenSize, screenY + 20)}) {
    IDISPLAY_WRapper::_IDISPLAY_DrawRect(displayHandle, band, 0, kColorBlack,
                                         IDISPLAY_WRapper::kRectFill);
  }
}

void APPLET::ChangePalette(int slot, const uint32_t* palette) {
  dibManager.ChangePalette(slot, palette);
}
