/*
 * Measures and paints text through the cache in typeset. The font size is cut to a whole number in
 * both places, so 20.7 is set as 20, and the measured box matches the glyphs that are painted.
 */
#include "platform/engine/label.h"

#include "platform/engine/font.h"
#include "platform/engine/painter.h"
#include "platform/engine/run_loop.h"

namespace engine {

Size Label::contentSize() const {
  if (!isDrawing()) return {};
  const auto glyphs = typeset(text_, static_cast<int>(fontSize_));
  return glyphs ? glyphs->size() : Size{};
}

void Label::paint(Painter& painter) const {
  const Rect box = anchoredBox();
  painter.picture(typeset(text_, static_cast<int>(fontSize_)), {0, 0, box.width, box.height}, box,
                  color_);
}

}  // namespace engine
