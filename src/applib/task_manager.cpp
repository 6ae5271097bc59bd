#include "applib/task_manager.h"

#include <algorithm>
#include <functional>

namespace tamo_lib {

void Lib_TaskManager::TaskObject::endTask() {
  exit();
  std::erase(manager->tasks, this);
  delete this;
}

void Lib_TaskManager::addScene(int id, TaskObject* task) {
  task->id = id;
  task->manager = owner;
  task->init();
  tasks.push_back(task);
  std::sort(tasks.begin(), tasks.end(), std::less<>());
}

void Lib_TaskManager::runTasks() {
  // By index, since an update may change the list.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (size_t i = 0; i < tasks.size(); ++i) tasks[i]->update();
}

}  // namespace tamo_lib
