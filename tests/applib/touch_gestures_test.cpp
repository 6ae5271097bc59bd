/*
 * Feeds finger events to a touch button and polls its gesture methods, which keep their progress
 * in the button between calls. A hold is therefore counted in polls and not in time, and the tests
 * poll again after a release to see that state cleared.
 */
#include "applib/layer_test.h"
#include "applib/touch_button.h"

using engine::touchBegan;
using engine::touchEnded;
using engine::touchMoved;

namespace {

class Gestures : public LayerTest {
 protected:
  Gestures() { button.setTouchRect(100, 100, 50, 20); }
  Lib_TouchButton button;
};

TEST_F(Gestures, ATapCountsWhenItBeginsAndEndsOnTheButtonEdgesIncluded) {
  const struct {
    engine::Vec2 down, up;
    bool counts;
  } cases[] = {{{100, 100}, {150, 120}, true},
               {{99.5F, 100}, {120, 110}, false},
               {{120, 110}, {120, 120.5F}, false}};
  for (const auto& [down, up, counts] : cases) {
    touchBegan(0, down);
    EXPECT_FALSE(button.isTouchUp(input, false));
    touchEnded(0, up);
    EXPECT_EQ(button.isTouchUp(input, false), counts);
    EXPECT_FALSE(button.isTouchUp(input, false));
  }
}

TEST_F(Gestures, AHoldBecomesLongAfterTwentyOneMorePolls) {
  touchBegan(0, {120, 110});
  for (int poll = 0; poll <= 21; ++poll) {
    EXPECT_FALSE(button.longPress);
    EXPECT_TRUE(button.isTouchMove(input, false, 0));
  }
  // Polls 0 to 21 make 22: the first starts the hold and the 21 after it bring the flag.
  EXPECT_TRUE(button.longPress);
  touchEnded(0);
  button.isTouchMove(input, false, 0);
  EXPECT_FALSE(button.longPress);
}

TEST_F(Gestures, ALongTouchFiresOncePerPress) {
  for (int press = 0; press < 2; ++press) {
    std::vector<int> firedAt;
    for (int poll = 0; poll < 70; ++poll) {
      if (poll == 0) touchBegan(0, {120, 110});
      // The ten polls from the lift on let the button reset, so that the second press fires at
      // poll 22 again.
      if (poll == 60) touchEnded(0);
      input->ageEndedTouches();
      if (button.isLongTouch(input)) firedAt.push_back(poll);
    }
    EXPECT_THAT(firedAt, testing::ElementsAre(22));
  }
}

TEST_F(Gestures, FlicksMeasureFromWhereTheyWereClaimed) {
  std::array<Lib_TouchButton, 4> buttons;
  for (Lib_TouchButton& each : buttons) each.setTouchRect(100, 100, 50, 20);
  const auto distances = [&] {
    return std::array{buttons[0].isFlick(input), buttons[1].isFlickUp(input, true),
                      buttons[2].isFlickComb(input, false, true),
                      buttons[3].isFlickUpComb(input, true, true)};
  };
  touchBegan(0, {102, 101});
  distances();
  touchMoved(0, {110, 105});
  distances();
  touchMoved(0, {140, 110});
  // The first button measures from the first move at x 110 and the third from the touch-down at x
  // 102, so x 140 gives 30 and 38.
  EXPECT_THAT(distances(), testing::ElementsAre(30, 0, 38, 0));
  touchEnded(0, {200, 305});
  // At the release the second button gives 305 - 105 = 200, the third 200 - 102 = 98 and the
  // fourth 305 - 101 = 204.
  EXPECT_THAT(distances(), testing::ElementsAre(0, 200, 98, 204));
  EXPECT_THAT(distances(), testing::Each(0));
}

}  // namespace
