/*
 * Drives the engine by hand: each step runs a frame and then moves time on by one frame interval,
 * and the window is composed afresh whenever it is asked for.
 */
#include "platform/engine/headless_host.h"

#include "platform/engine/compositor.h"
#include "platform/engine/node.h"
#include "platform/engine/run_loop.h"

namespace engine {

HeadlessHost::HeadlessHost(const HostOptions& options) : Host(options, CkOutput::kHeadless) {
  runLoop().runScene(std::make_shared<Node>());
}

void HeadlessHost::step(int frames) {
  RunLoop& loop = runLoop();
  // Checked before every frame, because a frame can itself stop the loop or end the application.
  for (; frames > 0 && !loop.isStopped() && !loop.hasEnded(); --frames) {
    loop.runFrame();
    CkAdvance(loop.frameInterval());
  }
}

const Bitmap& HeadlessHost::window() { return compose().canvas(); }

bool HeadlessHost::saveWindow(const std::string& pngPath) { return savePng(window(), pngPath); }

}  // namespace engine
