// The game in its window, with sound, but with a replay script at the keys and with play at the
// fastest of its speeds. It says "playing" when the hero first takes keys.
#include <fstream>
#include <iostream>
#include <utility>

#include "applet/core/applet.h"
#include "applet/core/scene_names.h"
#include "applib/device_system.h"
#include "desktop/folders.h"
#include "desktop/keyboard.h"
#include "desktop/power_on.h"
#include "platform/engine/run_loop.h"
#include "platform/engine/window_host.h"
#include "replay/script.h"

namespace {

constexpr int kFastestFps = 20;

// Answers false while there is no applet yet.
bool isAt(std::string_view scene) {
  return APPLET::GetAPP() && sceneName(APPLET::GetAPP()->ctrlFunc) == scene;
}

class ScriptedKeys final : public engine::DesktopKeys {
 public:
  explicit ScriptedKeys(replay::Script script) : script_(std::move(script)) {}

  // Real key presses are dropped, so that the script alone holds keys.
  void keyDown(engine::DesktopKey) override {}
  void keyUp(engine::DesktopKey) override {}
  void releaseAll() override { keyboard_.liftAll(); }

  void beforeFrame() override {
    // A step with a scene to reach lasts until that scene is in control, whatever its frame count.
    // One without lasts for its frames: a count of 3 holds the keys for three calls, and the
    // fourth moves on. Steps that are already over are skipped without using up a frame.
    const auto isOver = [](const replay::Step& step) {
      return step.until.empty() ? step.frames == 0 : isAt(step.until);
    };
    while (step_ != script_.end() && isOver(*step_)) ++step_;
    if (step_ == script_.end()) return engine::runLoop().end();
    // Counts down in this object's own copy of the script.
    --step_->frames;
    desktop::holdKeys(keyboard_, step_->keys);

    if (!isAt("GameMainCtrl")) return;
    // Set again before each frame of play, so a speed chosen elsewhere does not outlast one frame.
    tamo_lib::Lib_DeviceSystem::setFps(kFastestFps);
    if (!std::exchange(playing_, true)) std::cerr << "playing\n";
  }

 private:
  replay::Script script_;
  // Points into script_, which must therefore be declared first. A copy of this object would still
  // point into the original's script.
  replay::Script::iterator step_ = script_.begin();
  desktop::Keyboard keyboard_;
  bool playing_ = false;
};

}  // namespace

int main(int argc, char** argv) try {
  std::ifstream file(argc == 2 ? argv[1] : "");
  if (!file) throw std::runtime_error("expected the name of a replay script");
  ScriptedKeys keys(replay::parseScript(file));
  // Leaves standard error alone, which is where "playing" is written.
  desktop::discardStandardOutput();
  engine::WindowHost host({.assetsDir = desktop::findAssets("")}, "Voltboy", keys);
  desktop::powerOn(host);
  host.run();
} catch (const std::exception& error) {
  std::cerr << "voltboy-scripted-window: " << error.what() << '\n';
  return EXIT_FAILURE;
}
