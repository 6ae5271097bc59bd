/*
 * Drives one animation player that hangs under a parent node. LoadFromFile() registers the project
 * and makes the player, and setAnimation() is where the other ways of starting an animation end
 * up. The second class starts the first animation of a file in an endless loop.
 */
#include "applib/sprite_studio.h"

#include <cstdio>

#include "platform/padanim/player.h"

namespace tamo_lib {

Lib_SpriteStudio::Lib_SpriteStudio() : player(std::make_shared<padanim::Player>()) {}

void Lib_SpriteStudio::LoadFromFile(engine::Node* parent, const std::string& project, int z) {
  release();
  padanim::addProject(project + ".ssbp");
  player = std::make_shared<padanim::Player>();

  std::string name = project;
  // Strips the folders one at a time, because the player knows a project by its bare name:
  // "a/b/pad" becomes "b/pad", then "pad".
  for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/')) {
    name.erase(0, slash + 1);
    std::printf("%s", name.c_str());
  }
  player->setProject(name);
  zOrder = z;
  parent->addChild(player, z);
}

void Lib_SpriteStudio::release() {
  // The parent still shares the player, so dropping the pointer alone would leave its picture on
  // screen.
  if (player) player->releaseProject();
  player.reset();
}

void Lib_SpriteStudio::setAnimation(const std::string& pack, const std::string& anime, bool run,
                                    bool once, int startFrame) {
  // The player takes a number of runs, where 0 means without end. It is started even when it
  // should stand still, since that selects the animation and the frame.
  player->play(pack + "/" + anime, once ? 1 : 0, startFrame);
  if (!run) player->stop();
}

void Lib_SpriteStudio::setMotion(const std::string& anime, bool run, bool once) {
  setAnimation(player->packName(), anime, run, once);
}

void Lib_SpriteStudio::play(bool once) { setMotion(player->animationName(), true, once); }

void Lib_SpriteStudio::playBackwards(const std::string& pack, const std::string& anime) {
  setAnimation(pack, anime, true, true);
  // setAnimation() starts at frame 0, so the jump to the last frame has to follow it before the
  // step is reversed.
  player->setFrame(player->lastFrame());
  player->setStep(-1);
}

void Lib_SpriteStudio::rewind() {
  player->setFrame(0);
  player->stop();
}

bool Lib_SpriteStudio::isPlaying() const { return player->isPlaying(); }

int Lib_SpriteStudio::frame() const { return player->frame(); }

void Lib_SpriteStudio::setPos(float newX, float newY) {
  x = newX;
  y = newY;
  player->setPosition({x, y});
  // The size is refreshed only here, so it is that of the content at the latest move.
  size = player->contentSize();
}

void Lib_SpriteStudio::setStudioPos(Lib_SpriteStudio* holder, int x, int y) {
  if (holder != nullptr) holder->setPos(static_cast<float>(x), static_cast<float>(y));
}

void Lib_SpriteStudio::setVisible(bool visible) { player->setVisible(visible); }

void Lib_2DSpriteCsbAnimation::LoadFromFile(engine::Node* parent, const std::string& file, int z,
                                            bool visible) {
  path = file;
  zOrder = z;
  timeline.LoadFromFile(parent, file, z);
  timeline.setVisible(visible);
  // Without a slash rfind() gives npos, and adding 1 wraps to 0, so the whole name is used.
  const auto project = padanim::findProject(file.substr(file.rfind('/') + 1));
  if (!project || project->animations.empty()) return;
  const padanim::Animation& first = project->animations.front();
  timeline.setAnimation(first.pack, first.name, true, false);
}

}  // namespace tamo_lib
