// The weapon-get screen, the ending, and the achievements that they earn.
#include "actors/enemies/ending_actors.h"
#include "applet/screens/achievements.h"
#include "applet/screens/screens_test.h"
#include "applib/game_service.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using GameService = tamo_lib::GooglePlayGamesManager;

// Jumps straight to the weapon-get screen or the ending by setting ctrlFunc, with no stage played
// first. The mode and stage are stored before that, because the scene that is entered works from
// them.
class RewardsTest : public ScreensTest {
 protected:
  // Both flags come before boot so that the game starts up with them.
  void SetUp() override {
    builtAssets = true;
    hasVibrator = true;  // The play-throughs have none.
    boot();
  }

  // Answers the frames from the screen's first to its last.
  int getWeapon(int mode, int stage, bool hurried = false) {
    applet().gameMode = mode;
    applet().stageNo = stage;
    applet().ctrlFunc = scene<&APPLET::WeaponGetInit>;
    int frames = 0;
    for (; sceneNow() != "StageSelectInit" && frames < 1000; ++frames) {
      // A hurried run presses OK on odd frames and lets go on even ones, so each press is a fresh
      // one. The limit of 1000 keeps a stuck screen from hanging the test.
      step(hurried && frames % 2 ? Key::kOk : Key::kNone);
    }
    return frames;
  }
  void startEnding(int mode) {
    applet().gameMode = mode;
    applet().ctrlFunc = scene<&APPLET::EndingInit>;
  }
  // Answers the frames from the start of the ending until MenuInit is due, giving up after 2000.
  int playEnding(int mode) {
    startEnding(mode);
    return stepUntilScene(scene<&APPLET::MenuInit>, Key::kNone, 2000);
  }
  // Words that are not listed keep what a new SaveRecord holds, not the values of InitNVDataTbl.
  static SaveRecord recordOf(const Words& words) {
    SaveRecord record;
    for (const auto& [word, value] : words) record[word] = value;
    return record;
  }
};

// The tank count goes to word 25 in the normal mode and 74 in the hard one, and the stage to 10 +
// stage or 59 + stage. Steel is stage 5, hence word 64 and weapon bit 2 << 5 = 64. The second
// screen adds its bit to those already owned.
TEST_F(RewardsTest, AWeaponIsOwnedSavedAndReportedForItsMode) {
  applet().ownedWeapons = 1;
  applet().energyTanks = 3;
  // One frame to choose, 36 letters with a frame before and after, the flashing, the pause.
  EXPECT_EQ(getWeapon(Mode::kNormal, Stage::kMarine), 1 + 38 + 14 + 32);
  EXPECT_EQ(savedWords(), (Words{{10, 1}, {25, 3}}));
  getWeapon(Mode::kHard, Stage::kSteel);
  EXPECT_EQ(savedWords(), (Words{{10, 1}, {25, 3}, {64, 1}, {74, 3}}));
  EXPECT_EQ(applet().ownedWeapons, 1 | 2 | 64);
  EXPECT_THAT(unlocksSent(), ElementsAre(ACHIEVEMENT_ID[2], ACHIEVEMENT_ID[9]));
}

TEST_F(RewardsTest, ThreeStagesAddAnItemAndOkHurriesEveryMessage) {
  for (int stage = 0; stage < kBossStageCount; ++stage) {
    SCOPED_TRACE(stage);
    const bool item = stage == Stage::kLava || stage == Stage::kSky || stage == Stage::kPrism;
    // Emptied for each stage so that the check sees the new bit alone: 2 for stage 0, up to 256
    // for stage 7.
    applet().ownedWeapons = 0;
    EXPECT_EQ(getWeapon(Mode::kNormal, stage) > 200, item);
    EXPECT_EQ(applet().ownedWeapons, 2 << stage);
    EXPECT_LT(getWeapon(Mode::kNormal, stage, true), 30);
  }
}

// The first showing takes 1134 frames and a repeat in the same mode 1133. The normal mode has its
// own word, 26, so finishing it leaves word 75 as it was.
TEST_F(RewardsTest, TheEndingIsSavedOnceAndReportedEveryTime) {
  const int first = playEnding(Mode::kHard);
  EXPECT_EQ(first, 1020 + 113 + 1);
  EXPECT_EQ(savedWords(), (Words{{75, 2}}));
  EXPECT_THAT(unlocksSent(), ElementsAre(ACHIEVEMENT_ID[17]));
  EXPECT_EQ(playEnding(Mode::kHard), first - 1);
  EXPECT_THAT(unlocksSent(), testing::Contains(ACHIEVEMENT_ID[17]));
  playEnding(Mode::kNormal);
  EXPECT_EQ(savedWords(), (Words{{26, 2}, {75, 2}}));
  EXPECT_EQ(unlocksSent().back(), ACHIEVEMENT_ID[8]);
  walk("MenuCtrl ok GameModeSelectCtrl");
  EXPECT_EQ(fps(), 12);
}

