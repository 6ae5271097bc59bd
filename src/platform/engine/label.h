#pragma once

#include <string>
#include <string_view>

#include "platform/engine/node.h"

namespace engine {

// UTF-8 text in the system font, left-aligned and white at first. The glyphs are made only when it
// is drawn or measured, and are cached, so a new label every frame costs little.
class Label : public Node {
 public:
  // Every font name stands for the one system font.
  Label(std::string text, std::string_view /*fontName*/, float fontSize)
      : text_(std::move(text)), fontSize_(fontSize) {}

  const std::string& text() const { return text_; }
  void setColor(Color color) { color_ = color; }
  // Zero while drawing is off.
  Size contentSize() const override;

 private:
  void paint(Painter& painter) const override;

  std::string text_;
  float fontSize_;
  Color color_ = kWhite;
};

}  // namespace engine
