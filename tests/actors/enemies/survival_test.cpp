// Every kind of enemy, through everything that can befall any of them.
#include <map>

#include "actors/enemy_test.h"

namespace {

// These bits combine, and a species with none of them must vanish when the view leaves yet cannot
// be shot away completely. Generated ones are created through the game's generator instead of
// being placed.
enum Trait {
  kMortal = 1,     // Shots can clear away it and all it makes.
  kPermanent = 2,  // Outlasts the view's leaving.
  kGenerated = 4,
};

// One row of the table that drives the suite. Height and x matter only to species that are placed,
// as generated ones ignore them.
struct Species {
  const char* name;
  int chara;
  int traits;
  int height = 0;  // above the floor
  int x = 168;
};

constexpr Species kSpecies[] = {
    {"Frog", Chara::kFrog, kMortal},
    {"Snail", Chara::kSnail, kMortal},
    {"Shrimp", Chara::kShrimp, kMortal, 64},
    {"Angler", Chara::kAngler, kMortal},
    {"Jellyfish", Chara::kJellyfish, kMortal | kGenerated},
    {"Bouncer", Chara::kBouncer, kMortal | kGenerated},
    {"Goblin", Chara::kGoblin, kPermanent},
    {"Cloud", Chara::kCloud, kPermanent, 144},
    {"WormPipe", Chara::kWormPipe, kMortal},
    {"Fan", Chara::kFan, kMortal},
    {"Spring", Chara::kSpring, kMortal},
    {"Armour", Chara::kArmour, kMortal},
    {"Propeller", Chara::kPropeller, 0, 64},
    {"Flier", Chara::kFlier, 0, 64},
    {"Bat", Chara::kBat, kMortal, 96},
    {"Rabbit", Chara::kRabbit, kMortal},
    {"FireDog", Chara::kFireDog, kMortal},
    {"Monkey", Chara::kMonkey, kMortal, 48},
    {"Press", Chara::kPress, 0, 80},
    {"Gear", Chara::kGear, kMortal, 64},
    {"BlockStack", Chara::kBlockStack, kMortal},
    {"Mortar", Chara::kMortar, kMortal},
    {"HardHat", Chara::kHardHat, kMortal},
    {"Fish", Chara::kFish, kMortal},
    {"LaserLeft", Chara::kLaserLeft, kPermanent, 64, 248},
    {"LaserRight", Chara::kLaserRight, kPermanent, 64, 8},
    {"RhythmBlock", Chara::kRhythmBlock, 0, 48},
    {"RideBlock", Chara::kRideBlock, kPermanent, 48},
    {"BombBlock", Chara::kBombBlock, 0},
    {"DragonBlock", Chara::kDragonBlock, kPermanent, 48},
    {"Lift", Chara::kLift, 0, 48},
    {"AcidDripper", Chara::kAcidDripper, 0, 96},
    {"Spikes", Chara::kSpikes, 0},
    {"Soldier", Chara::kSoldier, kMortal},
    {"Thrower", Chara::kThrower, kMortal},
    {"Bird", Chara::kBird, kMortal | kGenerated},
    {"Runner", Chara::kRunner, kMortal | kGenerated},
    {"Mole", Chara::kMole, kMortal | kGenerated},
};

// Frames after its making at which a hazard meets the enemy.
constexpr int kMoments[] = {1, 14, 33, 70};

// Takes one species at a time through being shot, frozen, scrolled away and starved of task
// records. Every scenario sets up the stage, releases the enemy and advances through run, so that
// the counters and scripts are checked on each frame and not just at the end.
class EveryEnemy : public EnemyTest, public testing::WithParamInterface<Species> {
 protected:
  static bool is(Trait trait) { return GetParam().traits & trait; }
  static int32_t spawnFlag() { return linkedEntry(applet().enemyList, 0)->flag; }

  // The enemy's map entry lies where the view never comes, so that it is made once, on cue.
  void setUpStage() {
    begin(TestStage().corridor(6).enemy(Chara::kFrog, 1400, kFloorY),
          {.stage = Stage::kSteel, .x = kHeroX});
    applet().curWeapon = Weapon::kBoomerang;  // Gives the shots a damage that every mortal takes.
    // The entry is marked as already spawned, so a later reading shows whether the enemy's leaving
    // has cleared it.
    linkedEntry(applet().enemyList, 0)->flag = 1;
    // The tally is keyed by task address, and addresses may be used again in the next scenario.
    unanswered_.clear();
  }

