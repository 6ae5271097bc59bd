// Saving that is cut off, and files that cannot be used.
#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>

#include "fixture/game_test.h"
#include "platform/audio/audio_kit.h"
#include "platform/engine/files.h"
#include "platform/engine/texture.h"

namespace {

using testing::MatchesRegex;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;
using Bytes = std::vector<uint8_t>;

// Keeps two versions of the save file as bytes. SetUp takes the one that boot() leaves as the old
// record and the one saved after NV_DATA is filled with ones as the new. The tests can only tell
// which of them survived because the two differ, hence the assertion at the end of SetUp.
class SavingTest : public GameTest {
 protected:
  // Exit codes of the child process, which are all that the parent learns of how the save went.
  enum Outcome { kSaved, kRefused, kCannotTrace };

  void SetUp() override {
    boot();
    oldRecord = saved();
    std::ranges::fill(applet().NV_DATA, 1);
    applet().SaveDataBase();
    newRecord = saved();
    ASSERT_NE(oldRecord, newRecord);
  }
  Bytes saved() { return engine::readFile(savePath()); }

  // A process that prepares itself, then saves the new record over the old one.
  template <class Preparation>
  pid_t startSaving(Preparation prepare) {
    // Puts the old record back first, so that each child starts from the same file whatever the
    // one before it left.
    engine::writeFile(savePath(), oldRecord);
    if (const pid_t child = fork()) return child;
    prepare();
    // _exit runs no exit handlers and flushes no stdio buffers, so the child cannot repeat output
    // or cleanup that belongs to the parent.
    _exit(applet().SaveDataBase() ? kSaved : kRefused);
  }
  static int await(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }

  Bytes oldRecord, newRecord;
};

// Files change only in system calls, so these are all the moments there are. How many calls come
// before the rename may differ from run to run (a sanitizer's allocator maps memory when it likes),
// so what is left behind is judged as a set.
TEST_F(SavingTest, AKillBeforeOrAfterAnySystemCallLeavesTheOldRecordOrTheNew) {
  std::set<Bytes> leftBehind;
  // Each round starts a new child and lets it pass `moment` stops before the kill. PTRACE_SYSCALL
  // stops at the entry and at the return of a call, so 0 kills before the save starts, 1 on
  // entering the next call and 2 on leaving it.
  for (int moment = 0;; ++moment) {
    const pid_t child = startSaving([] {
      if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(kCannotTrace);
      raise(SIGSTOP);
    });
    ASSERT_GT(child, 0);
    int status = await(child);
    if (!WIFSTOPPED(status)) GTEST_SKIP() << "this system lets no process trace another";
    for (int stop = 0; stop < moment && WIFSTOPPED(status); ++stop) {
      // The null last argument also drops the pending SIGSTOP, so the child runs on instead of
      // staying stopped.
      ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
      status = await(child);
    }
    // The child ended before its stops were used up, so every earlier moment has been tried. This
    // last save ran undisturbed, which is why the file must hold the new record after the loop.
    if (!WIFSTOPPED(status)) break;
    kill(child, SIGKILL);
    await(child);
    leftBehind.insert(saved());
  }
  // A file cut short or missing would add a third element, and a kill that always came too early
  // or too late would leave only one.
  EXPECT_THAT(leftBehind, testing::UnorderedElementsAre(oldRecord, newRecord));
  EXPECT_EQ(saved(), newRecord);
}

TEST_F(SavingTest, ADiskThatFillsUpLeavesTheOldRecordAndNoLitter) {
  const size_t size = newRecord.size();
  for (const rlim_t room : {size_t{0}, size_t{1}, size / 2, size - 1, size}) {
    const int status = await(startSaving([room] {
      const rlimit limit{room, room};
      setrlimit(RLIMIT_FSIZE, &limit);
      // By default SIGXFSZ kills a process that writes past its limit. Ignored, it turns into a
      // failed write, which SaveDataBase can report.
      std::signal(SIGXFSZ, SIG_IGN);
      close(STDERR_FILENO);
    }));
    const bool fits = room == size;
    ASSERT_TRUE(WIFEXITED(status)) << room;
    ASSERT_EQ(WEXITSTATUS(status), fits ? kSaved : kRefused) << room;
    ASSERT_EQ(saved(), fits ? newRecord : oldRecord) << room;
  }
  using Listing = std::filesystem::directory_iterator;
  // One entry means the record alone: a temporary file left by any of the four refused saves would
  // be counted too.
  EXPECT_EQ(std::distance(Listing(engine::writablePath()), Listing()), 1);
}

TEST_F(SavingTest, ASaveThatCannotBeReadIsNotWrittenOver) {
  constexpr size_t kTooLarge = 100 << 20;  // Unlike a lack of rights, this stops root as well.
  std::filesystem::resize_file(savePath(), kTooLarge);
  CaptureStderr();
  applet().LoadDataBase();
  EXPECT_THAT(GetCapturedStderr(), MatchesRegex("voltboy: cannot read [^\n]*database2[^\n]*\n"));
  EXPECT_EQ(std::filesystem::file_size(savePath() + ".unreadable"), kTooLarge);
  // The oversized file now lies under the other name, and the record in its place equals the one
  // from the first boot.
  EXPECT_EQ(saved(), oldRecord);
}

using DamagedAssetTest = GameTest;

TEST_F(DamagedAssetTest, EachGetsOneLineHoweverOftenItIsAskedFor) {
  drawing = true;
  boot();
  const auto entry = [](int number) { return "gz/" + std::string(GGZ_ENTRY_NAME[number]); };
  const std::pair<std::string, void (*)()> kReaders[] = {
      {entry(ggz::kCloud), [] { applet().dibManager.Load(slot::kHero, ggz::kCloud, 0); }},
      {entry(ggz::kFirstPalette + pal::kEnemy1), [] { applet().SetPalette2(0, pal::kEnemy1); }},
      {entry(ggz::kFirstPalette + pal::kFontRed), [] { applet().LoadCursorFontPalette(); }},
      {"any.png", [] { engine::Texture::fromFile("any.png"); }},
      {"any.ckb", [] { CkBank::newBank("any.ckb"); }},
      {"any.cks", [] { CkSound::newStreamSound("any.cks"); }},
  };
  for (const auto& [file, read] : kReaders) {
    // The temporary stream closes at the end of this statement, so the rubbish is on disk before
    // the first read.
    std::ofstream(engine::fullPath(file)) << "rubbish";
    CaptureStderr();
    read();
    read();
    EXPECT_EQ(GetCapturedStderr(),
              "voltboy: cannot use " + engine::fullPath(file) + ": it is damaged\n");
  }
}

}  // namespace
