#pragma once

#include <memory>

#include "applib/task_manager.h"
#include "platform/engine/node.h"

/// The layer in which the whole game runs. Its update is the only way in, once a frame.
class Lib_SceneManager : public engine::Node {
 public:
  static std::shared_ptr<engine::Node> createScene();
  static std::shared_ptr<Lib_SceneManager> create();

  bool init();
  void update(float /*seconds*/) override { taskManager.runTasks(); }

  tamo_lib::Lib_TaskManager taskManager;
};
