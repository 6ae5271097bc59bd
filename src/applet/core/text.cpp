// Text in the system font and in the bitmap font.
#include <algorithm>
#include <string>

#include "applet/core/applet.h"
#include "data/font.h"
#include "handset/display_wrapper.h"

namespace {

constexpr int kTextColourMode = 1;
constexpr int kBlankAdvance = 5;
constexpr int kDigitAdvance = 8;

constexpr int kTypedTextHeight = 12;
constexpr int kTypedLinePitch = 18;
constexpr char kLineBreak = '$';  // written "$n"
constexpr size_t kWideCharacterBytes = 3;

const Glyph* findGlyph(char character) {
  const auto* glyph = std::ranges::find(kGlyphs, character, &Glyph::character);
  return glyph == kGlyphs.end() ? nullptr : glyph;
}

// A character without a glyph still takes kBlankAdvance, 5 pixels, so DrawImageFont leaves a gap
// for it.
int advanceOf(char character) {
  if (character == '1') return kDigitAdvance;  // Narrow, but numbers should line up.
  const Glyph* glyph = findGlyph(character);
  return glyph ? glyph->w : kBlankAdvance;
}

// DrawTextSPString takes every other byte as part of a three-byte character. A typed text may
// therefore hold no other single-byte characters: a comma would be joined to the first two bytes
// of the wide character after it.
bool isNarrow(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
         c == '.' || c == '-' || c == '!';
}

}  // namespace

void APPLET::DrawText(const char* text, DISPLAY::FONT_KIND kind, uint32_t colour, _AEERect box,
                      DISPLAY::ALIGN align) {
  DrawText(text, box.x, box.y, box.dx, box.dy, kind, colour, align);
}

// The font kind is accepted but not used. The box is moved by screenX and screenY here, so callers
// give places relative to that origin.
void APPLET::DrawText(const char* text, int x, int y, int w, int h, DISPLAY::FONT_KIND,
                      uint32_t colour, DISPLAY::ALIGN align) {
  IDISPLAY_WRapper::_IDISPLAY_SetColor(displayHandle, kTextColourMode, colour);
  display.PrintText(text, makeRect(x + screenX, y + screenY, w, h), align);
}

void APPLET::DrawClipText(const char* text, int x, int y, int w, int h, DISPLAY::FONT_KIND,
                          uint32_t colour, DISPLAY::ALIGN align, int cx, int cy, int cw, int ch) {
  IDISPLAY_WRapper::_IDISPLAY_SetColor(displayHandle, kTextColourMode, colour);
  display.PrintClipText(text, makeRect(x + screenX, y + screenY, w, h), align, cx, cy, cw, ch);
}

void APPLET::DrawImageFont(std::string_view text, int x, int y, int align,
                           const uint32_t* palette) {
  if (align != FontAlign::kLeft) {
    // Measured with the same advances that place the glyphs below. The text 11 is 16 wide, so it
    // starts 8 to the left of x when centred and 16 to the left when it has to end at x.
    int width = 0;
    for (char character : text) width += advanceOf(character);
    x -= align == FontAlign::kCentre ? width / 2 : width;
  }
  for (char character : text) {
    if (const Glyph* g = findGlyph(character)) {
      Draw(x, y, {g->x, g->y, g->w, g->h, g->hx, g->hy, slot::kFont, ggz::kFont}, 0, palette);
    }
    x += advanceOf(character);
  }
}

int APPLET::DrawTextSP(const char* text, int x, int y, uint32_t colour, int count) {
  return DrawTextSPString(text, x, y, colour, count);
}

// Shows the first `count` bytes, line breaks not counted. Answers 1 once there are no more.
int APPLET::DrawTextSPString(std::string_view text, int x, int y, uint32_t colour, int count) {
  std::string line;
  std::string wideCharacter;  // held back until it is whole
  int shown = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool lineBreak = text[i] == kLineBreak;
    if (lineBreak) {
      // Steps over the n as well, so neither byte is drawn or counted.
      ++i;
    } else {
      (isNarrow(text[i]) ? line : wideCharacter) += text[i];
      ++shown;
    }
    if (wideCharacter.size() == kWideCharacterBytes) {
      line += wideCharacter;
      wideCharacter.clear();
    }

    // A count that stops inside a wide character leaves that character out: with count 4 and two
    // three-byte characters, only the first is drawn.
    if (lineBreak || shown >= count || i + 1 >= text.size()) {
      DrawText(line.c_str(), x, y, kScreenSize, kTypedTextHeight, DISPLAY::kFontText, colour,
               DISPLAY::kAlignLeft);
      line.clear();
      y += kTypedLinePitch;
    }
    // Reaching the count on the last byte still answers 0. A text of 3 bytes gives 0 for count 3
    // and 1 for count 4.
    if (shown >= count) return 0;
  }
  return 1;
}
