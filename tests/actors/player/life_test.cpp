/*
 * Follows the hero from a blow to what comes after it: knock-back, protection, death, restart or
 * the next screen. Most tests put something harmful on him, then count frames until the main play
 * scene hands over to another. The scene, the lives and the hit points are read afterwards from
 * the applet, which keeps them past the end of play. Since 43 frames lie between death and the
 * hand-over, any frames already traced are subtracted from that figure.
 */
#include "actors/core_test.h"

namespace {

using testing::ElementsAre;

class HeroLife : public CoreTest {
 protected:
  void takeLastHitPoint() {
    hero().hp = 1;
    touch(Chara::kFrog);
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(applet().heroDying());
  }
  int framesUntilPlayEnds() {
    return stepUntil([] { return applet().ctrlFunc != scene<&APPLET::GameMainCtrl>; });
  }
  static int orbs() { return count(Chara::kDeathOrb); }
};

TEST_F(HeroLife, ABlowTurnsHimKnocksHimBackAndProtectsHim) {
  start(room());
  GENERAL_TASK& frog = hazardOnHero(Chara::kFrog);
  // Too slow to shift the frog visibly, but enough to give the blow a direction: he ends up facing
  // left and is pushed right.
  frog.param->vx = 1;
  step();
  EXPECT_EQ(hero().hp, 24);
  EXPECT_TRUE(hero().facingLeft());

  // Three pushes of 597, a third of his 7-pixel running step (1792 / 3), and then he stands still.
  EXPECT_THAT(trace(Key::kNone, 5, [] { return hero().x - px(127); }),
              ElementsAre(597, 1194, 1791, 1791, 1791));
  EXPECT_TRUE(heroIn<&GENERAL_TASK::GTS_P_Stand>());
  // The frog still lies on him, so the next blow marks the end of his protection: 23 frames after
  // the first, 5 of them already traced.
  EXPECT_EQ(stepUntil([] { return hero().hp == 20; }), 23 - 5);
}

TEST_F(HeroLife, ContactDamageGrowsWithTheMode) {
  struct Case {
    int mode, round, damage;
  };
  // The round counts only in the boss rush, where damage rises at 6, 8 and 9 and then stays at 7.
  // Round 9 in normal mode still costs 4.
  const Case cases[] = {{Mode::kNormal, 9, 4},   {Mode::kHard, 0, 5},     {Mode::kBossRush, 5, 4},
                        {Mode::kBossRush, 6, 5}, {Mode::kBossRush, 7, 5}, {Mode::kBossRush, 8, 6},
                        {Mode::kBossRush, 9, 7}, {Mode::kBossRush, 30, 7}};
  start(room());
  for (const auto& [mode, round, damage] : cases) {
    applet().gameMode = mode;
    applet().bossRushRound = round;
    hero().hp = kFullLife;
    touch(Chara::kFrog);
    EXPECT_EQ(kFullLife - hero().hp, damage) << mode << " " << round;
    // Longer than the 23 frames of protection, so that the next case can hurt him.
    step(Key::kNone, 25);
  }
}

TEST_F(HeroLife, HeBurstsIntoOrbsAndPlayEndsAfter43Frames) {
  start(room());
  takeLastHitPoint();
  EXPECT_THAT(trace(Key::kNone, 5, orbs), ElementsAre(2, 2, 2, 8, 12));
  EXPECT_EQ(framesUntilPlayEnds(), 43 - 5);
  EXPECT_EQ(sceneNow(), "GameContinueInit");
  EXPECT_EQ(applet().livesLeft, 2);
}

TEST_F(HeroLife, APitTakesHimWithoutOrbsAndCostsALifeInHard) {
  const TestStage pit = room({"#########...####", "#########...####", "#########vvv####"});
  start(pit, {.mode = Mode::kHard});
  // The pit begins at x 144. Five frames take him from 127 to 156, over the gap, where he drops
  // without further keys.
  step(Key::kRight, 5);
  stepUntil([] { return applet().heroDying(); }, Key::kNone, 10);
  step(Key::kNone, 5);
  EXPECT_EQ(orbs(), 0);
  EXPECT_TRUE(applet().playerTask->flags & TaskFlag::kHidden);
  EXPECT_EQ(framesUntilPlayEnds(), 42 - 5);
  EXPECT_EQ(sceneNow(), "GameContinueInit");
  EXPECT_EQ(applet().livesLeft, 1);

  start(pit, {.mode = Mode::kHard});
  // With no life left the same death leads to the game-over scene, whatever killed him.
  applet().livesLeft = 0;
  takeLastHitPoint();
  framesUntilPlayEnds();
  EXPECT_EQ(sceneNow(), "GameOverInit");
}

TEST_F(HeroLife, SpikesKillOutrightButNotWhileHeBlinks) {
  start(room());
  touch(Chara::kFrog);
  step();
  hazardOnHero(Chara::kSpikes);
  // Twenty frames still fall inside the protection from the frog; three more pass its end, and the
  // waiting spikes then take all 24 points at once.
  step(Key::kNone, 20);
  EXPECT_EQ(hero().hp, 24);
  step(Key::kNone, 3);
  EXPECT_EQ(hero().hp, 0);
  EXPECT_TRUE(applet().heroDying());
}

TEST_F(HeroLife, HeStaysDeadWhenSpikesCatchHimOnAPlatform) {
  start(room());
  dummy(Group::kEnemy, Chara::kLift, HitSide::kEnemy, 0, 0, 127, 160).stateFunc =
      [](GENERAL_TASK* task) {
        // Called on each frame, also while he is dying, so the platform keeps trying to hold him.
        // The full 43 frames show that this does not bring him back.
        task->RideOnCheck(px(111), px(160), 32, GENERAL_TASK::kRideStrict);
        return kStay;
      };
  step(Key::kJump, 9);
  ASSERT_TRUE(hero().has(StateBit::kRiding));
  touch(Chara::kSpikes);
  EXPECT_EQ(framesUntilPlayEnds(), 43);
}

TEST_F(HeroLife, HeIsSparedIfTheBossFallsBeforeHeBursts) {
  // The burst comes on the fourth frame after death. With a delay of 3 the boss falls on that same
  // frame and the hero is spared; with 4 it is one frame too late and the 12 orbs are out.
  for (const int delay : {3, 4}) {
    start(room());
    applet().bossFightOn = true;
    applet().bossTask = &dummy(Group::kEnemy, Chara::kMarineBoss, HitSide::kEnemy, 0, 0, 200, 100);
    takeLastHitPoint();
    step(Key::kNone, delay);
    applet().boss().hp = 0;
    step();
    EXPECT_EQ(applet().heroDying(), delay == 4);
    EXPECT_EQ(orbs(), delay == 4 ? 12 : 0);
  }
}

TEST_F(HeroLife, HeRestartsAtTheLastSavePointThatHisModeUses) {
  TestStage works;
  for (int i = 0; i < 9; ++i) works.screen(i, 0, i, TestStage::Picture(4, "################"));

  // 1919 is 7 * 256 + 127, a point on the eighth screen that he has reached by passing 1850. Hard
  // mode does not use it and sends him back to 127.
  for (const auto& [mode, x] : {std::pair{Mode::kNormal, 1919}, {Mode::kHard, 127}}) {
    start(works, {.stage = Stage::kSteel, .y = 176, .mode = mode});
    stepUntil([] { return heroX() > 1850; }, Key::kRight);
    takeLastHitPoint();
    framesUntilPlayEnds();
    for (int i = 0; i < 200 && sceneNow() != "GameMainCtrl"; ++i) {
      // Press and release alternate, since a key held down would count as one press. The limit of
      // 200 keeps a stuck menu from hanging the test.
      step(Key::kOk);
      step();
    }
    stepUntil([] { return heroIn<&GENERAL_TASK::GTS_P_Stand>(); });
    EXPECT_EQ(hero().x, px(x));
    EXPECT_EQ(hero().y, px(176));
    EXPECT_EQ(hero().hp, kFullLife);
  }
}

TEST_F(HeroLife, AfterTheBossHeBeamsOutToTheScreenThatFollows) {
  struct Case {
    int stage;
    bool clearedBefore;
    const char* next;
  };
  for (const Case& c :
       {Case{Stage::kMarine, false, "WeaponGetInit"}, Case{Stage::kMarine, true, "StageSelectInit"},
        Case{Stage::kFortress2, false, "GormStageSelectInit"}}) {
    start(room(), {.stage = c.stage});
    applet().stageCleared[c.stage] = c.clearedBefore;
    applet().playerTask->changeState(state<&GENERAL_TASK::GTS_P_Clear>, HeroAnim::kBeamOut);
    hero().work[0] = 0;
    framesUntilPlayEnds();
    EXPECT_LT(heroY(), 0);
    EXPECT_EQ(sceneNow(), c.next);
  }
  // Reads what the last case left behind, so the fortress has to stay last in the list.
  EXPECT_EQ(applet().progressWord(Save::kStageCleared + int{Stage::kFortress2}), 1);
}

}  // namespace
