/*
 * Drives MEDIA_MANAGER against the headless sound kit, where time passes only when a test advances
 * or records it, so that lengths and loudness can be measured exactly. The first tests check which
 * requests start, stop or replace music and how volume scales it. The later ones measure the
 * game's own effects and tunes. A separate test follows the vibration countdown through the calls
 * that reach the activity.
 */
#include "handset/media_manager.h"

#include <gmock/gmock.h>

#include "applib/sound_manager.h"
#include "handset/vibrate_manager.h"
#include "platform/activity/activity.h"
#include "platform/engine/headless_host.h"
#include "support/audio_capture.h"

namespace {

class Media : public testing::Test {
 protected:
  // The kit has to run on the real assets before the manager is initialized. Full volume makes the
  // loudness limits below comparable.
  Media() {
    CkInit({CkOutput::kHeadless, VOLTBOY_ASSETS_DIR});
    media.Initialize();
    media.SetPlayVolume(MEDIA_MANAGER::kMaxVolumeLevel);
  }
  ~Media() override { media.AllStop(); }

  bool musicPlays() const { return media.mediaInfo.GetPlay(); }

  // Plays the tune and counts steps of 0.01 s until it stops, so the result is rounded up by as
  // much as one step. A tune that looped for ever would keep this from returning.
  double secondsOf(int music) {
    constexpr double kStep = 0.01;
    double seconds = 0;
    for (media.se_play(music); musicPlays(); seconds += kStep) CkAdvance(kStep);
    return seconds;
  }

  // Stops everything first, so that the recording holds this sound alone and starts at its
  // beginning.
  Recording recordEffect(int effect, double seconds, int loops = 0) {
    media.AllStop();
    media.PlayControl();
    media.se_play(effect, loops);
    return record(seconds);
  }

