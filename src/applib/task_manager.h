#pragma once

#include <vector>

namespace tamo_lib {

/// The list of tasks that the scene layer runs once a frame.
class Lib_TaskManager {
 public:
  class TaskObject {
   public:
    virtual ~TaskObject() = default;
    virtual void init() = 0;
    virtual void update() = 0;
    virtual void exit() = 0;

    Lib_TaskManager* manager = nullptr;
    int id = 0;

   protected:
    /// Calls exit(), leaves the list and deletes this task: nothing of it may be touched after.
    void endTask();
  };

  /// Initialises a task made with `new` and lists it. It lives until it ends itself.
  void addScene(int id, TaskObject* task);
  /// Updates every task. Tasks may add others or end themselves meanwhile.
  void runTasks();

  Lib_TaskManager* owner = nullptr;
  /// In running order, which is the order of their addresses.
  std::vector<TaskObject*> tasks;
};

}  // namespace tamo_lib

/// Makes the task that the scene layer starts with. The game defines this function.
tamo_lib::Lib_TaskManager::TaskObject* createFirstTask();
