/*
 * Runs the game frame by frame for a caller that supplies the keys, which are set before the host
 * steps.
 */
#include "desktop/headless_game.h"

#include "applet/core/applet.h"
#include "desktop/power_on.h"
#include "platform/engine/run_loop.h"

namespace desktop {

HeadlessGame::HeadlessGame(const engine::HostOptions& options) : host_(options) { powerOn(host_); }

void HeadlessGame::step(Keys keys, int frames) {
  // May stop early, so frame_ counts the frames that ran, not those requested.
  for (; frames > 0 && !hasEnded() && !engine::runLoop().isStopped(); --frames) {
    holdKeys(keyboard_, keys);
    host_.step();
    ++frame_;
  }
}

bool HeadlessGame::hasEnded() const { return engine::runLoop().hasEnded(); }

void HeadlessGame::enterBackground() {
  keyboard_.liftAll();
  host_.enterBackground();
}

APPLET& HeadlessGame::applet() const { return *APPLET::GetAPP(); }

}  // namespace desktop
