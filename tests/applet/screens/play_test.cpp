/*
 * Drives play on small stages built in code and checks exact frame counts, positions, pixels and
 * saved words. A test sets its fixture flags, calls start or enter with a TestStage, writes state
 * straight into applet() and then advances the game with step or stepUntil, whose answer is the
 * number of frames taken. The flags for drawing and built assets are set before start in the tests
 * that read pixels or wait for music.
 */
#include "fixture/game_test.h"

namespace {

using PlayTest = GameTest;

// The count starts after enter and ends when playerTask is first set, so an actor created one
// frame sooner or later fails here.
TEST_F(PlayTest, ReadyLastsThirtyOneFramesAndTheHeroFacesTheWayOn) {
  enter(TestStage().screen(0, 0, 0), {.stage = Stage::kBlast});
  EXPECT_EQ(applet().media.currentBgm, Music::kBlast);
  EXPECT_EQ(stepUntil([] { return applet().playerTask != nullptr; }), 31);
  EXPECT_TRUE(hero().facingLeft());
}

// He starts in screen 6 and runs right. In screen 7 he picks up the tank on the floor, while the
// extra life at y = 48 hangs out of his path. The run ends in screen 8, and the restart puts him
// at 7 * 256 + 127 = 1919.
TEST_F(PlayTest, ARestartIsAtTheLastSavePointWithTakenItemsGone) {
  // The steel stage has a save point in its eighth screen, on a floor at y = 176.
  const TestStage::Picture floor(4, "################");
  start(TestStage()
            .screen(6, 0, 6, floor)
            .screen(7, 0, 7, floor)
            .screen(8, 0, 8, TestStage::Picture(4, "####vvvvvvvvvvvv"))
            .item(ItemType::kEnergyTank, 1848, 176)
            .item(ItemType::kExtraLife, 1848, 48),
        {.stage = Stage::kSteel, .x = 1663, .y = 176});
  applet().WeaponEnergy[Weapon::kBlade] = 8;
  stepUntilScene(scene<&APPLET::GameContinueCtrl>, Key::kRight);
  EXPECT_EQ(applet().energyTanks, 1);

  step();
  step(Key::kOk);
  stepUntil([] { return applet().heroIn(state<&GENERAL_TASK::GTS_P_Stand>); });
  EXPECT_EQ(hero().pixelX(), 1919);
  EXPECT_EQ(hero().pixelY(), 176);
  EXPECT_EQ(hero().hp, kFullLife);
  EXPECT_EQ(applet().viewLeft(), 7 * 256);
  EXPECT_EQ(applet().WeaponEnergy[Weapon::kBlade], kFullEnergy);
  // Both items were placed in screen 7, so a count of one with the extra life left shows that the
  // taken tank is not placed again.
  ASSERT_EQ(count(Chara::kItem), 1);
  EXPECT_EQ(find(Chara::kItem)->param->reqAnim, ItemType::kExtraLife);
}

// The gauge covers x = 24 to 79, 56 columns for 28 ticks. A refill of 10 from 24 has room for just
// 4, so the loop sees 25 to 28 and the remaining 6 are dropped. The hero stays at 127 although
// Right is held.
TEST_F(PlayTest, ARefillStopsTheWorldAndTheGaugeFollowsIt) {
  drawing = true;
  start(TestStage().corridor(2));
  const auto ticksShown = [] {
    int ticks = 0;
    for (int x = 24; x < 80; ++x) ticks += pixel(x, 214) == 0xffe7a3;
    return ticks;
  };
  EXPECT_EQ(ticksShown(), 28);

  hero().hp = 24;
  applet().lifeRefill = 10;
  applet().refillOn = true;
  for (int life = 25; life <= 28; ++life) {
    step(Key::kRight);
    EXPECT_EQ(ticksShown(), life);
    EXPECT_EQ(hero().pixelX(), 127);
  }
  EXPECT_FALSE(applet().refillOn);
  EXPECT_EQ(applet().lifeRefill, 0);
}

TEST_F(PlayTest, TheFlameGaugeBlinksInTheColoursOfItsCharge) {
  drawing = true;
  start(TestStage().corridor(1));
  applet().curWeapon = Weapon::kFlame;
  applet().flameCharging = true;
  struct Look {
    int level;
    uint32_t body, gap;  // at the first tick, and just right of it
  };
  // The plain gauge, the first charge's colours, the second's, then one white box.
  const Look kPlain = {0, 0xe7005b, 0x000000};
  for (const Look& charged :
       {Look{0, 0xe7005b, 0xabe7ff}, Look{1, 0x00ebdb, 0xffc7db}, Look{2, 0xffffff, 0xffffff}}) {
    applet().flameChargeLevel = charged.level;
    // Two frames in a row have an odd and an even sceneCount, so both halves of the blink are seen
    // at each level.
    for (int frame = 0; frame < 2; ++frame) {
      step();
      const Look& shown = applet().sceneCount % 2 == 1 ? charged : kPlain;
      EXPECT_EQ(pixel(24, 230), shown.body) << charged.level << " " << applet().sceneCount;
      EXPECT_EQ(pixel(25, 230), shown.gap) << charged.level << " " << applet().sceneCount;
      EXPECT_EQ(pixel(22, 228), 0xffffffu) << "the rim";
    }
  }
}

// Word 71 is 59 + 12, the stage just cleared in the hard mode. The stale words 59 and 73 are
// wiped, 74 takes the three tanks, and 10 and 75 keep their 1.
TEST_F(PlayTest, TheFirstClearOfANewGameReplacesOnlyThatModesSavedProgress) {
  start(TestStage().corridor(1), {.stage = Stage::kFortress5, .mode = Mode::kHard});
  APPLET& game = applet();
  for (int word : {10, 59, 73, 75}) game.NV_DATA[word] = 1;
  game.energyTanks = 3;
  game.newGame = game.stageClearState = true;
  EXPECT_EQ(stepUntil([] { return sceneNow() != "GameMainCtrl"; }), 81);

  game.LoadDataBase();
  const std::pair<int, int> kSaved[] = {{10, 1}, {59, 0}, {71, 1}, {73, 0}, {74, 3}, {75, 1}};
  for (const auto& [word, value] : kSaved) EXPECT_EQ(game.NV_DATA[word], value) << word;
}

TEST_F(PlayTest, AClearWaitsForTheJingleAndTakesNoKeys) {
  builtAssets = true;
  start(TestStage().corridor(1));
  // The stage tune has to be silenced first, or GetPlay would already be true and the wait for the
  // jingle would end at once.
  applet().media.silence();
  applet().stageClearState = true;
  EXPECT_EQ(stepUntil([] { return applet().media.mediaInfo.GetPlay(); }, Key::kRight), 34);
  const int rest =
      stepUntil([] { return applet().heroIn(state<&GENERAL_TASK::GTS_P_Clear>); }, Key::kLeft);
  EXPECT_GE(34 + rest, 107);
  EXPECT_FALSE(applet().media.mediaInfo.GetPlay());
  EXPECT_EQ(hero().pixelX(), 127);
}

TEST_F(PlayTest, AFrameWithoutAHeroIsHarmless) {
  start(TestStage().corridor(2));
  applet().gtManager.Delete(applet().playerTask);
  step(Key::kRight | Key::kWeapon, 5);
  EXPECT_EQ(applet().lifeShown, 0);
}

}  // namespace
