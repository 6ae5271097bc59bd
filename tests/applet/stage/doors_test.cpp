/*
 * Walks the hero through doors and compares the four chips of a door's column with the expected
 * ones. A door lies on the border of two screens and has a column in both: 15 in the block before
 * it, 0 in the block behind. It opens, the view slides to the next screen, and it closes. doorRuns
 * covers that whole sequence, so tests wait for it to turn true and then false.
 */
#include <gmock/gmock.h>

#include "applet/stage/test_stages.h"
#include "fixture/game_test.h"

namespace {

using namespace test_stages;
using testing::Each;
using testing::ElementsAre;

class DoorTest : public GameTest {
 protected:
  // One door's four chips, top down.
  static std::vector<int> door(const BlockChips& block, int column) {
    std::vector<int> chips;
    for (int row = 8; row < 12; ++row) chips.push_back(block[row * kBlockColumns + column]);
    return chips;
  }
  static bool doorRuns() { return applet().doorMoving() || applet().doorState != 0; }
};

TEST_F(DoorTest, OpensFromBelowSlidesTheViewAndClosesIntoAWall) {
  start(bossDoors(Stage::kMarine));
  APPLET& game = applet();
  stepUntil(doorRuns, Key::kRight);
  EXPECT_EQ(game.viewLeft(), 256 + 8);
  EXPECT_THAT(door(game.chipNo[1], 15), ElementsAre(29, 29, 29, 30));
  const int touchX = hero().pixelX();

  // These three frames also open the remaining three chips, one a frame; the lowest was already
  // open at the touch.
  step(Key::kBack, 3);
  EXPECT_EQ(sceneNow(), "GameMainCtrl") << "no pause in a door";
  EXPECT_THAT(door(game.chipNo[1], 15), ElementsAre(26, 30, 30, 30));

  // One more frame, then eleven for the slide from 264 to 512, in which the hero is carried 5
  // pixels a frame.
  EXPECT_EQ(stepUntil([&] { return game.viewLeft() == 512; }), 1 + 11);
  EXPECT_EQ(hero().pixelX(), touchX + 11 * 5);
  step();
  EXPECT_THAT(door(game.chipNo[2], 0), ElementsAre(29, 30, 30, 30));
  // The top chip has just closed. Three more follow at one a frame, and a last frame ends the
  // sequence.
  EXPECT_EQ(stepUntil([] { return !doorRuns(); }), 3 + 1);
  EXPECT_THAT(door(game.chipAtb[2], 0), Each(Chip::kSolid));
  EXPECT_FALSE(game.bossIntroOn);

  // The shut door is a wall 16 pixels wide, so he stays right of 528 and the view does not go
  // back.
  step(Key::kLeft, 20);
  EXPECT_EQ(game.viewLeft(), 512);
  EXPECT_GT(hero().pixelX(), 512 + 16);

  stepUntil([&] { return game.bossIntroOn; }, Key::kRight);
  EXPECT_EQ(game.viewLeft(), 768);
  EXPECT_THAT(door(game.chipAtb[3], 0), Each(Chip::kSolid));
  EXPECT_EQ(game.media.currentBgm, Music::kBoss);
}

TEST_F(DoorTest, AJumpIntoItNeverLeavesTheHeroInTheCorridorsCeiling) {
  const auto withLintel = [](TestStage::Picture picture, std::string_view lintel) {
    picture.insert(picture.begin(), 3, lintel);
    return picture;
  };
  const int first = StageDoorDataTbl[DoorRow::kFirstScreen][Stage::kMarine];
  const TestStage stage =
      TestStage()
          .screen(0, 0, first - 1)
          .screen(1, 0, first, withLintel(doorRoom(false, true), "...............#"))
          .screen(2, 0, first + 1, withLintel(doorRoom(true, true), "################"));
  // Six take-offs from 450 to 485, a frame's walk of 7 pixels apart, so that he meets the door at
  // different points of his jump.
  for (int takeOff = 450; takeOff < 490; takeOff += 7) {
    start(stage);
    stepUntil([&] { return hero().pixelX() >= takeOff; }, Key::kRight);
    stepUntil(doorRuns, Key::kRight | Key::kJump);
    stepUntil([] { return !doorRuns(); });
    // A hero stuck in the ceiling would not get past 576 in these six frames.
    step(Key::kRight, 6);
    EXPECT_GT(hero().pixelX(), 512 + 64) << "from " << takeOff;
  }
}

TEST_F(DoorTest, OpensForAHeroWhoIsAheadOfTheView) {
  start(bossDoors(Stage::kMarine));
  // The view is still at 0, where it would have him at 128, so he is 108 pixels ahead.
  hero().x = px(236);
  stepUntil(doorRuns, Key::kRight);
  stepUntil([] { return !doorRuns(); });
  EXPECT_EQ(applet().viewLeft(), 512);
}

TEST_F(DoorTest, TheLavaDoorHasChipsOfItsOwn) {
  start(bossDoors(Stage::kLava), {.stage = Stage::kLava});
  stepUntil(doorRuns, Key::kRight);
  stepUntil([] { return !doorRuns(); });
  // Read after the door has run, so block 2 shows the same shut chips that the restart test below
  // expects.
  EXPECT_THAT(door(applet().chipNo[1], 15), ElementsAre(9, 9, 14, 17));
  EXPECT_THAT(door(applet().chipNo[2], 0), ElementsAre(20, 20, 21, 22));
}

TEST_F(DoorTest, ARestartBetweenTheDoorsFindsTheFirstShut) {
  // Column 2 lies between the doors: the one behind must be solid from the start, the one ahead
  // still a shutter.
  start(bossDoors(Stage::kLava), {.stage = Stage::kLava, .x = 512 + 127});
  EXPECT_THAT(door(applet().chipNo[2], 0), ElementsAre(20, 20, 21, 22));
  EXPECT_THAT(door(applet().chipAtb[2], 0), Each(Chip::kSolid));
  EXPECT_THAT(door(applet().chipAtb[2], 15), Each(Chip::kShutter));
}

TEST_F(DoorTest, TheTanksDoorStaysOpen) {
  start(TestStage()
            .screen(0, 0, 13)
            .screen(1, 0, 14, doorRoom(false, true))
            .screen(2, 0, 15, doorRoom(true, false)),
        {.stage = Stage::kFortress3});
  stepUntil([] { return applet().bossIntroOn; }, Key::kRight);
  EXPECT_EQ(applet().viewLeft(), 512);
  EXPECT_EQ(applet().boss().chara, Chara::kTank);
  // Still a shutter though the boss is there, where the Marine stage's second door has turned
  // solid.
  EXPECT_THAT(door(applet().chipAtb[2], 0), Each(Chip::kShutter));
}

}  // namespace
