#pragma once

#include <memory>

#include "platform/engine/node.h"
#include "platform/engine/texture.h"

namespace engine {

// An off-screen picture, transparent at first. Between begin() and end(), Node::draw() draws into
// it, in its own pixels with y up. As a node it shows that picture upright, centred on its position
// unless given another anchor.
class RenderTarget : public Node {
 public:
  RenderTarget(int width, int height);
  ~RenderTarget() override;

  // Targets nest: end() goes back to the one that was being drawn before.
  void begin();
  void beginWithClear(Color color);
  void end();

  // Stored bottom row first, so a plain sprite shows it upside down.
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  Size contentSize() const override { return texture_->size(); }

  // The target being drawn, or null.
  static RenderTarget* current();

 private:
  void paint(Painter& painter) const override;

  std::shared_ptr<Texture> texture_;
};

}  // namespace engine
