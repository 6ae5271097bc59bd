/*
 * Checks, by frame and by value, the effects that colour or cover the stage: the blackout, the
 * palette animation, the flash and the tower's palette at a restart.
 */
#include "fixture/game_test.h"

namespace {

using ScreenEffectsTest = GameTest;

TEST_F(ScreenEffectsTest, TheBlackoutChangesLayersOnlyUnderFullDarkness) {
  start(TestStage().corridor(6, 0, 7, 7), {.stage = Stage::kSwift, .x = 1000, .y = 1872});
  stepUntil([] { return applet().darkLevel == 255; });
  step();
  EXPECT_EQ(applet().palAniFrame, 1);

  stepUntil([] { return !applet().darkOn; }, Key::kRight);
  EXPECT_EQ(applet().palAniFrame, 0);
  // Light returns at 35 a frame: from 220, six frames leave 10 and the seventh reaches 0.
  EXPECT_EQ(applet().darkLevel, 255 - 35);
  EXPECT_EQ(stepUntil([] { return applet().darkLevel == 0; }), 7);
}

TEST_F(ScreenEffectsTest, StoppedTimeStopsThePaletteAnimation) {
  start(TestStage().corridor(1), {.stage = Stage::kSky});
  // Lines the count up so that the eight running frames give 00112211. Time then stops, and the
  // last 1 stays for four frames.
  stepUntil([] { return applet().sceneCount % 8 == 7; });
  std::string frames;
  for (int i = 0; i < 12; ++i) {
    applet().timeStopOn = i >= 8;
    step();
    frames += std::to_string(applet().palAniFrame);
  }
  EXPECT_EQ(frames, "001122111111");
}

TEST_F(ScreenEffectsTest, AFlashHidesTheStageForOneFrame) {
  drawing = true;
  start(TestStage().corridor(1));
  // The ff in bits 8 to 15 comes out as the pixel's red byte.
  applet().SetFlash(0x0000ff00, 255);
  step();
  EXPECT_EQ(pixel(120, 100), 0xff0000u);
  step();
  EXPECT_EQ(pixel(120, 100), 0u);
}

TEST_F(ScreenEffectsTest, TheSkyOverTheTowerDarkensByScreenAtARestart) {
  for (const auto& [order, palette] : {std::pair{11, pal::kChipC1}, {13, pal::kChipC2}}) {
    // An x of 383 is in column 1, whose order is the one under test.
    start(TestStage().screen(0, 0, 0).screen(1, 0, order), {.stage = Stage::kBlast, .x = 383});
    EXPECT_EQ(applet().dibManager.slotAt(slot::kChips + int{Stage::kBlast}).lockEntry,
              ggz::kFirstPalette + int{palette});
  }
}

}  // namespace
