/*
 * Wraps one engine sprite in three ways. The Load functions put it under a parent node and record
 * its path, size and position; SetTexture2D() makes one without a parent; RenderTexture2D() draws
 * a temporary sprite at once and keeps nothing. The overloads that take a file name or PNG bytes
 * only make the texture and pass it on. Batch nodes are found by id and serve as ordinary parents.
 */
#include "applib/sprite_2d.h"

#include "platform/engine/sprite.h"

namespace tamo_lib {

using engine::Rect;
using engine::Texture;
using engine::Vec2;

namespace {

void setUp(engine::Sprite& sprite, Vec2 position, Vec2 anchor, Rect rect, bool linear) {
  sprite.setTextureRect(rect);
  sprite.setAnchor(anchor);
  sprite.setPosition(position);
  // The filter belongs to the texture, so other sprites that share this texture change with it.
  if (const auto& texture = sprite.texture()) {
    texture->setFilter(linear ? engine::Filter::kLinear : engine::Filter::kNearest);
  }
}

}  // namespace

void Lib_2DSprite::release() { removeNode(sprite); }

// The position is recorded even without a sprite, but a later load puts it back to 0, 0, so call
// this after loading.
void Lib_2DSprite::setPos(float newX, float newY) {
  x = newX;
  y = newY;
  if (sprite) sprite->setPosition({x, y});
}

void Lib_2DSprite::setVisible(bool visible) {
  if (sprite) sprite->setVisible(visible);
}

bool Lib_2DSprite::isVisible() const { return sprite && sprite->isVisible(); }

void Lib_2DSprite::LoadFromFile(engine::Node* parent, const std::string& file, int z,
                                bool visible) {
  release();
  if (parent != nullptr) sprite = engine::Sprite::fromFile(file);
  // A null parent or a failed load ends here: the old sprite is already gone, while path, zOrder
  // and size keep their earlier values.
  if (!sprite) return;
  path = file;
  zOrder = z;
  size = sprite->contentSize();
  setPos(0, 0);
  setVisible(visible);
  parent->addChild(sprite, z);
}

void Lib_2DSprite::LoadFromImageRectFile(engine::Node* parent, const std::string& file, Rect rect,
                                         int z, bool visible) {
  LoadFromFile(parent, file, z, visible);
  if (!sprite) return;
  sprite->setTextureRect(rect);
  // LoadFromFile() recorded the size of the whole picture; this replaces it with that of the part
  // cut out.
  size = sprite->contentSize();
}

void Lib_2DSprite::LoadFromeBatchNode(int id, const std::string& frame, int z, bool visible) {
  batchId = id;
  // An unknown id gives a null parent, which leaves the object without a sprite although batchId
  // is already set.
  LoadFromFile(Lib_BatchNode_Manager::getInstance()->getSpriteBatchNode(id), frame, z, visible);
}

void Lib_2DSprite::LoadFromeBatchNodeRect(int id, const std::string& frame, Rect rect, int z,
                                          bool visible) {
  batchId = id;
  engine::Node* batch = Lib_BatchNode_Manager::getInstance()->getSpriteBatchNode(id);
  LoadFromImageRectFile(batch, frame, rect, z, visible);
}

void Lib_2DSprite::SetTexture2D(const TexturePtr& texture, Vec2 position, Vec2 anchorPoint,
                                Rect rect, bool flipX, bool flipY, bool linear) {
  release();
  sprite = std::make_shared<engine::Sprite>(texture);
  // Position and anchor go to the engine sprite alone; the x, y, anchor and size recorded in this
  // object are not updated.
  setUp(*sprite, position, anchorPoint, rect, linear);
  sprite->setFlipped(flipX, flipY);
}

void Lib_2DSprite::SetTexture2D(Bytes png, Vec2 position, Vec2 anchorPoint, Rect rect, bool flipX,
                                bool flipY, bool linear) {
  SetTexture2D(Texture::fromPng(png), position, anchorPoint, rect, flipX, flipY, linear);
}

void Lib_2DSprite::LoadFrameBatchNodeRectSetInfo(const std::string& frame, Vec2 position,
                                                 Vec2 anchorPoint, Rect rect, bool flipX,
                                                 bool flipY, bool linear) {
  SetTexture2D(Texture::fromFile(frame), position, anchorPoint, rect, flipX, flipY, linear);
}

void Lib_2DSprite::RenderTexture2D(const TexturePtr& texture, Vec2 position, Vec2 anchorPoint,
                                   Rect rect, bool linear) {
  // Drawing also drops the sprite held so far, though the stamp does not take its place.
  release();
  engine::Sprite stamp(texture);
  setUp(stamp, position, anchorPoint, rect, linear);
  // The negative height scale mirrors the stamp about its anchor: a picture 20 high, anchored at
  // its bottom edge at y = 50, covers 30 to 50 instead of 50 to 70.
  stamp.setScale(1, -1);
  stamp.draw();
}

void Lib_2DSprite::RenderTexture2D(Bytes png, Vec2 position, Vec2 anchorPoint, Rect rect,
                                   bool linear) {
  RenderTexture2D(Texture::fromPng(png), position, anchorPoint, rect, linear);
}

void Lib_2DSprite::LoadFrameBatchNodeRenderTexture(const std::string& frame, Vec2 position,
                                                   Vec2 anchorPoint, bool linear) {
  const TexturePtr texture = Texture::fromFile(frame);
  // A picture that cannot be loaded has no size to ask for, so the rectangle becomes empty.
  const engine::Size whole = texture ? texture->size() : engine::Size{};
  RenderTexture2D(texture, position, anchorPoint, {0, 0, whole.width, whole.height}, linear);
}

void Lib_2DSprite::LoadFrameBatchNodeRectRenderTexture(const std::string& frame, Vec2 position,
                                                       Vec2 anchorPoint, Rect rect, bool linear) {
  RenderTexture2D(Texture::fromFile(frame), position, anchorPoint, rect, linear);
}

Lib_BatchNode_Manager* Lib_BatchNode_Manager::getInstance() {
  static Lib_BatchNode_Manager instance;
  return &instance;
}

engine::Node* Lib_BatchNode_Manager::getSpriteBatchNode(int id) const {
  // If two batches share an id, the one listed first is found.
  for (const Batch& batch : batches) {
    if (batch.id == id) return batch.node.get();
  }
  return nullptr;
}

}  // namespace tamo_lib
