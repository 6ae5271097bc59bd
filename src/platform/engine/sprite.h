#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/node.h"
#include "platform/engine/texture.h"

namespace engine {

// Shows a rectangle of a texture, at first all of it, with the rectangle's first row at the top.
// Without a texture it shows nothing.
class Sprite : public Node {
 public:
  // Null when the picture cannot be loaded.
  static std::shared_ptr<Sprite> fromFile(std::string_view path);

  Sprite() = default;
  explicit Sprite(std::shared_ptr<Texture> texture) { setTexture(std::move(texture)); }

  void setTexture(std::shared_ptr<Texture> texture);
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void setTextureRect(Rect rect) { rect_ = rect; }
  // Mirrors the picture inside the sprite's box, which stays where it is.
  void setFlipped(bool leftRight, bool upsideDown) {
    flipX_ = leftRight;
    flipY_ = upsideDown;
  }
  Size contentSize() const override { return {rect_.width, rect_.height}; }

 private:
  void paint(Painter& painter) const override;

  std::shared_ptr<Texture> texture_;
  Rect rect_;
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
