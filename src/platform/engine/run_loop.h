#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/geometry.h"

namespace engine {

class Node;

// The controller that the application steers and a host turns. The projection is always 2D, with
// no depth test and no statistics display.
class RunLoop {
 public:
  constexpr RunLoop() = default;

  bool hasView() const { return !viewName_.empty(); }
  void createView(std::string name) { viewName_ = std::move(name); }

  // The whole design area shows, scaled by one factor, with bars where the aspects differ.
  void setDesignResolution(Size size) { visibleSize_ = size; }
  // Device pixels until a design resolution is set, design pixels afterwards.
  Size visibleSize() const { return visibleSize_; }
  Vec2 visibleOrigin() const { return {}; }

  void setFrameInterval(float seconds) { frameInterval_ = seconds; }
  float frameInterval() const { return frameInterval_; }

  void runScene(std::shared_ptr<Node> scene) { scene_ = std::move(scene); }
  Node* scene() const { return scene_.get(); }

  void stopFrames() { stopped_ = true; }
  void startFrames() { stopped_ = false; }
  bool isStopped() const { return stopped_; }
  // The application ends after this frame.
  void end() { ended_ = true; }
  bool hasEnded() const { return ended_; }

  // While drawing is off nothing is decoded, rasterised or typeset, and callers may skip whatever
  // they only do in order to be seen. It is fixed for the life of a host.
  bool isDrawing() const { return drawing_; }

  // For hosts.
  void reset(Size deviceSize, bool drawing);
  void runFrame();
  double elapsedSeconds() const { return elapsed_; }

 private:
  friend class Node;

  std::string viewName_;
  Size visibleSize_;
  float frameInterval_ = 1.0F / 60;
  double elapsed_ = 0;
  bool stopped_ = false;
  bool ended_ = false;
  bool drawing_ = true;
  std::vector<Node*> scheduled_;
  std::shared_ptr<Node> scene_;
};

// Never destroyed: nodes held by the application's singletons outlive everything else.
inline RunLoop& runLoop() {
  static RunLoop& loop = *new RunLoop;
  return loop;
}

inline bool isDrawing() { return runLoop().isDrawing(); }

}  // namespace engine
