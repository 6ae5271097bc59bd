#include "platform/engine/run_loop.h"

#include "platform/engine/node.h"

namespace engine {

void RunLoop::reset(Size deviceSize, bool drawing) {
  scene_.reset();
  *this = {};
  visibleSize_ = deviceSize;
  drawing_ = drawing;
}

void RunLoop::runFrame() {
  // By index: an update may schedule further nodes.
  for (size_t i = 0; i < scheduled_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    if (scheduled_[i]) scheduled_[i]->update(frameInterval_);
  }
  std::erase(scheduled_, nullptr);
  elapsed_ += frameInterval_;
}

}  // namespace engine
