// Any bytes as the pad's project, with its first animations played and drawn.
#include <algorithm>

#include "fuzz/target.h"
#include "platform/engine/run_loop.h"
#include "platform/padanim/player.h"

namespace {

constexpr int kFrames = 3;
constexpr size_t kAnimations = 4;

}  // namespace

void fuzz(Bytes input) {
  static engine::HeadlessHost host({.assetsDir = scratchAssets(), .deviceSize = {96, 64}});
  // The store reads a project again only when its path has changed.
  static bool otherPath = false;
  otherPath = !otherPath;
  putFile("pad/fuzzed.ssbp", input);
  if (!padanim::addProject(otherPath ? "pad/../pad/fuzzed.ssbp" : "pad/fuzzed.ssbp")) return;

  static const auto player = std::make_shared<padanim::Player>();
  if (!player->parent()) engine::runLoop().scene()->addChild(player, 0);
  player->setProject("fuzzed");
  const auto& animations = padanim::findProject("fuzzed")->animations;
  for (size_t i = 0; i < std::min(animations.size(), kAnimations); ++i) {
    player->play(animations[i].pack + "/" + animations[i].name);
    for (int frame = 0; frame < kFrames; ++frame) {
      player->contentSize();
      host.step();
      host.window();
    }
  }
}
