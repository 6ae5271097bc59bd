// A finger that chooses in a menu may rest where jump, shot or the weapon switch lie in play. Play
// must not hear it until it has been lifted.
#include "applet/screens/screens_test.h"
#include "applib/virtual_pad.h"
#include "platform/engine/events.h"

namespace {

using engine::Vec2;

// In design pixels. OK's centre lies under jump or shot in every layout, back's in the first four.
constexpr Vec2 kOk{1174, 100};
constexpr Vec2 kBack{1088, 253};
constexpr Vec2 kBackNearWeapon{1130, 330};

class HandBackTest : public ScreensTest {
 protected:
  void SetUp() override { finger_ = engine::freeFinger(); }
  void TearDown() override { lift(); }

  void press(Vec2 point) { engine::touchBegan(finger_, point); }
  void lift() {
    if (engine::isFingerDown(finger_)) engine::touchEnded(finger_);
  }

  // Whether the hero has jumped, fired or switched weapons since `calm()`.
  struct Calm {
    int weapon;
    fix8 y;
  } calm_{};
  void calm() {
    applet().playerShotCount = 0;
    calm_ = {applet().curWeapon, hero().y};
  }
  static bool onGround() { return hero().onGround(); }
  bool acted() const {
    return applet().playerShotCount != 0 || applet().curWeapon != calm_.weapon ||
           hero().y != calm_.y;
  }

  // Runs play with the finger resting, then lifted; the hero must do nothing either way. Then a new
  // touch in the same place acts, if jump, shot or the weapon switch lies under it.
  void expectSilenceUntilLifted(Vec2 point) {
    ASSERT_EQ(applet().ctrlFunc, scene<&APPLET::GameMainCtrl>);
    for (int frame = 0; frame < 12; ++frame) {
      step();
      ASSERT_FALSE(acted()) << "while resting, frame " << frame;
    }
    lift();
    for (int frame = 0; frame < 6; ++frame) {
      step();
      ASSERT_FALSE(acted()) << "after the lift, frame " << frame;
    }
    press(point);
    step(Key::kNone, 3);
    const bool underButton = applet().pad->buttons[VirtualPad::kJump].isTouch(point) ||
                             applet().pad->buttons[VirtualPad::kShot].isTouch(point) ||
                             applet().pad->buttons[VirtualPad::kWeapon].isTouch(point);
    EXPECT_EQ(acted(), underButton) << "a new touch is heard";
    lift();
  }

  int finger_ = 0;
};

class PageTest : public HandBackTest {
 protected:
  void SetUp() override {
    HandBackTest::SetUp();
    start(TestStage().corridor(1));
    applet().ownedWeapons = 0x1ff;
  }
};

class MenuHandBackTest : public PageTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    applet().pad->updateGamePad(GetParam());
  }
};

TEST_P(MenuHandBackTest, NoMenuHandsItsFingerToPlay) {
  const struct {
    const char* name;
    const char* opening;  // with keys
    Vec2 point;           // the finger that closes it
  } menus[] = {
      {"weapon page, ok", "menu WeaponSelectCtrl", kOk},
      {"weapon page, back", "menu WeaponSelectCtrl", kBack},
      {"weapon page, back over the switch", "menu WeaponSelectCtrl", kBackNearWeapon},
      {"pause menu, back", "back GameOptionCtrl", kBack},
      {"pause menu, back over the switch", "back GameOptionCtrl", kBackNearWeapon},
  };
  for (const auto& menu : menus) {
    SCOPED_TRACE(menu.name);
    stepUntil(onGround);
    calm();
    walk(menu.opening);
    press(menu.point);
    stepUntilScene(scene<&APPLET::GameMainCtrl>);
    calm();  // the page may have equipped a weapon
    expectSilenceUntilLifted(menu.point);
    lift();
    step(Key::kNone, 30);
    for (int turn = 0; turn < kWeaponSlots && applet().curWeapon != Weapon::kBuster; ++turn) {
      walk("weapon");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, MenuHandBackTest, testing::Range(1, 7));

// The page is gone before the finger that closed it has been lifted. Play never saw that key let
// go, yet its next press counts.
TEST_F(PageTest, TheFirstPressAfterAFingerClosedItCounts) {
  walk("menu WeaponSelectCtrl");
  press(kBack);
  stepUntilScene(scene<&APPLET::GameMainCtrl>);
  step(Key::kNone, 3);
  lift();
  step(Key::kNone, 3);
  walk("menu WeaponSelectCtrl");
}

// From the continue screen and the round banner play starts anew; with automatic fire a shot
// finger that rested through READY would fire at once.
class StartHandBackTest : public HandBackTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    HandBackTest::SetUp();
    writeSave({{Save::kAutoFire, 1}, {Save::kPadLayout, GetParam() - 1}});
    bootToTitle();
  }
};

TEST_P(StartHandBackTest, TheFingerThatStartsPlayIsNotHeard) {
  beginGame(Mode::kNormal);
  walk("up left ok GameStartCtrl GameMainCtrl");
  loseLife();
  walk("GameContinueCtrl");
  press(kOk);
  awaitHero();
  calm();
  expectSilenceUntilLifted(kOk);
}

TEST_P(StartHandBackTest, TheFingerThatSkipsTheRoundBannerIsNotHeard) {
  beginGame(Mode::kBossRush);
  press(kOk);
  awaitHero();
  calm();
  expectSilenceUntilLifted(kOk);
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, StartHandBackTest, testing::Range(1, 7));

}  // namespace
