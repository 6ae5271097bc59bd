/*
 * Turns a text box and an alignment into one point and an anchor, and hands both to the display
 * wrapper, which builds the label. Colours go the same way.
 */
#include "handset/display.h"

#include "handset/display_wrapper.h"

namespace {

// Anchors count from the bottom left, so a y of 1 is the top edge.
engine::Vec2 anchorOf(int align) {
  switch (align) {
    case DISPLAY::kAlignCenter:
      return {0.5F, 1};
    case DISPLAY::kAlignLeft:
      return {0, 1};
    case DISPLAY::kAlignRight:
      return {1, 1};
    case DISPLAY::kAlignBottomRight:
      return {1, 0};
    default:
      return {0, 0};
  }
}

// Only centring moves the point: a box 240 wide gives 120. A right-aligned text ends at `rect.x`.
int anchorX(const _AEERect& rect, int align) {
  return align == DISPLAY::kAlignCenter ? rect.dx / 2 : rect.x;
}

}  // namespace

void DISPLAY::SetColor(COLOR_WORD color) {
  IDISPLAY_WRapper::_IDISPLAY_SetColor(handle_, 0, color);
}

// The colour stays set, so texts printed afterwards take it as well.
void DISPLAY::ClearScreen(COLOR_WORD color) {
  SetColor(color);
  IDISPLAY_WRapper::_IDISPLAY_ClearScreen(handle_);
}

void DISPLAY::PrintText(const char* text, const _AEERect& rect, int align) {
  IDISPLAY_WRapper::_IDISPLAY_DrawText(text, anchorX(rect, align), rect.y, rect.dx, rect.dy,
                                       anchorOf(align));
}

void DISPLAY::PrintClipText(const char* text, const _AEERect& rect, int align, int cx, int cy,
                            int cw, int ch) {
  IDISPLAY_WRapper::_IDISPLAY_DrawClipText(text, anchorX(rect, align), rect.y, rect.dx, rect.dy,
                                           anchorOf(align), cx, cy, cw, ch);
}
