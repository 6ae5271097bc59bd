#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/node.h"
#include "platform/padanim/project.h"

namespace padanim {

// Plays the animations of one project around its position. Without a project, or asked for a name
// that the project lacks, it shows nothing and is not playing.
class Player : public engine::Node {
 public:
  Player() { scheduleUpdate(); }

  // By the bare name of a project given to addProject().
  void setProject(std::string_view name);
  void releaseProject();

  // Plays "pack/animation" forwards, `loops` times, and then rests on the frame it reached. With
  // 0 loops it repeats without end.
  void play(std::string_view path, int loops = 0, int startFrame = 0);
  void stop() { playing_ = false; }
  // 1 or -1, until the next play().
  void setStep(int step) { step_ = step < 0 ? -1 : 1; }
  void setFrame(int frame);

  bool isPlaying() const { return playing_; }
  int frame() const { return frame_; }
  int lastFrame() const;
  // As last given to play().
  const std::string& packName() const { return packName_; }
  const std::string& animationName() const { return animationName_; }
  // Of the box around the cells on show.
  engine::Size contentSize() const override;

  void update(float seconds) override;

 private:
  void paint(engine::Painter& painter) const override;

  std::shared_ptr<const Project> project_;
  const Animation* animation_ = nullptr;
  std::string packName_;
  std::string animationName_;
  int frame_ = 0;
  int step_ = 1;
  int loopsLeft_ = 0;
  bool playing_ = false;
};

}  // namespace padanim
