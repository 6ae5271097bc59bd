#pragma once

#include <string>

#include "platform/engine/events.h"
#include "platform/engine/host.h"

namespace engine {

// Runs the engine with no window, no device and no sleeping. Without launch() it is a bare engine
// with an empty scene, runLoop().scene(), to try nodes on. Touches and the back key go in through
// events.h; activity::calls() tells what the activity was asked to do.
class HeadlessHost : public Host {
 public:
  explicit HeadlessHost(const HostOptions& options = {});

  // Runs frames, and moves the clock and the sounds on by their length. Nothing happens while the
  // frame loop is stopped or after the application has ended.
  void step(int frames = 1);

  // The window as the player would see it now, top row first. Black while drawing is off.
  const Bitmap& window();
  // 0xRRGGBB, with y counted down from the top.
  uint32_t windowPixel(int x, int y) { return window().at(x, y) & ~kOpaqueBlack; }
  bool saveWindow(const std::string& pngPath);
};

}  // namespace engine
