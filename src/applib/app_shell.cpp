/*
 * Brings the engine up at launch and halts or restarts it as the game leaves and returns. startUp
 * registers the functions the activity may call and then hands the engine an AppShell. Its
 * onLaunched makes sure of a view, stores the screen size, sets the design resolution and only
 * then runs the first scene.
 */
#include "applib/app_shell.h"

#include "applib/device_system.h"
#include "applib/game_service.h"
#include "applib/global_data_manager.h"
#include "applib/lib_display.h"
#include "applib/scene_manager.h"
#include "platform/activity/activity.h"
#include "platform/audio/audio_kit.h"
#include "platform/engine/run_loop.h"
#include "platform/engine/system.h"

using tamo_lib::Lib_Display;

namespace {

constexpr engine::Size kDesignSize{1280, 720};
constexpr int kLaunchFps = 12;

/// A design area as wide as the pad's layout and at least as high.
engine::Size fitDesignResolution(const Lib_Display& display) {
  // Fits the width first, and the height only if that leaves less than 720. Should the second fit
  // give 1600 by 720, the last step turns it into 1280 by 900, moving the factor of 1.25 from the
  // width to the height.
  const auto [width, height] = kDesignSize;
  engine::Size fit = display.calcFitDesignResolutionSize(width, height, Lib_Display::FIT_WIDTH, 1);
  if (fit.height < height) {
    fit = display.calcFitDesignResolutionSize(width, height, Lib_Display::FIT_HEIGHT, 1);
  }
  // A wide screen makes the area taller, not flatter, and is left with bars at its sides.
  if (fit.width > width) fit = {width, fit.height * (fit.width / width)};
  return fit;
}

void initCricket() { CkInit(activity::audioConfig()); }

}  // namespace

std::unique_ptr<engine::Application> engine::startUp() {
  logDebug("main", "Voltboy is starting");
  activity::registerNatives({initCricket, tamo_lib::getActivityResultCode});
  return std::make_unique<AppShell>();
}

engine::SurfaceAttributes AppShell::surfaceAttributes() const {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppShell::onLaunched() {
  engine::RunLoop& loop = engine::runLoop();
  if (!loop.hasView()) loop.createView("voltboy2");
  tamo_lib::Lib_DeviceSystem::setFps(kLaunchFps);

  Lib_Display* display = Lib_Display::getInstance();
  display->screenSize = loop.visibleSize();
  loop.setDesignResolution(fitDesignResolution(*display));
  loop.runScene(Lib_SceneManager::createScene());
  return true;
}

// Frames and sound are both stopped here, so onForeground has to start both again.
void AppShell::onBackground() {
  engine::runLoop().stopFrames();
  CkSuspend();
}

void AppShell::onForeground() {
  engine::runLoop().startFrames();
  CkResume();
  GlobalDataManager::getInstance()->resumed = true;
}
