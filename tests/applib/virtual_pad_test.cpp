/*
 * Puts fingers on a virtual pad and checks the key masks it raises and the pictures it shows. A
 * frame goes through poll, which updates the pad, steps the host and reads the held keys from the
 * shared GlobalDataManager, so a touch changes no key before the next poll. The mode decides what
 * a place means, and changing it also affects keys already held and fingers already down. A lifted
 * finger takes two polls to return to the state of no touch, which is why tests poll on after a
 * release.
 */
#include "applib/virtual_pad.h"

#include <optional>

#include "applib/layer_test.h"
#include "platform/activity/activity.h"

using engine::touchBegan;
using engine::touchEnded;
using engine::touchMoved;
using engine::Vec2;

namespace {

constexpr Vec2 kLeft{40, 178};
constexpr Vec2 kRight{240, 178};
constexpr Vec2 kOk{1174, 100};    // jump in play
constexpr Vec2 kBack{1088, 253};  // shot in play
// About halfway between the two: (1174 + 1088) / 2 = 1131 and (100 + 253) / 2 = 176.5, near enough
// to both for one finger to hold them together in play.
constexpr Vec2 kOkAndBack{1131, 176};
constexpr Vec2 kWeapon{1173, 409};
constexpr Vec2 kMenu{1214, 669};
constexpr Vec2 kOption{69, 672};
constexpr Vec2 kNowhere{640, 360};

// The colours of dots 0, 1 and 2 in the test picture, in the order in which a pressed button shows
// them.
constexpr uint32_t kIdle = 0x0000ff;
constexpr uint32_t kHalfway = 0x00ff00;
constexpr uint32_t kLit = 0xff0000;

class Pad : public LayerTest {
 protected:
  /// Only the jump button and the first two layout icons have a look: a square of one colour.
  Pad() {
    using namespace test_png;
    assets.put("pad/tex/dots.png", picture({"123"}, rgb({0, kIdle, kHalfway, kLit})));
    const auto dot = [](int x) {
      return R"([{"image": "dots.png", "scale": 20, "rect": [)" + std::to_string(x) + ",0,1,1]}]";
    };
    const std::string icon =
        R"({"off": [)" + dot(0) + R"(], "on": [)" + dot(1) + "," + dot(2) + "]}";
    assets.put("pad/voltboy_ui.ssbp",
               text(R"({"packs": {"btn_jump": {"btn_jump": [)" + dot(0) + "," + dot(1) + "," +
                    dot(2) + R"(]}, "v-pad_01": )" + icon + R"(, "v-pad_02": )" + icon + "}}"));
    // Built only now that the pictures and the layout are in the assets, which is why the member
    // is optional.
    pad.emplace();
  }

  /// Runs a frame and answers the keys held in it.
  KeyMask poll() {
    pad->update();
    host.step();
    return keys->heldKeys;
  }

  KeyMask keysOfOneTouch(Vec2 point) {
    touchBegan(0, point);
    const KeyMask held = poll();
    // A fresh press must count as triggered in the same frame in which it is first held.
    EXPECT_EQ(keys->triggerKeys, held);
    touchEnded(0);
    EXPECT_EQ(poll(), 0U);
    // The poll before this one leaves the touch in its ended state; this one clears it, so the
    // next case starts without a finger.
    poll();
    return held;
  }

