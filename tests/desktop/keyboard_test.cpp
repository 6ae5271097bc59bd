/*
 * Checks what the game sees when a keyboard works its touch pad. A test sets the pad's mode and
 * then polls: each poll gives the held keys to the Keyboard, updates the pad and reads the game's
 * key mask. State carries over from poll to poll, so their sequence matters. The KeyLatch tests
 * need no game.
 */
#include "desktop/keyboard.h"

#include <gtest/gtest.h>

#include <random>

#include "applet/core/applet.h"
#include "applib/global_data_manager.h"
#include "desktop/headless_game.h"
#include "desktop/key_latch.h"

namespace desktop {
namespace {

using namespace Key;

// The real pad, polled here and not by the game, which would change its mode.
class KeyboardOnPad : public testing::Test {
 protected:
  KeyboardOnPad() { game.step(); }

  VirtualPad& pad() { return *game.applet().pad; }

  KeyMask poll(Keys keys) {
    // The keys go in first, as the pad's update is what turns them into the key mask.
    keyboard.hold(pad(), keys);
    pad().update();
    return GlobalDataManager::getInstance()->heldKeys;
  }

  HeadlessGame game{{.assetsDir = VOLTBOY_ASSETS_DIR, .drawing = false}};
  Keyboard keyboard;
};

KeyMask inPlay(Keys keys) {
  constexpr std::pair<Keys, KeyMask> kMeanings[] = {
      {kLeft, KEY_LEFT}, {kRight, KEY_RIGHT}, {kUp, KEY_UP},         {kDown, KEY_DOWN},
      {kJump, KEY_JUMP}, {kShot, KEY_SHOT},   {kWeapon, KEY_WEAPON}, {kMenu, KEY_SOFT_RIGHT}};
  KeyMask mask = 0;
  for (const auto& [key, meaning] : kMeanings) mask |= keys & key ? meaning : 0;
  return mask;
}

TEST_F(KeyboardOnPad, PlayFollowsEveryChangeOfKeysAtOnceInEveryLayout) {
  constexpr Keys kAcross[] = {kNone, kLeft, kRight};
  constexpr Keys kAlong[] = {kNone, kUp, kDown};
  pad().set(PAD_MODE_GAME);
  std::mt19937 random(1);
  for (int layout = 1; layout <= VirtualPad::kLayoutCount; ++layout) {
    poll(kNone);
    pad().updateGamePad(layout);
    Keys before = kNone;
    for (int change = 0; change < 2000; ++change) {
      // One choice per axis, so opposite directions never meet; the fixed seed repeats the same
      // changes in each run.
      const Keys keys = kAcross[random() % 3] | kAlong[random() % 3] |
                        (random() & (kJump | kShot | kWeapon | kMenu));
      for (auto frames = 1 + random() % 2; frames > 0; --frames) {
        ASSERT_EQ(poll(keys), inPlay(keys))
            << "layout " << layout << ": " << before << " to " << keys;
      }
      before = keys;
    }
  }
}

TEST_F(KeyboardOnPad, InMenusNoKeyHidesAnother) {
  pad().set(PAD_MODE_MENU);
  EXPECT_EQ(poll(kDown), KEY_DOWN);
  EXPECT_EQ(poll(kDown | kJump), KEY_DOWN | KEY_SELECT);
  EXPECT_EQ(poll(kUp | kShot), KEY_UP);
  EXPECT_EQ(poll(kLeft | kEnter), KEY_LEFT);
  // Enter came together with Left, which went first; its KEY_SELECT follows in the next poll,
  // though nothing is held any more.
  EXPECT_EQ(poll(kNone), KEY_SELECT);
  EXPECT_EQ(poll(kNone), 0U);
}

TEST_F(KeyboardOnPad, KeysHeldAcrossAChangeOfModePressNothingNew) {
  pad().set(PAD_MODE_GAME);
  EXPECT_EQ(poll(kEnter | kJump | kRight), KEY_SOFT_RIGHT | KEY_JUMP | KEY_RIGHT);
  pad().set(PAD_MODE_MENU);
  EXPECT_EQ(poll(kEnter | kJump | kRight), 0U);
  EXPECT_EQ(poll(kJump | kRight), 0U);
  EXPECT_EQ(poll(kEnter | kRight), KEY_SELECT);
  pad().set(PAD_MODE_GAME);
  // Right, held all along, counts again in play at once, while Enter, pressed in the menu, brings
  // no KEY_SOFT_RIGHT.
  EXPECT_EQ(poll(kEnter | kRight), KEY_RIGHT);
  EXPECT_EQ(poll(kNone), 0U);
}

TEST_F(KeyboardOnPad, BackActsOnceAndTheMouseKeepsItsFinger) {
  pad().set(PAD_MODE_GAME);
  EXPECT_EQ(poll(kBack), KEY_SOFT_LEFT);
  // This finger lands on the pad's jump button: KEY_JUMP shows up without kJump and stays after
  // all the keys are let go.
  engine::touchBegan(engine::freeFinger(), {1174, 100});
  EXPECT_EQ(poll(kBack | kLeft | kUp | kShot), KEY_JUMP | KEY_LEFT | KEY_UP | KEY_SHOT);
  EXPECT_EQ(poll(kNone), KEY_JUMP);
}

TEST(KeyLatch, FramesSeeEveryTapAndTheGapBeforeIt) {
  KeyLatch latch;
  latch.press(kShot);
  latch.release(kShot);
  EXPECT_EQ(latch.nextFrame(), kShot);
  latch.press(kShot);
  latch.release(kShot);
  // The frame before saw the shot held, so an empty frame comes first; without it the second tap
  // would look like one long press.
  for (const Keys expected : {kNone, kShot, kNone}) EXPECT_EQ(latch.nextFrame(), expected);
}

TEST(KeyLatch, TheLaterOfTwoOppositeDirectionsWins) {
  KeyLatch latch;
  latch.press(kLeft);
  latch.press(kRight);
  EXPECT_EQ(latch.nextFrame(), kRight);
  latch.release(kRight);
  EXPECT_EQ(latch.nextFrame(), kLeft);
}

}  // namespace
}  // namespace desktop
