#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "applib/object_2d.h"

namespace tamo_lib {

/// Holds at most one engine sprite: every loader first releases the one before. A picture that
/// cannot be loaded leaves it without any.
class Lib_2DSprite : public Lib_2DObject {
 public:
  using TexturePtr = std::shared_ptr<engine::Texture>;
  using Bytes = std::span<const uint8_t>;

  void release();
  void setPos(float newX, float newY);
  void setVisible(bool visible);
  bool isVisible() const;

  // Sprites shown under a parent node.
  void LoadFromFile(engine::Node* parent, const std::string& file, int z, bool visible);
  void LoadFromImageRectFile(engine::Node* parent, const std::string& file, engine::Rect rect,
                             int z, bool visible);
  void LoadFromeBatchNode(int id, const std::string& frame, int z, bool visible);
  void LoadFromeBatchNodeRect(int id, const std::string& frame, engine::Rect rect, int z,
                              bool visible);

  // Sprites without a parent, for the render queue. A sprite frame is named by its picture file.
  void SetTexture2D(const TexturePtr& texture, engine::Vec2 position, engine::Vec2 anchorPoint,
                    engine::Rect rect, bool flipX, bool flipY, bool linear);
  void SetTexture2D(Bytes png, engine::Vec2 position, engine::Vec2 anchorPoint, engine::Rect rect,
                    bool flipX, bool flipY, bool linear);
  void LoadFrameBatchNodeRectSetInfo(const std::string& frame, engine::Vec2 position,
                                     engine::Vec2 anchorPoint, engine::Rect rect, bool flipX,
                                     bool flipY, bool linear);

  // Pictures drawn at once into the render target being drawn, mirrored top to bottom about their
  // anchor. Targets are stored bottom row first, so a sprite of the target shows them upright.
  void RenderTexture2D(const TexturePtr& texture, engine::Vec2 position, engine::Vec2 anchorPoint,
                       engine::Rect rect, bool linear);
  void RenderTexture2D(Bytes png, engine::Vec2 position, engine::Vec2 anchorPoint,
                       engine::Rect rect, bool linear);
  void LoadFrameBatchNodeRenderTexture(const std::string& frame, engine::Vec2 position,
                                       engine::Vec2 anchorPoint, bool linear);
  void LoadFrameBatchNodeRectRenderTexture(const std::string& frame, engine::Vec2 position,
                                           engine::Vec2 anchorPoint, engine::Rect rect,
                                           bool linear);

  int batchId = 0;
  std::shared_ptr<engine::Sprite> sprite;
  std::string path;
};

/// The nodes that gather sprites, by id. The game registers none.
class Lib_BatchNode_Manager {
 public:
  struct Batch {
    int id = 0;
    std::shared_ptr<engine::Node> node;
  };

  static Lib_BatchNode_Manager* getInstance();
  engine::Node* getSpriteBatchNode(int id) const;

  std::vector<Batch> batches;
};

}  // namespace tamo_lib
