#pragma once

#include <gmock/gmock.h>

#include "applib/game_manager.h"
#include "applib/lib_display.h"
#include "handset/dib_manager.h"
#include "handset/display.h"
#include "handset/display_wrapper.h"
#include "handset/file_manager.h"
#include "handset/render_manager.h"
#include "platform/engine/headless_host.h"
#include "platform/engine/node.h"
#include "platform/engine/run_loop.h"
#include "support/scratch_folder.h"
#include "support/test_png.h"

/// The handset screen in a window, and a picture of 3 x 2 pixels to draw on it. Each colour is the
/// code of a character, so that what the screen shows can be compared with rows of text.
class ScreenTest : public testing::Test {
 protected:
  using Rows = std::vector<std::string>;
  static constexpr int kScreenLeft = 280;  // in the window
  static constexpr int kSlot = 20;
  static constexpr _C_CONV kCut{1, 1, 3, 2, 0, 0, kSlot, ggz::kFrog};
  static constexpr int kCapitals = ggz::kFirstPalette + pal::kRed;

  explicit ScreenTest(bool drawing = true)
      : host({.assetsDir = assets.path(), .drawing = drawing}) {
    using namespace test_png;
    put(ggz::kFrog, picture({"6666", "6123", "6450"}, rgb({0, 'a', 'b', 'c', 'd', 'e', '#'})));
    put(kCapitals, rgb({0, 'A', 'B', 'C', 'D', 'E'}));
    Lib_GameManager::game_layer = engine::runLoop().scene();
    tamo_lib::Lib_Display::getInstance()->visibleSize = engine::runLoop().visibleSize();
    render->clear();
    dib.Initialize(nullptr, &files, slot::kCount);
  }

  void put(int entry, const test_png::Bytes& bytes) {
    assets.put("gz/" + std::string(GGZ_ENTRY_NAME[entry]), bytes);
  }

  static constexpr COLOR_WORD ink(char character) { return COLOR_WORD(character) << 24; }
  static void fill(_AEERect rect, COLOR_WORD color) {
    IDISPLAY_WRapper::_IDISPLAY_DrawRect(nullptr, rect, 0, color, IDISPLAY_WRapper::kRectFill);
  }

  /// Shows what has been drawn and begins the next frame.
  void endFrame() {
    render->normal_update();
    render->clear();
    window = &host.window();
  }

  uint32_t colorAt(int x, int y) const { return window->at(kScreenLeft + 3 * x, 3 * y) & 0xffffff; }

  /// Ends the frame and reads a rectangle of the screen. Black is a dot.
  Rows shown(int left, int top, int width, int height) {
    endFrame();
    Rows rows(height, std::string(width, '.'));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const uint32_t color = colorAt(left + x, top + y);
        if (color != 0) rows[y][x] = color < 0x80 ? static_cast<char>(color) : '?';
      }
    }
    return rows;
  }

  ScratchFolder assets;
  engine::HeadlessHost host;
  const engine::Bitmap* window = nullptr;  // as of the last endFrame()
  tamo_lib::Lib_Render_Manager* render = tamo_lib::Lib_Render_Manager::getInstance();
  FILE_MANAGER files;
  DIB_MANAGER dib;
  DISPLAY display;
};
