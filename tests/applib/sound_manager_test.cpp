/*
 * Plays effects and music through a headless sound system and checks what can be heard against
 * what the manager still has in its table. The tests read its entries and music fields directly,
 * because a stopped effect keeps its entry until the next update, so the two can differ.
 */
#include "applib/sound_manager.h"

#include <gmock/gmock.h>

#include "support/audio_capture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundManager : public testing::Test {
 protected:
  SoundManager() {
    CkInit({CkOutput::kHeadless, VOLTBOY_ASSETS_DIR});
    manager.setSeBank("sound/se.ckb");
  }

  std::vector<int> playing() const {
    std::vector<int> ids;
    for (const auto& entry : manager.seEntries) {
      if (entry.sound->isPlaying()) ids.push_back(entry.effectId);
    }
    return ids;
  }

  tamo_lib::Lib_SoundCkManager manager;
};

TEST_F(SoundManager, AnEffectReplacesItselfAndStoppedOnesLeaveAtTheNextUpdate) {
  for (const int id : {3, 4, 3}) EXPECT_EQ(manager.playSe(id, 0, 0), id);
  // The second 3 stops the first but gets an entry of its own, so three entries hold only two
  // playing sounds.
  EXPECT_THAT(playing(), ElementsAre(4, 3));
  EXPECT_EQ(manager.seEntries.size(), 3u);
  manager.update();
  EXPECT_EQ(manager.seEntries.size(), 2u);

  manager.playSe(5, 0, -1);
  CkAdvance(10);
  manager.update();
  EXPECT_EQ(manager.seEntries.size(), 1u);
  EXPECT_THAT(playing(), ElementsAre(5));
}

TEST_F(SoundManager, AFullTableGivesUpOnlyItsOldestPlayingEffectOfLowerPriority) {
  for (int id = 0; id < 10; ++id) manager.playSe(id, id == 0 ? 2 : 1, 0);
  manager.stopSe(1);
  EXPECT_EQ(manager.playSe(20, 1, 0), -1);
  // Effect 0 is older but has priority 2, and 1 is already stopped though it still holds its
  // entry, so 2 gives way.
  EXPECT_EQ(manager.playSe(20, 2, 0), 20);
  EXPECT_THAT(playing(), ElementsAre(0, 3, 4, 5, 6, 7, 8, 9, 20));

  manager.stopSeN(7);
  EXPECT_THAT(playing(), ElementsAre(7));
  manager.stopSeAll();
  EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(SoundManager, WhatCannotBeOpenedStartsNothingAndStopsNothing) {
  manager.playBGM("sound/1.cks", -1);
  manager.playBGM("sound/missing.cks", 0);
  EXPECT_TRUE(manager.isBgmPlaying());
  EXPECT_EQ(manager.currentBgmName, "sound/1.cks");

  EXPECT_EQ(manager.playSe(99, 0, 0), -1);
  manager.setSeBank("sound/missing.ckb");
  EXPECT_EQ(manager.playSe(0, 0, 0), -1);
}

TEST_F(SoundManager, ANewVolumeWaitsForTheNextStream) {
  manager.playBGM("sound/2.cks", 0);
  // Setting the field does not touch the running stream, so the first recording is still at the
  // old volume.
  manager.bgmVolume = 0.5f;
  const double before = rmsOf(record(1));
  manager.playBGM("sound/2.cks", 0);
  EXPECT_NEAR(rmsOf(record(1)) / before, 0.5, 0.001);
}

}  // namespace
