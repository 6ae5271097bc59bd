/*
 * Keeps a stack of off-screen pictures, shared by all targets, whose top one current() reports as
 * being drawn. begin() puts a target on top and end() removes it from wherever it stands. As a
 * node, a target paints its own texture.
 */
#include "platform/engine/render_target.h"

#include <vector>

#include "platform/engine/painter.h"
#include "platform/engine/run_loop.h"

namespace engine {
namespace {

// Never destroyed, because targets held by singletons may end after it.
std::vector<RenderTarget*>& boundTargets() {
  static auto& targets = *new std::vector<RenderTarget*>;
  return targets;
}

}  // namespace

RenderTarget::RenderTarget(int width, int height)
    : texture_(isDrawing() ? std::make_shared<Texture>(Bitmap(width, height))
                           : std::make_shared<Texture>(
                                 Size{static_cast<float>(width), static_cast<float>(height)})) {}

RenderTarget::~RenderTarget() { std::erase(boundTargets(), this); }

void RenderTarget::begin() {
  // Beginning again moves the target to the top, so the list holds it at most once.
  end();
  boundTargets().push_back(this);
}

void RenderTarget::beginWithClear(Color color) {
  begin();
  if (isDrawing()) texture_->bitmap().clear(toPixel(color));
}

void RenderTarget::end() { std::erase(boundTargets(), this); }

RenderTarget* RenderTarget::current() {
  return boundTargets().empty() ? nullptr : boundTargets().back();
}

void RenderTarget::paint(Painter& painter) const {
  const Size size = contentSize();
  // Row 0 is the bottom row here, so the box is mirrored to stand upright.
  painter.picture(texture_, {0, 0, size.width, size.height}, mirroredUpDown(anchoredBox()));
}

}  // namespace engine
