/*
 * Sets up and tears down the state that one application runs in, and passes launch and background
 * changes on to it. The constructor prepares folders, random numbers, events and the run loop
 * before it creates the activity; launch then starts the activity ahead of the application. The
 * destructor takes down the activity, events and sound in that order.
 */
#include "platform/engine/host.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "platform/activity/activity.h"
#include "platform/engine/compositor.h"
#include "platform/engine/events.h"
#include "platform/engine/files.h"
#include "platform/engine/node.h"
#include "platform/engine/run_loop.h"
#include "platform/engine/system.h"

namespace engine {
namespace {

std::string makeTemporaryFolder() {
  std::string path = std::filesystem::temp_directory_path() / "voltboy-XXXXXX";
  // mkdtemp writes the final name over the Xs. A failure throws before the constructor body has
  // changed any shared state.
  if (!mkdtemp(path.data())) {
    throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
  }
  return path;
}

}  // namespace

Host::Host(const HostOptions& options, CkOutput audio)
    : temporaryDir_(options.saveDir.empty() ? makeTemporaryFolder() : ""),
      compositor_(std::make_unique<Compositor>()) {
  // Comes before activity::create, which is handed writablePath().
  setFolders(options.assetsDir, temporaryDir_.empty() ? options.saveDir : temporaryDir_);
  seedRandom(options.seed);
  resetEvents();
  runLoop().reset(options.deviceSize, options.drawing);
  activity::create(writablePath(), options.hasVibrator, {audio, fullPath("")});
}

Host::~Host() {
  activity::destroy();
  resetEvents();
  CkShutdown();
  std::error_code ignored;
  if (!temporaryDir_.empty()) std::filesystem::remove_all(temporaryDir_, ignored);
}

bool Host::launch(std::unique_ptr<Application> application) {
  application_ = std::move(application);
  activity::start();
  return application_->onLaunched();
}

void Host::enterBackground() {
  // A repeated call ends here, so the application hears of each change once.
  if (std::exchange(inBackground_, true)) return;
  // Listeners get their cancellations before the application is told, so no touch lasts into the
  // background.
  cancelTouches();
  if (application_) application_->onBackground();
}

void Host::enterForeground() {
  if (std::exchange(inBackground_, false) && application_) application_->onForeground();
}

const Compositor& Host::compose(const Node* cover) {
  // With drawing off the scene is replaced by null, but the cover is still passed on.
  compositor_->compose(runLoop().visibleSize(), {isDrawing() ? runLoop().scene() : nullptr, cover});
  return *compositor_;
}

}  // namespace engine
