// From power-on to the start of a game.
#include "applet/screens/screens_test.h"
#include "applib/virtual_pad.h"
#include "desktop/headless_game.h"

namespace {

using TitleTest = ScreensTest;

// Runs the menu routes with and without a vibrator, because the options page has one row more with
// it. The flag is set before the boot.
class MenuRoutesTest : public ScreensTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    hasVibrator = GetParam();
    bootToTitle();
  }
};
INSTANTIATE_TEST_SUITE_P(Vibrator, MenuRoutesTest, testing::Bool());

TEST_F(TitleTest, LeftAloneTheLogoOpeningAndTitleFollowEachOtherForEver) {
  boot();
  // The boot sequence takes 56 frames in all before the opening is due.
  EXPECT_EQ(stepUntilScene(scene<&APPLET::OpeningInit>), 45 + 5 + 5 + 1);
  // The second round shows that the title leads back to an opening with the same timing as the
  // first.
  for (int showing = 0; showing < 2; ++showing) {
    EXPECT_EQ(fps(), 10);
    // The tune starts in the 60th frame, so it must still be absent after 59. Those 60 are then
    // taken off the opening's 461.
    step(Key::kNone, 59);
    EXPECT_NE(applet().media.currentBgm, Music::kOpening);
    step();
    EXPECT_EQ(applet().media.currentBgm, Music::kOpening);
    EXPECT_EQ(stepUntilScene(scene<&APPLET::MenuInit>), 461 - 60);
    EXPECT_EQ(hero().y, px(131));

    step(Key::kNone, 40);
    EXPECT_EQ(fps(), 12);
    EXPECT_EQ(count(Chara::kTitleHero), 1);
    step(Key::kDown);  // starts the idle count again
    // The title waits 50 idle frames. Down comes after 40 of them, and the 49 counted here show
    // that the wait began anew with that press instead of ending ten frames later.
    EXPECT_EQ(stepUntil([] { return applet().menuInputLock != 0; }), 49);
    walk("ok OpeningInit");  // too late for the menu
  }
  EXPECT_EQ(serviceCalls("GooglePlayGamesConnect"), 0);
}

// Word 0 is the volume. Without sound the wait is about 470 frames, where it is 50 once a tune has
// ended.
TEST_F(TitleTest, WithTheSoundOffTheTitleWaitsLonger) {
  writeSave({{0, 0}});
  bootToTitle();
  stepUntil([] { return !applet().media.mediaInfo.GetPlay(); });
  EXPECT_NEAR(stepUntil([] { return applet().menuInputLock != 0; }), 470, 1);
}

TEST_F(TitleTest, TheOpeningComesAgainAfterGoingBackToTheTitle) {
  bootToTitle();
  walk("down ok OptionCtrl back MenuCtrl");
  // More than 50 frames of tune pass without the menu locking, so the idle count begins when the
  // tune ends. The next line then measures the count by itself.
  EXPECT_GT(stepUntil([] { return !applet().media.mediaInfo.GetPlay(); }), 50) << "the tune first";
  EXPECT_NEAR(stepUntil([] { return applet().menuInputLock != 0; }), 50, 1);
  walk("OpeningCtrl");
}

// The quit menu is left once by its second row and once by Back. Both return to the title with the
// cursor still on row 1 and the game running.
TEST_P(MenuRoutesTest, TheQuitMenuKeepsTheCursorAndEndsOnlyOnYes) {
  walk("down back GameEndMenuCtrl down ok MenuCtrl back GameEndMenuCtrl back MenuCtrl");
  EXPECT_EQ(applet().menuCursor, 1);
  EXPECT_FALSE(game().hasEnded());
  walk("back GameEndMenuCtrl ok");
  EXPECT_TRUE(game().hasEnded());
}