  MEDIA_MANAGER media;
};

TEST_F(Media, RequestStartsOnlyWhatIsNotCurrent) {
  media.Request(Music::kMarine, kPlayLooping);
  CkAdvance(1000);
  media.StopRequest(Music::kSilence);
  media.StopNRequest(Music::kSilence);
  media.StopRequest(Sound::kDoor);
  EXPECT_TRUE(musicPlays());

  // Stopping by the number of another tune still halts the music, yet marine counts as current, so
  // requesting it again starts nothing. After AllBgmStop the same request plays.
  media.StopRequest(Music::kTitle);
  media.Request(Music::kMarine, kPlayLooping);
  EXPECT_FALSE(musicPlays());
  media.AllBgmStop();
  media.Request(Music::kMarine, kPlayLooping);
  media.Request(Music::kNone, kPlayOnce);
  EXPECT_TRUE(musicPlays());

  media.silence();
  EXPECT_FALSE(musicPlays());
  EXPECT_EQ(media.currentBgm, Music::kSilence);
}

// The endless loop count is not honoured for this tune: ten seconds later it is over. The manager
// still names marine as current while the kit's name has already changed to the jingle.
TEST_F(Media, AJingleReplacesTheMusicOnceWithoutBecomingCurrent) {
  media.Request(Music::kMarine, kPlayLooping);
  media.se_play(Music::kGameOver, kLoopForever);
  EXPECT_EQ(tamo_lib::Lib_SoundCkManager::getInstance()->currentBgmName, "sound/22.cks");
  EXPECT_EQ(media.currentBgm, Music::kMarine);
  CkAdvance(10);
  EXPECT_FALSE(musicPlays());
}

TEST_F(Media, VolumeLevelsScaleMusicAndEffects) {
  for (const int sound : {Music::kBoss, Sound::kDoor}) {
    // Recording the same half second from the start each time makes two levels comparable sample
    // for sample. Level 2 of 5 must give 0.4 of the full loudness, and 200 must sound exactly like
    // 5.
    const auto loudnessAt = [&](unsigned char level) {
      media.SetPlayVolume(level);
      return rmsOf(recordEffect(sound, 0.5));
    };
    const double full = loudnessAt(5);
    for (int level = 1; level < 5; ++level)
      EXPECT_NEAR(loudnessAt(level) / full, level / 5.0, 0.001);
    EXPECT_EQ(loudnessAt(0), 0);
    EXPECT_EQ(loudnessAt(200), full);
  }
}

// The tests from here on listen to the game's own sounds.

TEST_F(Media, EveryEffectIsAudibleAndEndsWithoutAClick) {
  for (int effect = Sound::kFirst; effect < Sound::kFirst + Sound::kCount; ++effect) {
    SCOPED_TRACE(effect);
    Recording sound = recordEffect(effect, 3);
    // This has to be an ASSERT: in a silent recording the trimming below would find no sample to
    // stop at and would run past the front of the vector.
    ASSERT_GT(peakOf(sound), 0.18);
    while (sound.back() == 0) sound.pop_back();
    if (effect != Sound::kCraftHum) {
      EXPECT_LT(peakOf(std::span(sound).last(2)), 0.005);
    }
  }
}

TEST_F(Media, RestartedEveryFrameTheGaugeTicksAndTheFlameHumsWithoutAGap) {
  // The first 1/20 s is thrown away, and whatever still sounds in the following second would
  // overlap the next tick.
  recordEffect(Sound::kRefill, 1.0 / 20);
  EXPECT_EQ(peakOf(record(1)), 0) << "a tick must be over within the shortest frame";

  for (const int effect :
       {Sound::kChargeLow, Sound::kChargeMid, Sound::kChargeFull, Sound::kFlame}) {
    // A frame of 1/12 s is about 83 ms. Its last 8 ms must keep a quarter of the average loudness,
    // or a restart on each frame would be heard as pulsing.
    const Recording longestFrame = recordEffect(effect, 1.0 / 12);
    const auto lastTenth = std::span(longestFrame).last(longestFrame.size() / 10);
    EXPECT_GT(rmsOf(lastTenth), rmsOf(longestFrame) / 4) << effect;
  }
}

TEST_F(Media, EveryTuneIsEquallyLoudAndLeavesRoomForAnEffect) {
  for (int music = 0; music < Music::kCount; ++music) {
    SCOPED_TRACE(music);
    // The first pass only measures the length; the tune is then started again so that the
    // recording covers it from beginning to end without trailing silence, which would lower the
    // average.
    const double seconds = secondsOf(music);
    media.se_play(music);
    const Recording sound = record(seconds);
    // In decibels below full scale: -19.8 is an rms of about 0.102, and the tolerance allows
    // roughly 0.091 to 0.115. The peak limit of 0.625 leaves 0.375 for an effect on top before the
    // sum clips.
    EXPECT_NEAR(20 * std::log10(rmsOf(sound)), -19.8, 1.0);
    EXPECT_LT(peakOf(sound), 1 - 0.375);
  }
}

TEST_F(Media, TunesLastAsLongAsTheirScenesAllow) {
  // Both ends of a range of tunes are included, and the bounds are in seconds: 696 / 9.0 is about
  // 77.3 and 100 / 12.0 about 8.3.
  const struct {
    int first, last;
    double least, most;
  } kLengths[] = {
      {Music::kOpening, Music::kTitle, 40, 48},
      {Music::kStageSelect, Music::kStageSelect, 15, 60},
      {Music::kLava, Music::kFortressInner, 40, 120},
      {Music::kBoss, Music::kBoss, 20, 60},
      {Music::kEnding, Music::kEnding, 75, 696 / 9.0},
      {Music::kBossIntro, Music::kBossIntro, 3, 100 / 12.0},
      {Music::kStageClear, Music::kStageClear, 3, 73 / 12.0},
      {Music::kFortressMap, Music::kFortressMap, 3, 78 / 12.0},
      {Music::kVictory, Music::kVictory, 3, 70 / 12.0},
      {Music::kGameOver, Music::kGameOver, 3, 8},
  };
  for (const auto& [first, last, least, most] : kLengths) {
    for (int music = first; music <= last; ++music) {
      EXPECT_THAT(secondsOf(music), testing::AllOf(testing::Ge(least), testing::Le(most))) << music;
    }
  }
}

// While disabled, a request reaches no vibrator. Once enabled, 8 starts it with 80, and the
// requests for 4 are dropped while 8, 7, 6 and 5 remain. After the fourth countdown 4 is left, so
// an equal request is accepted and sends 40. Five more countdowns produce a single cancel.
TEST(Vibration, AWeakerRequestWaitsForAStrongerOneToRunDown) {
  const engine::HeadlessHost host({.hasVibrator = true});
  VIBRATE_MANAGER vibrate;
  vibrate.PlayRequest(8);
  EXPECT_THAT(activity::calls(), testing::IsEmpty());

  vibrate.enabled = 1;
  vibrate.PlayRequest(8);
  for (int frame = 0; frame < 4; ++frame) {
    vibrate.PlayRequest(4);
    vibrate.countDown();
  }
  vibrate.PlayRequest(4);
  for (int frame = 0; frame < 5; ++frame) vibrate.countDown();
  using activity::Call;
  EXPECT_THAT(activity::calls(),
              testing::ElementsAre(Call{"setVibrator", 80}, Call{"setVibrator", 40},
                                   Call{"cancelVibrator", {}}));
}

}  // namespace