  static void release() {
    if (is(kGenerated)) return applet().EneExCreate(0, 0, GetParam().chara);
    place(GetParam().chara, GetParam().x, kFloorY - GetParam().height);
  }

  // Gathers live tasks of the enemy and object groups. Tasks already marked for deletion are left
  // out, as they linger in the manager after they are gone from play.
  static std::vector<GENERAL_TASK*> enemies() {
    std::vector<GENERAL_TASK*> found;
    applet().gtManager.forEach([&](GENERAL_TASK& task) {
      const bool belongs = task.group == Group::kEnemy || task.group == Group::kObject;
      if (belongs && !(task.flags & TaskFlag::kDelete)) found.push_back(&task);
    });
    return found;
  }

  // Filtering by animation separates roles that share a character number, such as a propeller nest
  // in 0 from its young in 1 to 3.
  static int countIn(int chara, std::initializer_list<int> anims) {
    return std::ranges::count_if(findAll(chara), [&](const GENERAL_TASK* task) {
      return std::ranges::count(anims, task->param->reqAnim) > 0;
    });
  }

  // The game keeps running totals that limit how many of a kind may exist. They are compared here
  // with a fresh count, since a missed decrement would block later spawns and a missed increment
  // would let too many through.
  static void expectCountersTrue() {
    const APPLET& game = applet();
    EXPECT_EQ(game.playerShotCount, count(Chara::kVoltShot));
    EXPECT_EQ(game.miniFrogCount, count(Chara::kFrogMini));
    // Shrimps count only when an angler makes them, so one placed by itself must leave the total
    // at zero.
    EXPECT_EQ(game.shrimpCount, GetParam().chara == Chara::kAngler ? count(Chara::kShrimp) : 0);
    EXPECT_EQ(game.goblinImpCount, count(Chara::kGoblinMini));
    EXPECT_EQ(game.kuneCount, count(Chara::kWorm));
    EXPECT_EQ(game.kunePending, countIn(Chara::kWormPipe, {1}));
    EXPECT_EQ(game.propellerCount, countIn(Chara::kPropeller, {1, 2, 3}));
    EXPECT_EQ(game.flierCount, countIn(Chara::kFlier, {1}));
    EXPECT_EQ(game.genCount6, count(Chara::kJellyfish));
    EXPECT_EQ(game.genCount7, count(Chara::kBouncer));
    EXPECT_EQ(game.genCount37, count(Chara::kBird));
    EXPECT_EQ(game.genLimit37, count(Chara::kBirdMini));
    EXPECT_EQ(game.genCount38, count(Chara::kRunner));
    EXPECT_EQ(std::ranges::count(game.swarmSlot, 1), countIn(Chara::kMole, {0, 1}));
  }

  // An enemy that leaves its script's end or action point unanswered for long is stuck.
  void expectNoneStuck() {
    // Under a time stop enemies are not expected to answer their scripts, so those frames are not
    // held against them.
    if (applet().timeStopOn) return;
    for (const GENERAL_TASK* task : enemies()) {
      int& frames = unanswered_[task];
      // One answered frame resets the tally, so only 25 unanswered frames in a row count as stuck.
      frames = task->param->animEnded() || task->param->atActionPoint() ? frames + 1 : 0;
      EXPECT_LT(frames, 25) << "character " << task->param->chara;
    }
  }

  void run(int frames) {
    // Stopping at the first failure keeps one fault from being reported again on every later
    // frame.
    while (frames-- > 0 && !HasFailure()) {
      step();
      expectCountersTrue();
      expectNoneStuck();
    }
  }

  void shootAtEverything(int rounds) {
    while (rounds-- > 0 && !enemies().empty()) {
      // The list is a snapshot taken at the start of the round, so enemies that appear during the
      // round wait for the next one.
      for (const GENERAL_TASK* task : enemies()) {
        if (task->param->eventBits & EventBit::kHittable) shotOn(*task->param);
      }
      run(3);
    }
  }

  void expectShotsToEndIt() {
    shootAtEverything(100);
    run(20);
    // The comparison works both ways: mortals must all be gone, and the others must have left
    // something behind.
    EXPECT_EQ(enemies().empty(), is(kMortal));
    EXPECT_EQ(applet().playerShotCount, 0);
    EXPECT_EQ(applet().windPush, Wind::kNone);
  }

