/*
 * Checks how three cursor routines answer a key held for eight frames. hold() installs the routine
 * as the control function and returns the cursor's place after each frame as a string of digits.
 */
#include "applib/virtual_pad.h"
#include "fixture/game_test.h"

namespace {

class MenuCursorTest : public GameTest {
 protected:
  // Where the cursor is after each frame of holding a key.
  std::string hold(SCENE_FUNC control, int items, int from, Keys key) {
    applet().ctrlFunc = control;
    applet().pad->set(PAD_MODE_MENU);
    // Two frames without a key end the previous hold, so the next key counts as a fresh press.
    step(Key::kNone, 2);
    applet().menuItemCount = items;
    applet().menuCursor = from;
    std::string places;
    for (int frame = 0; frame < 8; ++frame) {
      step(key);
      places += std::to_string(applet().menuCursor);
    }
    return places;
  }
};

TEST_F(MenuCursorTest, ListsWrapRowsStopAndTheGridDoesNotRepeat) {
  boot();
  const SCENE_FUNC list = [](APPLET* game) { game->CursolCtrl(); };
  const SCENE_FUNC row = [](APPLET* game) { game->CursolCtrl2(); };
  const SCENE_FUNC grid = [](APPLET* game) { game->CursolCtrlMulti(); };
  // The first frame moves to 1, the repeat starts in the fifth, and the eighth wraps from 4 to 0.
  EXPECT_EQ(hold(list, 5, 0, Key::kDown), "11112340");
  EXPECT_EQ(hold(list, 5, 0, Key::kUp), "44443210");
  EXPECT_EQ(hold(list, 1, 0, Key::kDown), "00000000");
  EXPECT_EQ(hold(row, 4, 0, Key::kRight), "11112333");
  EXPECT_EQ(hold(row, 4, 2, Key::kLeft), "11110000");
  // Down moves by a whole row of three, from 1 to 4, and then stays however long the key is held.
  EXPECT_EQ(hold(grid, 9, 1, Key::kDown), "44444444");
  EXPECT_EQ(hold(grid, 9, 5, Key::kRight), "55555555");
  EXPECT_EQ(hold(grid, 9, 3, Key::kLeft), "33333333");
}

}  // namespace
