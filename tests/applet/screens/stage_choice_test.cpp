// The stage select, the castle intro and the fortress map.
#include <tuple>

#include "applet/screens/screens_test.h"

namespace {

// Each test runs with a mode and with or without a vibrator, taken from the tuple in that order.
class StageChoiceTest : public ScreensTest,
                        public testing::WithParamInterface<std::tuple<int, bool>> {
 protected:
  static int mode() { return std::get<0>(GetParam()); }
  // The vibrator flag and the save file have to be in place before bootToTitle, which starts the
  // game that reads them.
  void continueWith(int stagesCleared) {
    hasVibrator = std::get<1>(GetParam());
    writeSave(cleared(stagesCleared, mode()));
    bootToTitle();
    beginGame(mode());
  }
  // The map as the first clear of a fortress stage opens it.
  void openMapAfterClearing(int stage) {
    applet().sceneStep = 0;
    applet().sceneArg = stage;
    applet().ctrlFunc = scene<&APPLET::GormStageSelectInit>;
    step();
  }
};

// With seven stages cleared, OK on the centre cell has to leave the select screen where it is.
TEST_P(StageChoiceTest, EveryCellLeadsToItsStageAndTheCentreIsLocked) {
  continueWith(7);
  walk("ok");
  step(Key::kNone, 20);
  EXPECT_EQ(sceneNow(), "StageSelectCtrl");

  // Each route starts from the centre, where the cursor is again after a stage is left. The extra
  // press in "up up" and "down right right" shows that the cursor stops at the edge. If it
  // wrapped, "up up" would reach the cell of "down".
  const char* const routes[] = {"up left", "up up",     "up right", "left",
                                "right",   "down left", "down",     "down right right"};
  for (int stage = 0; stage < kBossStageCount; ++stage) {
    walk(routes[stage]);
    step(Key::kOk);
    // Back and Up are held through the nine frames after OK, and neither may cancel or change the
    // choice.
    EXPECT_EQ(stepUntilScene(scene<&APPLET::GameStartInit>, Key::kBack | Key::kUp), 9);
    EXPECT_EQ(applet().stageNo, stage);
    walk("GameMainCtrl");
    awaitHero();
    walk("back GameOptionCtrl up up ok StageSelectCtrl");
    EXPECT_EQ(applet().media.currentBgm, Music::kStageSelect);
  }
}

TEST_P(StageChoiceTest, TheCastleIntroPlaysOnceAndIsSavedWithTheNextSave) {
  continueWith(8);
  step(Key::kOk);
  walk("SC_GormAnimInit");
  stepUntilScene(scene<&APPLET::GormStageSelectCtrl>);
  EXPECT_EQ(applet().media.currentBgm, Music::kFortressMap);
  stepUntil([] { return applet().sceneTimer > 126; });
  // Eight cleared stages open just the first fortress stage, so Right has nowhere to go.
  walk("right");
  EXPECT_EQ(applet().menuCursor, 0);

  walk("back StageSelectCtrl ok GormStageSelectCtrl back StageSelectCtrl back MenuCtrl");
  const int introSeenWord = mode() == Mode::kHard ? 73 : 24;
  // Seeing the intro changes the state in memory alone. The file gets the word when beginGame next
  // passes through the menus, and the map then opens without the intro.
  EXPECT_FALSE(savedWords().contains(introSeenWord));
  beginGame(mode());
  EXPECT_TRUE(savedWords().contains(introSeenWord));
  walk("ok GormStageSelectCtrl");
}

TEST_P(StageChoiceTest, TheMapOffersTheStagesReachedAndEveryExitComesBackToIt) {
  continueWith(9);
  // Nine cleared stages open two on the map, so the second Right is ignored and the cursor stays
  // at 1.
  walk("ok GormStageSelectCtrl ok right right ok GameMainCtrl");
  EXPECT_EQ(applet().stageNo, Stage::kFortress2);

  const auto comeBackBy = [this](const std::string& exit) {
    walk(exit + " GormStageSelectCtrl ok");
    EXPECT_EQ(applet().menuCursor, 1) << exit;
    walk("ok GameMainCtrl");
  };
  awaitHero();
  comeBackBy("back GameOptionCtrl up up ok");
  // Two lost lives lead to the continue screen. Outside the normal mode the third leads to the
  // game over screen instead.
  for (int life = 0; life < 2; ++life) {
    loseLife();
    comeBackBy("GameContinueCtrl down ok");
  }
  if (mode() == Mode::kNormal) return;  // which has no game over
  loseLife();
  step(Key::kNone, 35);
  comeBackBy("GameOverCtrl ok");
}

// Fortress 5 is cleared again here, which puts the cursor on 5, the last of the six. Right must
// not take it further.
TEST_P(StageChoiceTest, WithAllSixClearedTheCursorStaysOnTheLastPath) {
  continueWith(14);
  openMapAfterClearing(Stage::kFortress5);
  EXPECT_EQ(applet().menuCursor, 5);
  step(Key::kNone, 140);
  walk("right");
  step(Key::kOk);
  EXPECT_EQ(applet().stageNo, Stage::kFortress6);
}

// Range leaves out its end, so modes 0 and 1 are each run with and without a vibrator, four runs
// for each test.
INSTANTIATE_TEST_SUITE_P(ModesAndVibrators, StageChoiceTest,
                         testing::Combine(testing::Range(0, 2), testing::Bool()));

}  // namespace