TEST_P(MenuRoutesTest, BackWalksEveryModeToTheTitleAndSavesNothing) {
  EXPECT_FALSE(applet().achievementResync);
  walk("ok GameModeSelectCtrl back MenuCtrl");
  // Kept to compare at the end: going through the modes again must not replace the resync made by
  // the first visit.
  const auto resync = applet().achievementResync;
  EXPECT_TRUE(resync);
  // The empty name stays on the first mode, and its extra space in the route is skipped when the
  // words are read. Up wraps from the first mode to the last.
  for (const std::string mode : {"", "down", "up"}) {
    walk("ok GameModeSelectCtrl " + mode + " ok FpsSpeedSelectCtrl");
    // Up moves the speed cursor from 0 to 2, and backing out from the next page still finds it
    // there. Backing out to the modes forgets it, so the next round starts at 0 again.
    EXPECT_EQ(applet().menuCursor, 0) << "the speed that was backed out of is dropped";
    walk("up ok ContinueSelectCtrl back FpsSpeedSelectCtrl");
    EXPECT_EQ(applet().menuCursor, 2);
    walk("back GameModeSelectCtrl back MenuCtrl");
    EXPECT_EQ(count(Chara::kTitleHero), 1);
  }
  for (const std::string exit : {"ok", "back"}) {
    walk("ok GameModeSelectCtrl up ok FpsSpeedSelectCtrl down ok ContinueSelectCtrl down ok");
    walk("RankingCtrl " + exit + " MenuCtrl");
    // A few idle frames give a leftover scene change the time to show itself before the scene and
    // the actors are checked.
    step(Key::kNone, 3);
    EXPECT_EQ(sceneNow(), "MenuCtrl");
    EXPECT_EQ(count(Chara::kTitleHero), 1);
  }
  EXPECT_EQ(savedWords(), Words{});
  EXPECT_EQ(serviceCalls("GooglePlayGamesSignIn"), 1);
  EXPECT_EQ(applet().achievementResync, resync) << "one thread in a run";
}

// Leaving the modes after the tune has ended must start it again, and a game can still be begun
// from there.
TEST_F(TitleTest, BackFromTheModesStartsTheTuneAgainIfItHasRunOut) {
  bootToTitle();
  walk("ok GameModeSelectCtrl");
  stepUntil([] { return !applet().media.mediaInfo.GetPlay(); });
  walk("down back MenuCtrl");
  EXPECT_TRUE(applet().media.mediaInfo.GetPlay());
  beginGame(Mode::kNormal);
}

// Words 10 and 13 are stages 0 and 3 of the normal mode, giving weapons 1 | 2 | 16. Word 60 is
// stage 1 of the hard mode, giving 1 | 4. START gives weapon 1 and no tanks, and the saved words
// stay as written.
TEST_F(TitleTest, EachModeContinuesItsOwnGameAndStartLeavesTheFileAlone) {
  const Words save{{10, 1}, {13, 1}, {25, 2}, {60, 1}, {73, 1}, {74, 4}};
  writeSave(save);
  bootToTitle();
  beginGame(Mode::kNormal);
  EXPECT_EQ(applet().ownedWeapons, 1 | 2 | 16);
  EXPECT_EQ(applet().energyTanks, 2);
  EXPECT_FALSE(applet().fortressIntroSeen);

  walk("back MenuCtrl");
  beginGame(Mode::kHard);
  EXPECT_EQ(applet().ownedWeapons, 1 | 4);
  EXPECT_EQ(applet().energyTanks, 4);
  EXPECT_TRUE(applet().fortressIntroSeen);
  EXPECT_FALSE(applet().newGame);

  // The keys after OK come while the hero leaves.
  walk("back MenuCtrl ok GameModeSelectCtrl ok FpsSpeedSelectCtrl ok ContinueSelectCtrl up ok");
  walk("back down ok StageSelectCtrl");
  EXPECT_EQ(applet().ownedWeapons, 1);
  EXPECT_EQ(applet().energyTanks, 0);
  EXPECT_TRUE(applet().newGame);
  EXPECT_EQ(savedWords(), save);
}

TEST_P(MenuRoutesTest, OptionsWrapAndRepeatAndAreSavedOnLeaving) {
  walk("down ok OptionCtrl");
  // The bool counts as one row, so there are five with a vibrator and four without.
  EXPECT_EQ(applet().menuItemCount, 4 + hasVibrator);
  // Three moves to the right take the volume from 3 over 4 and 5 round to 0. The later Left wraps
  // it back to 5, which is what gets saved.
  step(Key::kRight, 6);  // once at the press, then in the fifth and sixth frames
  step();
  EXPECT_EQ(applet().NV_DATA[Save::kVolume], 0);
  // With a vibrator there is one more row to pass on the way down, so both routes change the same
  // settings.
  walk(hasVibrator ? "left down down ok down left" : "left down ok down left");
  EXPECT_EQ(savedWords(), Words{});
  walk("back MenuCtrl");
  EXPECT_EQ(savedWords(), (Words{{0, 5}, {2, 0}, {49, 2}}));
}

