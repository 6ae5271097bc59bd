/*
 * Steps through the boss introduction and reads the name typed so far. The fixture enters it by
 * pointing ctrlFunc at GameStartInit and taking one step.
 */
#include "fixture/game_test.h"

namespace {

class BossIntroTest : public GameTest {
 protected:
  void SetUp() override {
    boot();
    applet().stageNo = Stage::kSky;
    applet().ctrlFunc = scene<&APPLET::GameStartInit>;
    step();
  }
  static std::string name() { return applet().bossNameText.data(); }
};

TEST_F(BossIntroTest, TypesTheNameAndHandsOverAfter101Frames) {
  step(Key::kNone, 21);
  EXPECT_EQ(name(), "");
  step(Key::kNone, 3);
  EXPECT_EQ(name(), "DED");
  // The 21 and 3 steps above are already spent, which leaves 77 of the 101.
  EXPECT_EQ(stepUntilScene(scene<&APPLET::StartReadyInit>), 101 - 24);
  EXPECT_EQ(name(), "DEDEZO");
}

TEST_F(BossIntroTest, OkEndsItInTheNextFrame) {
  applet().keyTrigger = KEY_SELECT;
  step();
  EXPECT_EQ(name(), "DEDEZO");
  EXPECT_EQ(stepUntilScene(scene<&APPLET::StartReadyInit>), 1);
}

}  // namespace
