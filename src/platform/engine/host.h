#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/audio_kit.h"
#include "platform/engine/application.h"
#include "platform/engine/bitmap.h"
#include "platform/engine/geometry.h"

namespace engine {

class Compositor;
class Node;

struct HostOptions {
  std::string assetsDir{};
  // Empty: a fresh temporary folder, removed when the host ends.
  std::string saveDir{};
  uint32_t seed = 1;
  bool drawing = true;
  Size deviceSize{1280, 720};
  bool hasVibrator = false;
};

// What the window and the headless host share: the life of one application. One host at a time.
class Host {
 public:
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Starts the activity, then the application: host.launch(engine::startUp()).
  bool launch(std::unique_ptr<Application> application);
  void enterBackground();
  void enterForeground();

 protected:
  Host(const HostOptions& options, CkOutput audio);
  ~Host();

  // Brings the picture of the design area up to date with the scene, and with a cover above it.
  const Compositor& compose(const Node* cover = nullptr);

 private:
  std::string temporaryDir_;
  std::unique_ptr<Application> application_;
  std::unique_ptr<Compositor> compositor_;
  bool inBackground_ = false;
};

}  // namespace engine
