#pragma once

#include <gmock/gmock.h>

#include "applib/game_manager.h"
#include "applib/global_data_manager.h"
#include "applib/lib_display.h"
#include "applib/multi_input.h"
#include "platform/engine/headless_host.h"
#include "platform/engine/node.h"
#include "platform/engine/run_loop.h"
#include "support/scratch_folder.h"
#include "support/test_png.h"

/// A game layer that listens to touches, with no task on it and no assets.
class LayerTest : public testing::Test {
 protected:
  LayerTest() {
    Lib_GameManager::game_layer = layer;
    tamo_lib::Lib_Display::getInstance()->visibleSize = engine::runLoop().visibleSize();
    *GlobalDataManager::getInstance() = {};
    *input = {};
    input->initMultiTouch(layer);
  }

  /// What the window shows at a design point, whose y counts upwards.
  uint32_t colorAt(int x, int y) { return host.windowPixel(x, 719 - y); }

  ScratchFolder assets;
  engine::HeadlessHost host{{.assetsDir = assets.path()}};
  engine::Node* layer = engine::runLoop().scene();
  tamo_lib::Lib_MultiInput* input = tamo_lib::Lib_MultiInput::getInstance();
};
