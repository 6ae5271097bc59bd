/*
 * Exercises the pool that holds the actors: making and freeing them, the order of stepping and
 * drawing, snapshots and animation scripts. Most of it is seen through the log, to which each
 * logger adds its name when stepped or drawn, so the order of names is the order of calls. Actors
 * are run by calling the pool directly, not through whole game frames.
 */
#include "actors/core_test.h"

namespace {

using testing::ElementsAre;

class Pool : public CoreTest {
 protected:
  void SetUp() override { boot(); }
  static GT_MANAGER& pool() { return applet().gtManager; }

  // Actors that put their name in the log when they are stepped or drawn.
  static inline std::vector<int> log;
  // The name travels in work[0], since the step and draw functions capture nothing and find it
  // through the task they are given. A name of 99 marks an actor that must not appear in the log.
  static GENERAL_TASK* logger(int group, int name, int priority = 0) {
    const auto note = [](GENERAL_TASK* task) { log.push_back(task->param->work[0]); };
    const auto noteStep = [](GENERAL_TASK* task) {
      log.push_back(task->param->work[0]);
      return kStay;
    };
    GENERAL_TASK* task = pool().Entry(group, nullptr, noteStep, note);
    task->param->work[0] = name;
    task->drawPri = priority;
    return task;
  }
};

TEST_F(Pool, RefusesThe128thActorAndForgetsFreedOnes) {
  std::vector<GENERAL_TASK*> tasks;
  // Fills the groups in turn, so the limit is seen to be on the pool as a whole and not on one
  // group.
  while (GENERAL_TASK* task = pool().Entry(tasks.size() % Group::kCount, nullptr)) {
    tasks.push_back(task);
  }
  ASSERT_EQ(tasks.size(), 127u);
  EXPECT_EQ(applet().EnemyCreate(kNoLink, Chara::kFrog, 0, 0, 0), nullptr);
  EXPECT_EQ(applet().ItemCreate2(ItemType::kSmallLife, 0, 0), nullptr);
  EXPECT_EQ(applet().PlayerCreate(ImageSet::kPlayer, 0, 0, 0), nullptr);

  const ActorRef remembered = tasks[60];
  tasks[60]->param->hp = 5;
  EXPECT_EQ(pool().Delete(tasks[60]), 1);
  EXPECT_EQ(pool().Delete(tasks[60]), 0);
  // A slot is free by now, so the refusal is due to the group number, which is one past the last.
  EXPECT_EQ(pool().Entry(Group::kCount, nullptr), nullptr);
  // The freed slot is used again at the same address with its old life wiped. The reference must
  // still read as empty, although a live actor stands where it pointed.
  ASSERT_EQ(pool().Entry(Group::kShot, nullptr), tasks[60]);
  EXPECT_EQ(tasks[60]->param->hp, 0);
  EXPECT_FALSE(remembered);

  pool().AllDelete();
  EXPECT_EQ(pool().liveCount(), 0);
}

TEST_F(Pool, StepsByGroupAndFreesAFrameLate) {
  logger(Group::kEffect, 4);
  logger(Group::kEnemy, 1);
  pool().UnActive(logger(Group::kEnemy, 99));
  const ActorRef maker = logger(Group::kShot, 0);
  // Replaces the logging step, so the maker's own 0 stays out of the log. The enemies have had
  // their turn when it runs and the shots have not, so 3 is stepped in this pass and 2 waits for
  // the next.
  maker->stateFunc = [](GENERAL_TASK*) {
    logger(Group::kEnemy, 2);
    logger(Group::kShot, 3);
    return kRemove;
  };

  pool().Caller();
  EXPECT_THAT(log, ElementsAre(1, 3, 4));
  EXPECT_TRUE(maker);
  log.clear();
  pool().Caller();
  EXPECT_THAT(log, ElementsAre(1, 2, 3, 4));
  // Marked in the first pass and freed in the second, without being stepped again: that would have
  // logged another 2 and 3.
  EXPECT_FALSE(maker);
}

TEST_F(Pool, DrawsByPriorityThenInSteppingOrder) {
  logger(Group::kItem, 4, 3);
  logger(Group::kEnemy, 2, 3);
  logger(Group::kEnemy, 3, 3);
  logger(Group::kObject, 1, 2);
  logger(Group::kPlayer, 5, 6)->flags |= TaskFlag::kProtected;
  // Three ways to go undrawn: a priority that says so, a mark for removal, and being blinked off.
  logger(Group::kEnemy, 99, DrawPri::kNotDrawn);
  logger(Group::kEnemy, 99)->markForRemoval();
  logger(Group::kEnemy, 99)->param->invBits = InvBit::kBlinkedOff;
  pool().DrawCaller();
  EXPECT_THAT(log, ElementsAre(1, 2, 3, 4, 5));

  log.clear();
  // Hiding passes over the protected actor, so 5 alone is left.
  pool().StateChange(TaskFlag::kHidden, true);
  pool().DrawCaller();
  EXPECT_THAT(log, ElementsAre(5));
}

TEST_F(Pool, ASnapshotAssignedBackRestoresActorsAndReferences) {
  const ActorRef first = logger(Group::kEnemy, 1);
  logger(Group::kEnemy, 2)->parent = first;
  const auto snapshot = std::make_unique<GT_MANAGER>(pool());

  pool().AllDelete();
  logger(Group::kShot, 99);
  // Copies the saved actors back over the pool in place, so a reference taken before the snapshot
  // finds its actor again.
  pool() = *snapshot;
  pool().Caller();
  EXPECT_THAT(log, ElementsAre(1, 2));
  ASSERT_TRUE(first);
  // The restored parent must lead to the actor in the live pool, not to the one inside the
  // snapshot.
  EXPECT_EQ(first->next->parent.get(), first.get());
}

TEST_F(Pool, ScriptsHoldTheirFramesLoopAndEnd) {
  GENERAL_TASK& actor = *applet().PlayerCreate(ImageSet::kPlayer, 0, 0, Dir::kRight);
  GT_PARAM& p = *actor.param;
  const auto play = [&](int anim, int steps) {
    std::vector<int> patterns;
    p.reqAnim = anim;
    while (std::ssize(patterns) < steps) {
      actor.ActionSub();
      // An ended script shows as a negative pattern, which lets one list hold both facts.
      patterns.push_back(p.animEnded() ? -p.pattern : p.pattern);
    }
    return patterns;
  };
  EXPECT_EQ(p.pattern, HeroPattern::kBeamFirst);
  // Uses up the first frame of the run, so the list below starts at the loop: patterns 3, 4, 5, 4,
  // two frames each.
  play(HeroAnim::kRun, 1);
  EXPECT_THAT(play(HeroAnim::kRun, 11), ElementsAre(3, 3, 4, 4, 5, 5, 4, 4, 3, 3, 4));
  EXPECT_THAT(play(HeroAnim::kHurt, 5), ElementsAre(28, 28, 28, -28, -28));
  // Brings the ended script back to its start, so the pattern is positive again.
  p.restartAnim(HeroAnim::kHurt);
  EXPECT_THAT(play(HeroAnim::kHurt, 1), ElementsAre(28));
  EXPECT_THAT(play(100, 1), ElementsAre(-28));  // There is no such animation.
}

TEST_F(Pool, SteppingSomeGroupsKeepsHitMarks) {
  logger(Group::kPlayer, 1);
  GT_PARAM& hit = *logger(Group::kEnemy, 2)->param;
  logger(Group::kShot, 3);
  logger(Group::kItem, 4);
  hit.hitWeapon = Weapon::kBlade;
  // Steps the enemy and the shot alone. The hit mark survives that and is wiped by the full pass
  // after it.
  pool().Caller(Group::kEnemy, Group::kShot);
  EXPECT_THAT(log, ElementsAre(2, 3));
  EXPECT_TRUE(hit.wasHit());
  pool().Caller();
  EXPECT_FALSE(hit.wasHit());
}

}  // namespace
