#pragma once

#include <memory>
#include <string>

#include "applib/object_2d.h"

namespace padanim {
class Player;
}

namespace tamo_lib {

/// Holds one animation player. Wherever there is a `once`, false means "without end".
class Lib_SpriteStudio : public Lib_2DObject {
 public:
  Lib_SpriteStudio();

  /// Puts a new player of the project, named without its ".ssbp", under `parent`.
  void LoadFromFile(engine::Node* parent, const std::string& project, int z);
  /// Lets go of the player. It stays under its parent and shows nothing.
  void release();

  /// Unless `run` is set, the animation stands still at its start frame.
  void setAnimation(const std::string& pack, const std::string& anime, bool run, bool once,
                    int startFrame = 0);
  /// Another animation of the current pack.
  void setMotion(const std::string& anime, bool run, bool once);
  /// The current animation again from its start.
  void play(bool once);
  void showFrame(const std::string& pack, const std::string& anime, int frame) {
    setAnimation(pack, anime, false, true, frame);
  }
  void playBackwards(const std::string& pack, const std::string& anime);
  /// Stops at frame 0.
  void rewind();

  bool isPlaying() const;
  int frame() const;

  void setPos(float newX, float newY);
  static void setStudioPos(Lib_SpriteStudio* holder, int x, int y);
  void setVisible(bool visible);

  /// Null between release() and the next LoadFromFile(), when nothing else may be called.
  std::shared_ptr<padanim::Player> player;
};

/// A node that runs the first timeline of an animation file without end.
class Lib_2DSpriteCsbAnimation : public Lib_2DObject {
 public:
  void LoadFromFile(engine::Node* parent, const std::string& file, int z, bool visible);

  Lib_SpriteStudio timeline;
  std::string path;
};

}  // namespace tamo_lib
