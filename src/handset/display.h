#pragma once

#include <cstdint>

#include "handset/types.h"

/// The clear colour and system-font text of the handset screen.
class DISPLAY {
 public:
  /// Says what a text is for. Its size comes from the height of its box alone.
  enum FONT_KIND : int { kFontTitle = 1, kFontText = 2 };

  /// Which point of a text lies on the corner of its box.
  enum ALIGN : int {
    kAlignCenter = 0,  // the middle of its top edge, at half the box's width; the box's x is unused
    kAlignLeft = 1,
    kAlignRight = 2,
    kAlignBottomRight = 3,
    kAlignBottomLeft = 4,
  };

  void Initialize(_AEEApplet* applet) { handle_ = applet->displayHandle; }
  void Finalize() {}

  void SetColor(COLOR_WORD color);
  /// The screen is cleared to this colour in this frame and every later one.
  void ClearScreen(COLOR_WORD color);
  void PrintText(const char* text, const _AEERect& rect, int align);
  void PrintClipText(const char* text, const _AEERect& rect, int align, int cx, int cy, int cw,
                     int ch);

 private:
  _IDisplay* handle_ = nullptr;
};

/// The handset's line drawing, of which the game needs nothing.
class GRAPHICS {
 public:
  int Initialize(_AEEApplet*) { return 1; }
  void Finalize() {}
};
