/*
 * Tests what the engine's host offers besides drawing: writing and reading files, the timing of
 * frames and the delivery of touches. File and touch tests create a HeadlessHost first, while the
 * pacer is fed with made-up times and so needs no waiting.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "platform/engine/files.h"
#include "platform/engine/frame_pacer.h"
#include "platform/engine/headless_host.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

TEST(Files, AWriteThatRunsOutOfRoomKeepsTheOldFileAndSaysSo) {
  HeadlessHost host;
  const std::string path = writablePath() + "new/save";
  ASSERT_TRUE(writeFile(path, Bytes{1, 2, 3}));

  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Lowers only the soft limit. The hard one stays, so the old value can be restored right after
  // the write, before the checks.
  const rlimit tight{1000, roomy.rlim_max};
  // Ignoring the signal turns the breach into a write error; by default it would end the process.
  std::signal(SIGXFSZ, SIG_IGN);
  testing::internal::CaptureStderr();
  setrlimit(RLIMIT_FSIZE, &tight);
  const bool written = writeFile(path, Bytes(2000));
  setrlimit(RLIMIT_FSIZE, &roomy);

  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::HasSubstr(path + ": File too large"));
  EXPECT_FALSE(written);
  EXPECT_EQ(readFile(path), (Bytes{1, 2, 3}));
  // A single entry in the folder means that the failed write left no partial file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(writablePath() + "new"), {}), 1);
}

TEST(Files, OnlyRegularFilesAreRead) {
  HeadlessHost host({.assetsDir = VOLTBOY_SOURCE_DIR});
  EXPECT_FALSE(readFile("CMakeLists.txt").empty());
  // Reading /dev/zero would never reach an end, so it has to be turned away by its kind.
  for (const char* path : {"src/", "missing", "", "/dev/zero"}) EXPECT_TRUE(readFile(path).empty());
}

TEST(FramePacer, MakesUpForSmallDelaysButNotForAStall) {
  const FramePacer::Clock::time_point start(1h);
  FramePacer pacer;
  pacer.frameFinished(start, 50ms);
  // Each frame is 7 ms late, but the next is timed from when this one was due: 100 frames of 50 ms
  // end at exactly 5 s. Finishing three seconds late starts a new count from that moment.
  for (int frame = 0; frame < 99; ++frame) pacer.frameFinished(pacer.due() + 7ms, 50ms);
  EXPECT_EQ(pacer.due(), start + 5s);
  pacer.frameFinished(start + 8s, 50ms);
  EXPECT_EQ(pacer.due(), start + 8s + 50ms);
}

TEST(Events, DeclinedTouchesStaySilentAndTheBackgroundCancelsTheRest) {
  struct Recorder : TouchListener {
    bool onTouchBegan(const Touch& touch) override { return touch.id != 1; }
    void onTouchMoved(const Touch& touch) override { log += 'm' + std::to_string(touch.id); }
    void onTouchEnded(const Touch& touch) override { log += 'e' + std::to_string(touch.id); }
    void onTouchCancelled(const Touch& touch) override { log += 'c' + std::to_string(touch.id); }
    std::string log;
  } recorder;
  HeadlessHost host;
  addTouchListener(&recorder);
  for (int i = 0; i < 3; ++i) touchBegan(freeFinger(), {});
  // Finger 1 was declined and finger 3 never went down, so only 0 and 2 are logged. Once the
  // background has cancelled 2, lifting it adds nothing.
  for (int id = 0; id < 4; ++id) touchMoved(id, {1, 1});
  touchEnded(0);
  EXPECT_EQ(freeFinger(), 0);
  host.enterBackground();
  touchEnded(2);
  EXPECT_EQ(recorder.log, "m0m2e0c2");
}

}  // namespace
}  // namespace engine