  std::optional<VirtualPad> pad;
  GlobalDataManager* keys = GlobalDataManager::getInstance();
};

TEST_F(Pad, EachPlaceRaisesTheKeysOfItsMode) {
  const struct {
    Vec2 point;
    KeyMask inMenu, inPlay;
  } cases[] = {
      {kLeft, KEY_LEFT, KEY_LEFT},
      {kRight, KEY_RIGHT, KEY_RIGHT},
      {{141, 300}, KEY_UP, KEY_UP},
      {{141, 50}, KEY_DOWN, KEY_DOWN},
      {{190, 250}, KEY_UP, KEY_UP | KEY_RIGHT},  // In a menu a finger holds one button only.
      {{191, 178}, 0, 0},                        // The dead zone includes its edge...
      {{192, 178}, KEY_RIGHT, KEY_RIGHT},
      {{327, 178}, KEY_RIGHT, KEY_RIGHT},  // ...and so does a button.
      {{328, 178}, 0, 0},
      {kOk, KEY_SELECT, KEY_JUMP},
      {kBack, KEY_UNKNOWN, KEY_SHOT},
      {kOkAndBack, KEY_SELECT, KEY_JUMP | KEY_SHOT},
      {kWeapon, 0, KEY_WEAPON},
      {kMenu, 0, KEY_SOFT_RIGHT},
      {kOption, 0, KEY_SOFT_LEFT},
  };
  for (const auto& [point, inMenu, inPlay] : cases) {
    SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
    pad->set(PAD_MODE_MENU);
    // The back button raises whatever key it is given here; in play the same place is shot
    // instead.
    pad->back_disp(true, KEY_UNKNOWN);
    EXPECT_EQ(keysOfOneTouch(point), inMenu);
    pad->set(PAD_MODE_GAME);
    EXPECT_EQ(keysOfOneTouch(point), inPlay);
    pad->set(PAD_MODE_NONE);
    EXPECT_EQ(keysOfOneTouch(point), 0U);
  }
}

TEST_F(Pad, PlayTakesThreeFingersButTheCornerButtonsTakeFive) {
  pad->set(PAD_MODE_GAME);
  for (const auto& [id, point] : {std::pair{0, kLeft}, {1, kOk}, {2, kBack}}) {
    touchBegan(id, point);
    touchMoved(id, point);
  }
  constexpr KeyMask kThree = KEY_LEFT | KEY_JUMP | KEY_SHOT;
  touchBegan(3, kWeapon);
  EXPECT_EQ(poll(), kThree);
  touchEnded(3);
  // Fingers are told apart by id: 3 is past the three that work the direction and action buttons,
  // 4 still reaches a corner button, and 5 is ignored even there.
  touchBegan(5, kMenu);
  EXPECT_EQ(poll(), kThree);
  touchBegan(4, kMenu);
  EXPECT_EQ(poll(), kThree | KEY_SOFT_RIGHT);
  engine::cancelTouches();
  EXPECT_EQ(poll(), 0U);
}

TEST_F(Pad, AMenuLooksOnlyAtTheFirstFingerThatHasNotMoved) {
  pad->set(PAD_MODE_MENU);
  touchBegan(0, kNowhere);
  touchBegan(1, kOk);
  EXPECT_EQ(poll(), 0U);
  // An event at the same point is enough to mark the finger as moved, and that lets the second one
  // be heard.
  touchMoved(0, kNowhere);
  EXPECT_EQ(poll(), KEY_SELECT);
}

TEST_F(Pad, TheFrameOfASlideStillHoldsTheOldButton) {
  pad->set(PAD_MODE_GAME);
  touchBegan(0, kLeft);
  poll();
  touchMoved(0, kRight);
  EXPECT_EQ(poll(), KEY_LEFT | KEY_RIGHT);
  EXPECT_EQ(poll(), KEY_RIGHT);
  touchEnded(0, kNowhere);
  EXPECT_EQ(poll(), 0U);
}

TEST_F(Pad, ATapBetweenTwoFramesIsSeenLiftedOnceAndRaisesNothing) {
  pad->set(PAD_MODE_GAME);
  touchBegan(0, kOk);
  touchEnded(0);
  EXPECT_EQ(poll(), 0U);
  // The ended state stays readable for this one frame, although the press itself was never seen by
  // a poll.
  EXPECT_EQ(input->getState(0), input->TOUCH_ENDED);
  poll();
  EXPECT_EQ(input->getState(0), input->TOUCH_NONE);
}

TEST_F(Pad, OnlyARealChangeOfModeDropsKeysAndWaitingPauses) {
  pad->set(PAD_MODE_GAME);
  touchBegan(0, kOk);
  poll();
  pad->set(PAD_MODE_GAME);
  EXPECT_EQ(keys->heldKeys, KEY_JUMP);

  // In play the resumed flag and the back key would each raise KEY_SOFT_LEFT. The last poll of
  // this test stays at 0 because the change of mode has dropped both.
  keys->resumed = true;
  engine::keyReleased(engine::KeyCode::kBack);
  pad->set(PAD_MODE_MENU);
  EXPECT_EQ(keys->heldKeys | keys->triggerKeys, 0U);
  EXPECT_EQ(poll(), KEY_SELECT) << "the resting finger now lies on ok";
  touchEnded(0);
  pad->set(PAD_MODE_GAME);
  EXPECT_EQ(poll(), 0U);
}

TEST_F(Pad, TheBackKeyAndAReturnFromTheBackgroundAreOnePressEach) {
  pad->set(PAD_MODE_GAME);
  engine::keyReleased(engine::KeyCode::kOther);
  EXPECT_EQ(poll(), 0U);
  engine::keyReleased(engine::KeyCode::kBack);
  EXPECT_EQ(poll(), KEY_SOFT_LEFT);
  EXPECT_EQ(poll(), 0U);
  keys->resumed = true;
  EXPECT_EQ(poll(), KEY_SOFT_LEFT);
  EXPECT_EQ(poll(), 0U);

  pad->set(PAD_MODE_MENU);
  engine::keyReleased(engine::KeyCode::kBack);
  EXPECT_EQ(poll(), 0U);
  EXPECT_TRUE(input->backKeyReleased) << "without a back button it is the screen's to read";
  pad->back_disp(true, KEY_SOFT_RIGHT);
  // The release that came before the button was shown does not count for it; only a new one raises
  // its key.
  EXPECT_EQ(poll(), 0U);
  engine::keyReleased(engine::KeyCode::kBack);
  EXPECT_EQ(poll(), KEY_SOFT_RIGHT);
  EXPECT_EQ(poll(), 0U);
}

TEST_F(Pad, ASuppressedButtonIsSilentUntilItsFingerHasBeenLifted) {
  // The finger pressed jump in play, or it pressed OK in a menu that closes into play.
  for (const PadMode before : {PAD_MODE_GAME, PAD_MODE_MENU}) {
    SCOPED_TRACE(before);
    pad->set(before);
    touchBegan(0, kOk);
    poll();
    // The suppression has to outlive the change from menu to play; only lifting the finger ends
    // it.
    pad->buttons[VirtualPad::kJump].holdSuppress = true;
    pad->set(PAD_MODE_GAME);
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(poll(), 0U);
    touchEnded(0);
    EXPECT_EQ(poll(), 0U);
    EXPECT_EQ(keysOfOneTouch(kOk), KEY_JUMP);
    // Leaving play makes the set at the top of the next round a real change of mode.
    pad->set(PAD_MODE_NONE);
  }
}

TEST_F(Pad, PlayHearsAFingerLeftFromAMenuOnceItHasLeftTheButton) {
  pad->set(PAD_MODE_MENU);
  touchBegan(0, kOk);
  EXPECT_EQ(poll(), KEY_SELECT);
  pad->set(PAD_MODE_GAME);
  // The finger that chose OK now rests where jump is, and without this rule closing a menu would
  // also cause a jump.
  EXPECT_EQ(poll(), 0U);
  touchMoved(0, kNowhere);
  EXPECT_EQ(poll(), 0U);
  touchMoved(0, kOk);
  EXPECT_EQ(poll(), KEY_JUMP) << "back on the button, it is a new press";
  touchEnded(0);
  poll();
  poll();

  pad->set(PAD_MODE_MENU);
  pad->set(PAD_MODE_GAME);
  EXPECT_EQ(keysOfOneTouch(kOk), KEY_JUMP) << "a finger that comes after the menu is heard at once";
}

TEST_F(Pad, TheAchievementsButtonOpensItsViewOncePerPress) {
  pad->set(PAD_MODE_MENU);
  keysOfOneTouch(kOption);
  EXPECT_FALSE(activity::takeViewRequest());
  pad->enableAchiveButton(true);
  for (int press = 0; press < 2; ++press) {
    touchBegan(0, kOption);
    EXPECT_EQ(poll(), 0U);
    EXPECT_TRUE(activity::takeViewRequest());
    poll();
    // Reading the request clears it, and a finger that stays down does not make another.
    EXPECT_FALSE(activity::takeViewRequest());
    touchEnded(0);
    poll();
  }
}

TEST_F(Pad, ALayoutMovesTheButtonsLookAndCircleAndABadOneIsIgnored) {
  pad->set(PAD_MODE_GAME);
  // Layout 6 is valid, while 0 and 7 are ignored and leave 6 in force, so all three rounds expect
  // the same places.
  for (const int layout : {6, 0, 7}) {
    pad->updateGamePad(layout);
    EXPECT_EQ(keysOfOneTouch({1014, 100}), KEY_JUMP);
    EXPECT_EQ(keysOfOneTouch({1174, 100}), KEY_SHOT);
    EXPECT_EQ(colorAt(1014, 100), kIdle);
    // Shot has no picture in this fixture, so an empty pixel shows that the one of jump has moved
    // away.
    EXPECT_EQ(colorAt(1174, 100), 0U);
  }
}

TEST_F(Pad, AButtonLightsUpWhileHeldAndFadesBack) {
  const auto nextLooks = [this] {
    std::vector<uint32_t> looks;
    for (int frame = 0; frame < 3; ++frame) {
      poll();
      looks.push_back(colorAt(1174, 100));
    }
    return looks;
  };
  EXPECT_THAT(nextLooks(), testing::Each(0U));
  pad->set(PAD_MODE_GAME);
  EXPECT_THAT(nextLooks(), testing::Each(kIdle));
  for (const bool slideOff : {true, false}) {
    touchBegan(0, kOk);
    // One look per frame: a press passes through halfway and stays lit, and a slide off the button
    // or a lift runs back the same way.
    EXPECT_THAT(nextLooks(), testing::ElementsAre(kHalfway, kLit, kLit));
    slideOff ? touchMoved(0, kNowhere) : touchEnded(0);
    EXPECT_THAT(nextLooks(), testing::ElementsAre(kHalfway, kIdle, kIdle));
    if (slideOff) touchEnded(0);
  }
}

TEST_F(Pad, TheLayoutScreenKeepsTheChosenIconBlinking) {
  pad->setPadSelect();
  EXPECT_EQ(colorAt(439, 440), kHalfway);
  EXPECT_EQ(colorAt(641, 440), kIdle);
  for (int blink = 0; blink < 2; ++blink) {
    // The choice counts from 0 and the layout from 1, so 1 means layout 2. Making the same choice
    // again once the icon is lit starts the blink anew at halfway.
    pad->updatePadSelect(1);
    EXPECT_EQ(colorAt(439, 440), kIdle);
    EXPECT_EQ(colorAt(641, 440), kHalfway);
    host.step(2);
    EXPECT_EQ(colorAt(641, 440), kLit);
  }
  EXPECT_EQ(pad->layout, 2);
  pad->releasePadSelect();
  EXPECT_EQ(colorAt(641, 440), 0U);
}

}  // namespace
