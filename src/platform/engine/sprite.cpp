/*
 * Loads a texture and paints a chosen rectangle of it into the node's box, mirrored on request.
 */
#include "platform/engine/sprite.h"

#include "platform/engine/painter.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::fromFile(std::string_view path) {
  auto texture = Texture::fromFile(path);
  return texture ? std::make_shared<Sprite>(std::move(texture)) : nullptr;
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  const Size size = texture_ ? texture_->size() : Size{};
  // This replaces an earlier setTextureRect(), so a partial rectangle has to be set after the
  // texture.
  rect_ = {0, 0, size.width, size.height};
}

void Sprite::paint(Painter& painter) const {
  Rect box = anchoredBox();
  if (flipX_) box = mirroredLeftRight(box);
  if (flipY_) box = mirroredUpDown(box);
  painter.picture(texture_, rect_, box);
}

}  // namespace engine
