#pragma once

#include <memory>

namespace engine {

// The least that the application asks of its drawing surface, in bits.
struct SurfaceAttributes {
  int red = 0;
  int green = 0;
  int blue = 0;
  int alpha = 0;
  int depth = 0;
  int stencil = 0;
};

// What a host tells the application, all on the thread that runs the frames.
class Application {
 public:
  virtual ~Application() = default;
  virtual bool onLaunched() = 0;
  virtual void onBackground() = 0;
  virtual void onForeground() = 0;
  virtual SurfaceAttributes surfaceAttributes() const = 0;
};

// The start-up hook, which the application library defines. It also hands the activity its native
// methods (activity::registerNatives).
std::unique_ptr<Application> startUp();

}  // namespace engine