// Both keys ask to leave in the same frame. Getting into a game afterwards shows that the title
// menu still takes keys.
TEST_F(TitleTest, AGameCanStartAfterLeavingTheOptionsWithOkAndBackTogether) {
  bootToTitle();
  walk("down ok OptionCtrl up");
  step(Key::kOk | Key::kBack);
  walk("MenuCtrl");
  beginGame(Mode::kNormal);
}

// The wait ends when RankingInit is due, so Back is already down in the frame that sets the
// ranking up.
TEST_F(TitleTest, AGameCanStartAfterLeavingTheRankingInItsFirstFrame) {
  bootToTitle();
  walk("ok GameModeSelectCtrl up ok FpsSpeedSelectCtrl ok ContinueSelectCtrl down");
  stepUntilScene(scene<&APPLET::RankingInit>, Key::kOk);
  step(Key::kBack);
  walk("MenuCtrl");
  beginGame(Mode::kNormal);
}

// Word 48 holds the layout less one: 5 stands for layout 6. The second visit changes the live pad
// to 1, and Back has to restore 6 there and leave the file alone.
TEST_P(MenuRoutesTest, OkKeepsAPadLayoutAndBackRestoresIt) {
  walk("down ok OptionCtrl up ok KeyConfigCtrl left down ok OptionCtrl");
  EXPECT_EQ(savedWords(), (Words{{48, 5}}));
  walk("up ok KeyConfigCtrl right up");
  EXPECT_EQ(applet().pad->layout, 1);
  walk("back OptionCtrl");
  EXPECT_EQ(applet().pad->layout, 6);
  EXPECT_EQ(savedWords(), (Words{{48, 5}}));
}

// The first run happens in the child process of a death test, so its memory is lost and the save
// file alone carries over. That makes the second boot a true restart.
TEST_F(TitleTest, SettingsProgressAndTheSignInSurviveARestart) {
  hasVibrator = true;
  const auto firstRun = [this] {
    bootToTitle();
    walk("down ok OptionCtrl down ok up up ok KeyConfigCtrl right ok OptionCtrl back MenuCtrl");
    walk("ok GameModeSelectCtrl down ok FpsSpeedSelectCtrl down ok ContinueSelectCtrl ok");
    walk("StageSelectCtrl up left ok GameStartCtrl GameMainCtrl");
    awaitHero();
    applet().stageClearState = true;
    stepUntilScene(scene<&APPLET::StageSelectCtrl>);
    walk("back MenuCtrl back GameEndMenuCtrl ok");
    // Failed expectations in the child don't reach the parent by themselves, so they are turned
    // into exit code 1.
    std::exit(game().hasEnded() && !HasFailure() ? 0 : 1);  // while the achievement thread sleeps
  };
  ASSERT_EXIT(firstRun(), testing::ExitedWithCode(0), "");
  EXPECT_EQ(savedWords(), (Words{{1, 0}, {48, 1}, {49, 1}, {59, 1}}));

  bootToTitle();
  // The saved sign-in makes the new run connect on its own and not ask for a sign-in. savedWords
  // leaves that word out, so these calls are the check for it.
  EXPECT_EQ(serviceCalls("GooglePlayGamesConnect"), 1);
  EXPECT_EQ(serviceCalls("GooglePlayGamesSignIn"), 0);
  EXPECT_FALSE(applet().vibrate.enabled);
  EXPECT_EQ(applet().pad->layout, 2);
  beginGame(Mode::kHard);
  EXPECT_EQ(applet().ownedWeapons, 1 | 2);
  walk("up left ok GameMainCtrl");
  // The speed saved as 1 in word 49 gives 15 frames a second, where the initial setting gives 12.
  EXPECT_EQ(fps(), 15);
}

}  // namespace
