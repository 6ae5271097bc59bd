// What the mixer puts out during play, at the volume that the save file holds.
#include <fstream>

#include "fixture/game_test.h"
#include "platform/audio/formats.h"
#include "support/audio_capture.h"

namespace {

class PlaySound : public GameTest, public testing::WithParamInterface<int> {
 protected:
  void saveVolume(int level) {
    auto words = InitNVDataTbl;
    words[Save::kVolume] = level;
    std::ofstream(savePath(), std::ios::binary)
        .write(reinterpret_cast<const char*>(words.data()), sizeof words);
  }

  // A sound by itself at full volume, once the game's own have been stopped.
  static Recording alone(int sound, double from, size_t samples) {
    MEDIA_MANAGER& media = applet().media;
    media.AllStop();
    media.SetPlayVolume(MEDIA_MANAGER::kMaxVolumeLevel);
    media.se_play(sound);
    CkAdvance(from);
    Recording recording = record(double(samples) / audio::kChannels / audio::kSampleRate + 0.01);
    recording.resize(samples);
    return recording;
  }
};

TEST_P(PlaySound, IsTheStagesTuneWithTheBusterOnTop) {
  constexpr int kSettledFrame = 72;  // Of the tune: by then the hero has beamed in.
  constexpr double kFrame = 1 / 12.0;
  const double volume = double(GetParam()) / MEDIA_MANAGER::kMaxVolumeLevel;
  builtAssets = true;
  saveVolume(GetParam());
  enter(TestStage().corridor(2), {});
  stepUntil([] { return applet().media.mediaInfo.GetPlay(); });
  step(Key::kNone, kSettledFrame - 1);

  const Recording standing = recordWhile([&] { step(Key::kNone, 12); });
  const Recording shooting = recordWhile([&] {
    step(Key::kShot);
    step(Key::kNone, 11);
  });

  const auto withoutTune = [&](Recording heard, int firstFrame) {
    const Recording tune = alone(Music::kMarine, firstFrame * kFrame, heard.size());
    for (size_t i = 0; i < heard.size(); ++i) heard[i] -= int16_t(volume * tune[i]);
    return heard;
  };
  const double buster = rmsOf(alone(Sound::kBuster, 0, shooting.size()));
  EXPECT_EQ(peakOf(shooting) == 0, volume == 0);
  EXPECT_LT(rmsOf(withoutTune(standing, kSettledFrame)), buster / 100);
  EXPECT_NEAR(rmsOf(withoutTune(shooting, kSettledFrame + 12)) / buster, volume, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Volumes, PlaySound, testing::Values(0, 3));

}  // namespace
