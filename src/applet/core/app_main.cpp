// The first task of the scene layer: it makes the game and steps aside.
#include "applet/core/applet.h"
#include "applib/task_manager.h"

namespace {

constexpr int kAppletTaskId = 2;

class AppMain : public tamo_lib::Lib_TaskManager::TaskObject {
 public:
  void init() override {}
  void update() override {
    manager->addScene(kAppletTaskId, new APPLET);
    endTask();
  }
  void exit() override {}
};

}  // namespace

tamo_lib::Lib_TaskManager::TaskObject* createFirstTask() { return new AppMain; }