  // Maps each live enemy and enemy shot to its place. Comparing two such maps also exposes a task
  // that appeared or vanished in between.
  static std::map<const GENERAL_TASK*, std::pair<fix8, fix8>> positions() {
    std::map<const GENERAL_TASK*, std::pair<fix8, fix8>> all;
    applet().gtManager.forEach([&](GENERAL_TASK& task) {
      const bool hostile = task.group == Group::kEnemy || task.group == Group::kShot;
      if (hostile && !(task.flags & TaskFlag::kDelete)) all[&task] = {task.param->x, task.param->y};
    });
    return all;
  }

  void frozen(int moment) {
    setUpStage();
    release();
    run(moment - 1);
    applet().timeStopOn = true;
    run(16);  // Even a frozen bird makes its entrance.
    // The first 16 frozen frames may still bring movement, so the comparison covers only the 10
    // after them.
    const auto before = positions();
    run(10);
    EXPECT_EQ(positions(), before);
    applet().timeStopOn = false;
    run(40);
    expectShotsToEndIt();
  }

  void scrolledAway(int moment, bool whileFrozen) {
    setUpStage();
    release();
    run(moment);
    // An enemy may have finished by itself before the view moves, and then its spawn flag says
    // nothing about scrolling.
    const bool stillThere = find(GetParam().chara);
    applet().timeStopOn = whileFrozen;
    hero().x += px(2 * kBlockWidth);
    // Hero and view move by the same two blocks, so he keeps his place on the screen while the
    // enemy is left behind.
    applet().scrollX -= px(2 * kBlockWidth);
    run(5);
    applet().timeStopOn = false;
    run(150);
    if (is(kPermanent)) {
      // Leaving during a time stop may remove even a permanent enemy, so its survival is required
      // only in the unfrozen case.
      EXPECT_TRUE(whileFrozen || !enemies().empty());
      return;
    }
    EXPECT_THAT(enemies(), testing::IsEmpty());
    if (stillThere) {
      // A placed enemy must clear its flag to be able to spawn again, while a generated one has no
      // claim on the entry and leaves it at 1.
      EXPECT_EQ(spawnFlag(), is(kGenerated));
    }
  }

  void crowded(int freeRecords) {
    setUpStage();
    GT_MANAGER& pool = applet().gtManager;
    // Inert effects fill the pool to one record below its size less the free ones asked for. With
    // 1 free, filling stops two short of the pool size, so an enemy that makes several tasks soon
    // runs out.
    while (pool.liveCount() < GT_MANAGER::kPoolSize - 1 - freeRecords) {
      pool.Entry(Group::kEffect, nullptr)->param->chara = Chara::kNone;
    }
    release();
    run(70);
    shootAtEverything(10);
    // The fillers go before the final check, so the enemy must recover from its shortage and still
    // be brought to its usual end.
    pool.AllDelete(Group::kEffect);
    expectShotsToEndIt();
  }

 private:
  std::map<const GENERAL_TASK*, int> unanswered_;
};

TEST_P(EveryEnemy, ComesThroughTheCommonHazards) {
  for (const int moment : kMoments) {
    SCOPED_TRACE(testing::Message() << "after " << moment << " frames");
    {
      SCOPED_TRACE("shot at");
      setUpStage();
      release();
      run(moment);
      expectShotsToEndIt();
    }
    {
      SCOPED_TRACE("frozen");
      frozen(moment);
    }
    for (const bool whileFrozen : {false, true}) {
      SCOPED_TRACE(whileFrozen ? "scrolled away while frozen" : "scrolled away");
      scrolledAway(moment, whileFrozen);
    }
    // Later moments would mostly repeat the same failure, so the test ends after the first moment
    // that has one.
    if (HasFailure()) return;
  }
  for (int freeRecords = 1; freeRecords <= 5 && !HasFailure(); ++freeRecords) {
    SCOPED_TRACE(testing::Message() << freeRecords << " free records");
    crowded(freeRecords);
  }
}

// The species name becomes part of the test's name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(, EveryEnemy, testing::ValuesIn(kSpecies),
                         [](const auto& row) { return row.param.name; });

}  // namespace
