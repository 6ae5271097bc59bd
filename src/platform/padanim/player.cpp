/*
 * Holds one animation and steps through its frames, painting the cells of the current one. play()
 * finds the animation inside project_, and animation_ points into that project, so both are
 * dropped together. setFrame() and update() keep frame_ within the animation, and contentSize()
 * and paint() index by it unchecked.
 */
#include "platform/padanim/player.h"

#include <algorithm>

#include "platform/engine/painter.h"

namespace padanim {
namespace {

engine::Rect boxOf(const Cell& cell) {
  const float width = cell.source.width * cell.scale;
  const float height = cell.source.height * cell.scale;
  return {cell.offset.x - width / 2, cell.offset.y - height / 2, width, height};
}

}  // namespace

void Player::setProject(std::string_view name) {
  releaseProject();
  project_ = findProject(name);
}

void Player::releaseProject() {
  project_.reset();
  animation_ = nullptr;
  frame_ = 0;
  playing_ = false;
}

void Player::play(std::string_view path, int loops, int startFrame) {
  const size_t slash = std::min(path.find('/'), path.size());
  packName_ = path.substr(0, slash);
  // Without a slash, slash equals path.size(): the whole path becomes the pack name and the
  // animation name stays empty.
  animationName_ = path.substr(std::min(slash + 1, path.size()));
  animation_ = project_ ? project_->find(path) : nullptr;
  playing_ = animation_ != nullptr;
  loopsLeft_ = loops;
  step_ = 1;
  setFrame(startFrame);
}

void Player::setFrame(int frame) { frame_ = std::clamp(frame, 0, lastFrame()); }

int Player::lastFrame() const {
  return animation_ ? static_cast<int>(animation_->frames.size()) - 1 : 0;
}

engine::Size Player::contentSize() const {
  if (!animation_ || animation_->frames[frame_].empty()) return {};
  const std::vector<Cell>& cells = animation_->frames[frame_];
  // Starting at a cell rather than at 0, 0 keeps the player's position out of the box when the
  // cells all lie to one side.
  engine::Vec2 low = cells.front().offset;
  engine::Vec2 high = low;
  for (const Cell& cell : cells) {
    const engine::Rect box = boxOf(cell);
    low = {std::min(low.x, box.x), std::min(low.y, box.y)};
    high = {std::max(high.x, box.x + box.width), std::max(high.y, box.y + box.height)};
  }
  return {high.x - low.x, high.y - low.y};
}

// With 3 frames, 2 loops and step 1 the frames run 0, 1, 2, 0, 1, 2; the next call counts the last
// loop off and stops on 2. Backwards, frame 0 ends a loop and 2 starts the next.
void Player::update(float /*seconds*/) {
  if (!playing_) return;
  const int finalFrame = step_ > 0 ? lastFrame() : 0;
  if (frame_ != finalFrame) {
    frame_ += step_;
  } else if (loopsLeft_ > 0 && --loopsLeft_ == 0) {
    playing_ = false;
  } else {
    frame_ = lastFrame() - finalFrame;
  }
}

void Player::paint(engine::Painter& painter) const {
  if (!animation_) return;
  for (const Cell& cell : animation_->frames[frame_]) {
    painter.picture(cell.texture, cell.source, boxOf(cell), {1, 1, 1, cell.opacity});
  }
}

}  // namespace padanim