// The rows have to stay in rising order of frame, because the wait is for sceneTimer to equal the
// number exactly and the ending is not started again between them.
TEST_F(RewardsTest, TheHeroWalksHomeThroughTheSeasons) {
  using namespace ending_object;
  const struct {
    int frame, heroPalette, landPalette, falling, pose;
  } scenes[] = {
      {150, 89, 93, kLeaf, ending_hero::kWalking},  {290, 90, 94, kSnow, ending_hero::kWalking},
      {390, 91, 95, kPetal, ending_hero::kWalking}, {490, 92, 96, kRain, ending_hero::kWalking},
      {580, -1, -1, kGone, ending_hero::kStanding}, {690, -1, -1, kGone, ending_hero::kHome},
  };
  // Lock entries below the first palette all come out as -1, which the last two rows use for "no
  // palette".
  const auto paletteOf = [](DibSlot slot) {
    return std::max(applet().dibManager.slotAt(slot).lockEntry - ggz::kFirstPalette, -1);
  };
  startEnding(Mode::kNormal);
  for (const auto& c : scenes) {
    SCOPED_TRACE(c.frame);
    stepUntil([&] { return applet().sceneTimer == c.frame; });
    EXPECT_EQ(paletteOf(slot::kEndingVolt), c.heroPalette);
    EXPECT_EQ(paletteOf(slot::kEndingLandscape), c.landPalette);
    EXPECT_EQ(hero().reqAnim, c.pose);
    EXPECT_EQ(count(Chara::kEndingObject), c.falling == kGone ? 0 : 17);
    for (auto* object : findAll(Chara::kEndingObject)) EXPECT_EQ(object->param->reqAnim, c.falling);
  }
  step(Key::kNone, 5);
  EXPECT_EQ(count(Chara::kEndingHero), 0);
}

// Each boss has 40 frames, looked at in the 38th. With the 700 before them, eight bosses end at
// 700 + 320 = 1020, the first term of the ending's length in the test above.
TEST_F(RewardsTest, TheRollCallShowsEachBossInTurn) {
  startEnding(Mode::kNormal);
  step(Key::kNone, 700);
  EXPECT_EQ(fps(), 9);
  for (int chara : {44, 45, 40, 41, 47, 46, 42, 43}) {
    step(Key::kNone, 38);
    EXPECT_EQ(applet().boss().chara, chara);
    EXPECT_EQ(applet().boss().pixelX(), 130);
    EXPECT_GE(applet().sceneCount, 16) << "the name of " << chara << " is typed in time";
    step(Key::kNone, 2);
  }
  EXPECT_EQ(applet().boss().pixelX(), 300);
}

// The first resync runs before the sign-in and sends nothing. The second sends five ids for six
// words, in the order normal mode, then hard. A 1 in word 26 is enough for the ending, though
// playing it through stores a 2.
TEST_F(RewardsTest, WhatTheSaveProvesIsSentAgainOnceSignedIn) {
  const SaveRecord record = recordOf({{10, 1}, {15, 1}, {18, 1}, {26, 1}, {66, 1}, {75, 2}});
  AchievementResync(record, 0ms).finish();
  EXPECT_THAT(unlocksSent(), ElementsAre());

  GameService::GooglePlayGamesSignIn();
  AchievementResync(record, 0ms).finish();
  EXPECT_THAT(unlocksSent(), ElementsAre(ACHIEVEMENT_ID[2], ACHIEVEMENT_ID[0], ACHIEVEMENT_ID[8],
                                         ACHIEVEMENT_ID[13], ACHIEVEMENT_ID[17]));
}

// Has most to say under the thread sanitizer.
TEST_F(RewardsTest, TheResendStopsAtOnceWhetherAsleepOrSending) {
  GameService::GooglePlayGamesSignIn();
  SaveRecord record = recordOf(cleared(8));
  { AchievementResync asleep(record, 24h); }
  EXPECT_THAT(unlocksSent(), ElementsAre());

  // The loop keeps writing to the record while the thread runs, so a read of the caller's record
  // from that thread would show as a data race. The scope then ends right after the first unlock,
  // with the sending possibly still under way.
  AchievementResync sending(record, 0ms);
  while (unlocksSent().empty()) record[10] = record[26] = 1;
}

}  // namespace
