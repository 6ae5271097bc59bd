#pragma once

#include <map>
#include <vector>

#include "platform/engine/events.h"
#include "platform/engine/host.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace engine {

class Window;

enum class DesktopKey { kLeft, kRight, kUp, kDown, kZ, kX, kC, kSpace, kEnter, kEscape };

// Whoever turns the desktop's keys into something the application understands.
class DesktopKeys {
 public:
  virtual void keyDown(DesktopKey key) = 0;
  virtual void keyUp(DesktopKey key) = 0;
  virtual void releaseAll() = 0;
  virtual void beforeFrame() = 0;

 protected:
  ~DesktopKeys() = default;
};

// Runs the application in a window, with sound. The mouse and real touches are fingers.
class WindowHost : public Host {
 public:
  // Throws std::runtime_error when there is no display or no font.
  WindowHost(const HostOptions& options, const char* title, DesktopKeys& keys);
  ~WindowHost();

  // Until the application ends or the window is closed.
  void run();

 private:
  enum class Phase { kDown, kMove, kUp };
  struct Pointer {
    int finger;
    int64_t firstFrame;
  };

  void runFrame();
  void handle(const SDL_Event& event);
  void handleWindow(const SDL_WindowEvent& event);
  void handleKey(const SDL_Event& event);
  void handleMouse(Phase phase, int x, int y);
  void handlePointer(Phase phase, int64_t pointer, Vec2 share);
  bool dismissCover();
  void updateLifecycle();
  void present();

  DesktopKeys& keys_;
  std::unique_ptr<Window> window_;
  std::map<int64_t, Pointer> pointers_;
  // A click is often shorter than a frame. Its finger stays down until a frame has seen it.
  std::vector<Touch> briefClicks_;
  int64_t frame_ = 0;
  std::shared_ptr<Node> cover_;  // The achievements view, which pauses the application.
  bool focused_ = true;
  bool minimised_ = false;
};

}  // namespace engine
