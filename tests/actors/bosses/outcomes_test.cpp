// How fights end when they do not simply end well, and the rematches.
#include "actors/bosses/boss_test.h"
#include "data/boss_rooms.h"
#include "data/doors.h"

namespace {

class BossOutcomes : public BossTest {
 protected:
  void enterBoss(int stage) {
    stage < kBossStageCount ? enterStageBoss(stage) : enterFortressBoss(stage);
  }

  // An item's type is kept in its reqAnim.
  static int droppedItems(int type) {
    return std::ranges::count(findAll(Chara::kItem), type,
                              [](const GENERAL_TASK* item) { return item->param->reqAnim; });
  }
};

// Goes through each stage in one running game. The pool is emptied and ReadyInit run for one
// frame, after which flags set by the fight, such as the wind's push or the fireball count, must
// be back at rest.
TEST_F(BossOutcomes, AHeroWhoDiesInMidFightContinuesWithNothingLeftOver) {
  for (int stage = 0; stage < kStageCount; ++stage) {
    SCOPED_TRACE(stage);
    enterBoss(stage);
    watch(stage == Stage::kSky ? 35 : 45);  // in its wind, and in Prism's hold
    doomHero();
    EXPECT_EQ(sceneAfterPlay(), "GameContinueInit");
    EXPECT_EQ(applet().stageCleared[stage], 0);

    applet().emptyActorPool();
    applet().ctrlFunc = scene<&APPLET::ReadyInit>;
    step();
    EXPECT_FALSE(applet().bossFightOn || applet().playerFrozen || applet().keepInView);
    EXPECT_EQ(applet().windPush, Wind::kNone);
    EXPECT_EQ(applet().dragonShotCount, 0);
  }
}

// Both sides are brought to their last hit point and struck in the same frame. The winner shows in
// the next scene: the hero's usual one after a victory, or GameContinueInit where his death counts
// for more.
TEST_F(BossOutcomes, WhenBothFallTogetherTheHeroWinsExceptInTheTeleporterRoom) {
  for (const auto& [stage, next] : {std::pair{Stage::kMarine, "WeaponGetInit"},
                                    {Stage::kFortress1, "GormStageSelectInit"},
                                    {Stage::kFortress3, "GormStageSelectInit"},
                                    {Stage::kFortress6, "EndingInit"}}) {
    SCOPED_TRACE(stage);
    enterBoss(stage);
    // Waits for the guard to drop, as a blow before that might not count.
    watchUntil([] { return !boss().guard && hero().onGround(); });
    boss().hp = 1;
    doomHero();
    strikeBoss(stage == Stage::kFortress6 ? Weapon::kBubble : Weapon::kBuster);
    // Makes sure that the hero really fell in that frame too; otherwise this would be a plain
    // victory.
    ASSERT_TRUE(applet().heroDying());
    EXPECT_EQ(sceneAfterPlay(), next);
  }

  enterRematch(0);
  boss().hp = 1;
  doomHero();
  strikeBoss(Weapon::kBuster);
  ASSERT_LT(boss().hp, 1);
  EXPECT_EQ(sceneAfterPlay(), "GameContinueInit");
  EXPECT_FALSE(applet().warpBossBeaten[0]);

  enterFortressBoss(Stage::kFortress5);
  beatWith(Weapon::kBuster);
  // The first defeat only leads to the second fight, so the double fall is staged from pose 14 on.
  watchUntilPose(14);
  boss().hp = 1;
  doomHero();
  strikeBoss(Weapon::kBuster);
  ASSERT_LT(boss().hp, 1);
  EXPECT_EQ(sceneAfterPlay(), "GameContinueInit");
  EXPECT_EQ(applet().stageCleared[Stage::kFortress5], 0);
}

TEST_F(BossOutcomes, ABossThatFallsAfterTheHeroHasBurstClearsNothing) {
  enterStageBoss(Stage::kSwift, Mode::kHard);
  doomHero();
  // Ten frames put the hero's death clearly before the boss's, unlike the falls in one frame
  // above.
  watch(10);
  boss().hp = 0;
  EXPECT_EQ(sceneAfterPlay(), "GameContinueInit");
  EXPECT_EQ(applet().livesLeft, 1);
  EXPECT_EQ(applet().stageCleared[Stage::kSwift], 0);
}

TEST_F(BossOutcomes, AFullPoolStopsNoFight) {
  for (int run = 0; run < 3 * kStageCount; ++run) {
    const int stage = run % kStageCount;
    // The first round of stages fills the pool from frame 5, the second from 15 and the third from
    // 25.
    const int fullFrom = 5 + 10 * (run / kStageCount);  // before an attack, or in the middle of it
    SCOPED_TRACE(testing::Message() << "stage " << stage << ", full from frame " << fullFrom);
    enterBoss(stage);
    std::vector<GENERAL_TASK*> fillers;
    for (int i = 0; i < 200; ++i) {
      const StateFunc idle = [](GENERAL_TASK*) { return kStay; };
      if (i >= fullFrom) {
        // Repeated in every frame, since any actor that leaves the fight frees a place. Entry()
        // gives null once the pool is full.
        while (auto* task = applet().gtManager.Entry(Group::kObject, nullptr, idle, nullptr)) {
          fillers.push_back(task);
        }
      }
      watch(1, i % 20 ? Key::kNone : Key::kShot);
    }
    for (GENERAL_TASK* filler : fillers) filler->markForRemoval();
    // One frame for the fillers to go before new attacks are awaited.
    watch(1, Key::kShot);

    // It attacks again once there is room.
    if (stage == Stage::kFortress2) continue;  // Its blocks fire nothing.
    const auto attackers = [&] {
      return std::ranges::count_if(made, [](const auto& entry) {
        // Counts by a range of character numbers, so it depends on the order in which Chara lists
        // the bosses' attacks.
        return entry.first >= Chara::kSkyTornado && entry.first <= Chara::kGormPhantomShot;
      });
    };
    made.clear();
    watchUntil([&] { return attackers() > 0; });
  }
}

TEST_F(BossOutcomes, ARematchLeavesACapsuleAWayBackAndNoShots) {
  for (int pad = 0; pad < kBossStageCount; ++pad) {
    SCOPED_TRACE(pad);
    enterRematch(pad);
    EXPECT_EQ(boss().chara, kStageBosses[kRematchStages[pad]].chara);
    const auto shots = [] {
      // These two lie outside the run of numbers that the loop goes through.
      int total = count(Chara::kSkyTornado) + count(Chara::kFernShield);
      for (int chara = Chara::kMarineBubble; chara <= Chara::kBlastExplosion; ++chara) {
        total += count(chara);
      }
      return total;
    };
    watch(1, Key::kShot);
    // The boss must have a shot in the air before it falls, or finding none afterwards would prove
    // nothing.
    watchUntil([&] { return shots() > 0; }, Key::kRight);
    boss().hp = 0;
    watch(1);
    EXPECT_EQ(shots(), 0);
    EXPECT_EQ(droppedItems(ItemType::kLargeLife), 1);
    EXPECT_TRUE(applet().warpBossBeaten[pad]);
    EXPECT_FALSE(applet().stageClearState);
    // Walking left has to bring the view back to the first column, where the hub is.
    watchUntil([] { return applet().viewLeft() == 0; }, Key::kLeft);
    // Leaves no boss marked as beaten for the next pad.
    applet().warpBossBeaten.fill(false);
  }
}

TEST_F(BossOutcomes, ThirtyRoundsOfBossRushDropEverLessLifeAndLeaveNothingInThePool) {
  boot();
  APPLET& game = applet();
  game.setBossRushStageListMake();
  enter(teleporterRoom(), {.stage = Stage::kFortress5, .mode = Mode::kBossRush});

  // Small capsules by round: none in round 0, which drops a large one instead, then 4, 3, 2 and 1,
  // and none from round 5 on.
  constexpr std::array kSmallCapsules = {0, 4, 3, 2, 1, 0};
  int firstPool = 0;
  for (int fight = 0; fight < 30 * kBossStageCount; ++fight) {
    const int round = fight / kBossStageCount;
    SCOPED_TRACE(fight);
    stepUntil([&] { return game.bossIntroOn; });
    if (fight == 0) firstPool = game.gtManager.liveCount();
    // The count at the first introduction is the ceiling for all later ones, so an actor left
    // behind by any fight would show up here.
    ASSERT_LE(game.gtManager.liveCount(), firstPool);
    ASSERT_EQ(game.bossRushRound, round);
    awaitFight();
    // Fires for a while so that the fight does not end with an untouched pool.
    step(Key::kShot, 25);

    boss().hp = 0;
    step();
    EXPECT_EQ(droppedItems(ItemType::kLargeLife), round == 0 ? 1 : 0);
    EXPECT_EQ(droppedItems(ItemType::kSmallLife), kSmallCapsules[std::min(round, 5)]);
    // Sets the hero beside the return pad; the next turn of the loop then waits for the following
    // boss's introduction.
    hero().x = game.returnPad->param->x + px(8);
  }
}

}  // namespace
