// These call the spawner directly: no enemy takes a step.
#include "fixture/game_test.h"

namespace {

class SpawnerTest : public GameTest {
 protected:
  // Sets the view and runs the spawner once, so a changed count comes from this call.
  static void moveViewTo(int x) {
    applet().setViewLeft(x);
    applet().MapObjCreate();
  }
  void load(const TestStage& stage, int stageNo = Stage::kMarine) {
    enter(stage, {.stage = stageNo});
    // Stops here so that play has not yet begun when a test makes its first call.
    stepUntilScene(scene<&APPLET::GameMainInit>);
  }
};

TEST_F(SpawnerTest, EntriesAppearOnceAsTheLeadingEdgeReachesThem) {
  // The entries' own x is 8 less than that of their feet.
  load(TestStage()
           .corridor(4)
           .enemy(Chara::kFrog, 408, 192, 5)
           .enemy(Chara::kAngler, 408, 192)
           .enemy(Chara::kSnail, 408, -48)
           .item(ItemType::kSmallLife, 272, 192)
           .item(ItemType::kSmallLife, 280, 192),
       Stage::kFortress1);
  // The item given at 272 has its own x at 264 and is in; the one given at 280 is at 272 and is
  // not.
  moveViewTo(0);
  EXPECT_EQ(count(Chara::kItem), 1) << "the whole view reaches to 264";
  moveViewTo(0);
  EXPECT_EQ(count(Chara::kItem), 1) << "a still view spawns nothing";

  // Going right, the angler at 400 appears 296 pixels ahead of viewLeft, the frog not until 280.
  // Both borders are tried a pixel early as well.
  moveViewTo(400 - 297);
  EXPECT_EQ(count(Chara::kAngler), 0);
  moveViewTo(400 - 296);
  EXPECT_EQ(count(Chara::kAngler), 1);
  moveViewTo(400 - 281);
  EXPECT_EQ(count(Chara::kFrog), 0);
  moveViewTo(400 - 280);
  // A further move must not make a second frog.
  moveViewTo(400 - 270);
  ASSERT_EQ(count(Chara::kFrog), 1);
  const GT_PARAM& frog = *find(Chara::kFrog)->param;
  EXPECT_EQ(frog.pixelX(), 408);
  EXPECT_EQ(frog.pixelY(), 192);
  EXPECT_EQ(frog.exWork[3], 5);
  EXPECT_EQ(count(Chara::kSnail), 0) << "it is a row higher";

  // Now from the right, with the objects cleared: the edge is 40 pixels left of the view, so 441
  // is too far and 440 reaches 400.
  applet().ObjectInit();
  moveViewTo(600);
  moveViewTo(400 + 41);
  EXPECT_EQ(count(Chara::kFrog), 0);
  moveViewTo(400 + 40);
  EXPECT_EQ(count(Chara::kFrog), 1);
}

TEST_F(SpawnerTest, AnEntryThatThePoolRefusesWaits) {
  load(TestStage().corridor(2).enemy(Chara::kFrog, 104, 192).generator(Chara::kMole, 0, 0, 256));
  // The body is empty because the condition itself fills the pool until an item is refused.
  while (applet().ItemCreate(kNoLink, ItemType::kSmallLife, 0, 0)) {
  }
  moveViewTo(0);
  applet().gtManager.AllDelete(Group::kItem);
  // The view stays at 0, and a still view spawns nothing unless it is told to look at the whole of
  // itself.
  applet().spawnWholeView = true;
  moveViewTo(0);
  EXPECT_EQ(count(Chara::kFrog), 1);
  EXPECT_EQ(count(Chara::kMole), 6);
}

TEST_F(SpawnerTest, AGeneratorDropsThreeAtIntervalsOnAlternateSides) {
  load(TestStage().corridor(2).generator(Chara::kJellyfish, 0, 128, 256));
  // The generator's range starts at 128, but nothing happens with the hero at 151; the first drop
  // comes at 152.
  hero().x = px(128 + 23);
  moveViewTo(0);
  EXPECT_EQ(count(Chara::kJellyfish), 0);

  hero().x += px(1);
  std::vector<std::pair<int, int>> drops;  // frame, x
  for (int frame = 0; frame < 100; ++frame) {
    moveViewTo(0);
    // A frame without a new jellyfish adds no drop. The hundred frames run well past the third at
    // 43, so a fourth would show.
    if (count(Chara::kJellyfish) == std::ssize(drops)) continue;
    drops.emplace_back(frame, findAll(Chara::kJellyfish).back()->param->pixelX() - hero().pixelX());
  }
  EXPECT_EQ(drops, (decltype(drops){{0, 70}, {22, -70}, {43, 70}}));
}

TEST_F(SpawnerTest, BirdsComeOneAtATimeFromTheSideTheHeroFaces) {
  load(TestStage().corridor(2).generator(Chara::kBird, 0, 0, 256));
  for (const auto& [facing, x] : {std::pair{Dir::kRight, 256}, {Dir::kLeft, -16}}) {
    // Removes the first round's bird, which would otherwise count in the second.
    applet().ObjectInit();
    applet().genCount37 = 0;
    hero().dir = facing;
    moveViewTo(0);
    moveViewTo(0);
    ASSERT_EQ(count(Chara::kBird), 1);
    const GT_PARAM& bird = *find(Chara::kBird)->param;
    EXPECT_EQ(bird.pixelX(), x);
    EXPECT_EQ(bird.pixelY(), 60);
    EXPECT_NE(bird.dir, facing);
  }
}

}  // namespace
