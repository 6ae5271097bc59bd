/*
 * Builds the scene with its one layer and starts the game in it. The layer's init() prepares the
 * display sizes, services and input, then lists the first task, which later frames update.
 */
#include "applib/scene_manager.h"

#include "applib/game_manager.h"
#include "applib/game_service.h"
#include "applib/lib_display.h"
#include "applib/multi_input.h"
#include "platform/engine/run_loop.h"

namespace {
constexpr int kFirstTaskId = 0;
}

std::shared_ptr<engine::Node> Lib_SceneManager::createScene() {
  auto scene = std::make_shared<engine::Node>();
  if (auto layer = create()) scene->addChild(std::move(layer));
  return scene;
}

std::shared_ptr<Lib_SceneManager> Lib_SceneManager::create() {
  auto layer = std::make_shared<Lib_SceneManager>();
  return layer->init() ? layer : nullptr;
}

bool Lib_SceneManager::init() {
  auto* display = tamo_lib::Lib_Display::getInstance();
  display->visibleSize = engine::runLoop().visibleSize();
  display->visibleOrigin = engine::runLoop().visibleOrigin();
  scheduleUpdate();
  tamo_lib::GooglePlayGamesManager::GooglePlayGamesInit();
  tamo_lib::Lib_MultiInput::getInstance()->initMultiTouch(this);
  Lib_GameManager::game_layer = this;
  // addScene() copies the owner into the task and runs the task's init() at once, so the owner and
  // all the set-up above must come first.
  taskManager.owner = &taskManager;
  taskManager.addScene(kFirstTaskId, createFirstTask());
  return true;
}
