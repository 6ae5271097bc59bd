/*
 * Tests the sound kit sample by sample with a tiny bank written to a scratch folder. The fixture
 * starts the kit headless, play() turns an effect into a running sound, and hear() moves time on
 * and returns what was mixed. Other tests cover real output, damaged files and a streamed tune.
 */
#include "platform/audio/audio_kit.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "platform/audio/formats.h"
#include "support/audio_capture.h"
#include "support/scratch_folder.h"

namespace {

using testing::ElementsAre;
using Bytes = std::vector<uint8_t>;

// Two effects: {1000, -2000} and {30000}.
const Bytes kBank = {'V', 'B', 'N', 'K', 2, 0,    0,    0,    2,    0,    0,
                     0,   1,   0,   0,   0, 0xe8, 0x03, 0x30, 0xf8, 0x30, 0x75};

// The left channel of the next few frames.
std::vector<int> hear(int frames) {
  // The extra thousandth of a frame keeps rounding in the division from losing the last frame.
  const Recording both = record((frames + 0.001) / audio::kSampleRate);
  std::vector<int> left;
  // The channels are interleaved, so stepping by their number picks the left one.
  for (size_t i = 0; i < both.size(); i += audio::kChannels) left.push_back(both[i]);
  return left;
}

class AudioKit : public testing::Test {
 protected:
  AudioKit() {
    assets.put("bank", kBank);
    start(CkOutput::kHeadless);
  }
  ~AudioKit() override { CkShutdown(); }

  void start(CkOutput output) { CkInit({output, assets.path()}); }

  std::unique_ptr<CkSound> play(int effect, int loops = 0) {
    // The bank handle lasts only for this statement, so the sound has to manage without it from
    // then on.
    auto sound = CkSound::newBankSound(CkBank::newBank("bank").get(), effect);
    sound->setLoopCount(loops);
    sound->play();
    return sound;
  }

  ScratchFolder assets;
};

TEST_F(AudioKit, RepeatsASoundAsOftenAsItsLoopCountSays) {
  // A loop count of 1 means one repeat, two passes in all. Half volume turns 1000 and -2000 into
  // 500 and -1000, and it still holds when the sound is played again with the endless count of -1.
  const auto sound = play(0, 1);
  sound->setVolume(0.5f);
  EXPECT_THAT(hear(5), ElementsAre(500, -1000, 500, -1000, 0));
  EXPECT_FALSE(sound->isPlaying());

  sound->setLoopCount(-1);
  sound->play();
  CkAdvance(1);
  EXPECT_THAT(hear(2), ElementsAre(500, -1000));
  sound->stop();
  EXPECT_THAT(hear(1), ElementsAre(0));
}

TEST_F(AudioKit, AddsSoundsUpWithoutWrappingRound) {
  const std::array sounds = {play(0), play(1, 1), play(1)};
  // The first frame adds up to 1000 + 30000 + 30000 = 61000 and is held at 32767. In the second,
  // one single-frame effect has ended: -2000 + 30000 = 28000.
  EXPECT_THAT(hear(2), ElementsAre(32767, 28000));
}

TEST_F(AudioKit, SuspendedSoundsStandStill) {
  const auto sound = play(0);
  hear(1);
  CkSuspend();
  CkAdvance(5);
  EXPECT_TRUE(sound->isPlaying());
  CkResume();
  // One frame was heard before the suspension, and the five seconds in between must not use up the
  // other.
  EXPECT_THAT(hear(2), ElementsAre(-2000, 0));
}

TEST_F(AudioKit, SoundsRunTheirCourseWithOrWithoutADevice) {
  for (const char* driver : {"dummy", "no-such-driver"}) {
    SCOPED_TRACE(driver);
    setenv("SDL_AUDIODRIVER", driver, 1);
    start(CkOutput::kDevice);
    // The effect is one frame long, so the loop count sets the duration: this one must outlast the
    // short one below, which shows that time does not race ahead when the device cannot be opened.
    const auto tenMinutes = play(1, 600 * audio::kSampleRate);
    const auto tenMilliseconds = play(1, audio::kSampleRate / 100);
    while (tenMilliseconds->isPlaying()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      CkUpdate();
    }
    EXPECT_TRUE(tenMinutes->isPlaying());
  }
}

TEST_F(AudioKit, RefusesDamagedFilesAndUnknownEffects) {
  std::vector<Bytes> damaged;
  // Takes each shorter beginning of the bank, from nothing at all to one byte missing.
  for (auto end = kBank.begin(); end != kBank.end(); ++end)
    damaged.emplace_back(kBank.begin(), end);
  // Bytes 7 and 11 are the high ends of little-endian numbers, so 0xff there claims far more than
  // the file holds.
  for (const size_t place : {0, 7, 11}) {  // The magic, the count and a length.
    damaged.push_back(kBank);
    damaged.back()[place] = 0xff;
  }
  for (const Bytes& bytes : damaged) {
    assets.put("damaged", bytes);
    EXPECT_FALSE(CkBank::newBank("damaged")) << testing::PrintToString(bytes);
    EXPECT_FALSE(CkSound::newStreamSound("damaged"));
  }
  EXPECT_FALSE(CkBank::newBank("missing"));

  const auto bank = CkBank::newBank("bank");
  EXPECT_FALSE(CkSound::newBankSound(bank.get(), -1));
  EXPECT_FALSE(CkSound::newBankSound(bank.get(), 2));
  EXPECT_FALSE(CkSound::newBankSound(nullptr, 0));
}

// A pass over zero frames makes no progress, so repeating it without end would never fill the
// output.
TEST_F(AudioKit, AnEmptyEffectCannotLoopForEver) {
  assets.put("bank", {'V', 'B', 'N', 'K', 1, 0, 0, 0, 0, 0, 0, 0});
  const auto sound = play(0, -1);
  hear(1);
  EXPECT_FALSE(sound->isPlaying());
}

TEST_F(AudioKit, AStreamThatRanUnheardIsHeardFromTheRightPlace) {
  CkInit({CkOutput::kHeadless, VOLTBOY_ASSETS_DIR});
  const auto stream = CkSound::newStreamSound("sound/2.cks");
  ASSERT_TRUE(stream);
  stream->play();
  // Both passes skip two seconds, first by rendering them and then by only advancing the clock.
  // The quarter second that follows must match exactly, and the loudness check rules out that two
  // silences are compared.
  record(2);
  const Recording heardThroughout = record(0.25);
  stream->play();
  CkAdvance(2);
  EXPECT_GT(rmsOf(heardThroughout), 0.01);
  EXPECT_TRUE(record(0.25) == heardThroughout);
}

}  // namespace
