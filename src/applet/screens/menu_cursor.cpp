#include <algorithm>

#include "applet/core/applet.h"

namespace {

constexpr int kGridSide = 3;

KeyMask cursorKeys(const APPLET& applet) {
  return applet.menuItemCount >= 2 && applet.menuKeysAct() ? applet.keyHeld | applet.keyTrigger : 0;
}

}  // namespace

// A list from top to bottom, whose ends meet.
bool APPLET::CursolCtrl() {
  const KeyMask keys = cursorKeys(*this);
  if ((keys & KEY_DOWN) && ++menuCursor >= menuItemCount) menuCursor = 0;
  if ((keys & KEY_UP) && --menuCursor < 0) menuCursor = menuItemCount - 1;
  return keys & (KEY_UP | KEY_DOWN);
}

// A row from left to right, whose ends stop the cursor.
bool APPLET::CursolCtrl2() {
  const KeyMask keys = cursorKeys(*this);
  if (keys & KEY_RIGHT) menuCursor = std::min(menuCursor + 1, menuItemCount - 1);
  if (keys & KEY_LEFT) menuCursor = std::max(menuCursor - 1, 0);
  return keys & (KEY_LEFT | KEY_RIGHT);
}

// The stage grid. Here a held key does not repeat.
bool APPLET::CursolCtrlMulti() {
  const int row = menuCursor / kGridSide;
  const int column = menuCursor % kGridSide;
  if (keyTrigger & KEY_UP) {
    if (row > 0) menuCursor -= kGridSide;
  } else if (keyTrigger & KEY_DOWN) {
    if (row < kGridSide - 1) menuCursor += kGridSide;
  } else if (keyTrigger & KEY_LEFT) {
    if (column > 0) --menuCursor;
  } else if (keyTrigger & KEY_RIGHT) {
    if (column < kGridSide - 1) ++menuCursor;
  }
  return keyTrigger & kDirectionKeys;
}
