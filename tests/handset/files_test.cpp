/*
 * Exercises FILE_MANAGER on a scratch folder: numbered entries are read from it as game data,
 * while saves are written and read back through the fixture's two helpers. The members are built
 * in order: the folder first, then the host that is given its path, then the manager. The tests
 * start without a save, so a first load answers 0.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "handset/file_manager.h"
#include "platform/engine/headless_host.h"
#include "support/scratch_folder.h"

namespace {

class Files : public testing::Test {
 protected:
  int save(std::string_view text, int offset = 0) {
    return files.SaveFile(SAVE_FILE_NAME, text.data(), offset, static_cast<int>(text.size()));
  }
  /// Loads five bytes over six dashes.
  std::string load(int expectedAnswer = 1) {
    // The sixth dash lies beyond the five bytes asked for, so it shows whether a load wrote too
    // far.
    std::string text = "------";
    EXPECT_EQ(files.LoadFile(SAVE_FILE_NAME, text.data(), 0, 5), expectedAnswer);
    return text;
  }

  ScratchFolder assets;
  engine::HeadlessHost host{{.assetsDir = assets.path()}};
  FILE_MANAGER files;
};

TEST_F(Files, AnEntryIsReadWholeOrNotAtAll) {
  const std::vector<uint8_t> stage = {0, 13, 10, 26, 255};
  assets.put("gz/g6.dat", stage);
  std::vector<uint8_t> bytes;
  // A good load comes before each absent number, so the empty vector afterwards proves that a
  // failed load clears old content.
  for (const int absent : {-1, int{ggz::kStages}, int{ggz::kFirstUnused}, 311, 312}) {
    EXPECT_EQ(files.LoadGGZData("any", ggz::kStages + 13, &bytes), 5);
    EXPECT_EQ(bytes, stage);
    EXPECT_EQ(files.LoadGGZData(LOAD_FILE_NAME, absent, &bytes), 0) << absent;
    EXPECT_TRUE(bytes.empty());
  }
}

TEST_F(Files, TheNamesOfNumbersKeepStepWithTheTable) {
  const std::pair<int, std::string_view> cases[] = {
      {ggz::kMapObjects, "gorm_mapobj.png"},
      {ggz::kCloud, "ch_cloud.png"},
      {ggz::kMonkey, "ch_monkey.png"},
      {ggz::kBreakBlock, "ch_breakblock.png"},
      {ggz::kDirudidid, "ch_dirudidid.png"},
      {ggz::kHologram, "ch_horoguramu.png"},
      {ggz::kLiftArrow, "ch_m_lift_arrow.png"},
      {ggz::kWeaponFrame, "waku.png"},
      {ggz::kMakerLogo, "norlogo.png"},
      {ggz::kFirstPalette + pal::kEnemy12, "ch_zaco_12.dat"},
      {ggz::kFirstPalette + pal::kChipH2, "chip_h_2.dat"},
      {ggz::kFirstPalette + pal::kChipG5Third, "chip_g5_3.dat"},
      {ggz::kFirstPalette + pal::kGorm4, "gorm_plt_4.dat"},
      {ggz::kFirstPalette + pal::kEndingLandR, "end_bg_r.dat"},
  };
  for (const auto& [entry, name] : cases) EXPECT_EQ(GGZ_ENTRY_NAME[entry], name);
}

TEST_F(Files, ASaveFillsOnlyWhatItHoldsAndWhatWasAskedFor) {
  EXPECT_EQ(load(0), "------");
  EXPECT_EQ(save("abcdefgh", 100), 1);
  EXPECT_EQ(load(), "abcde-");
  save("xy");
  EXPECT_EQ(load(), "xy----");
  // Saving nothing counts as having no save: the next load answers 0 and leaves the dashes alone.
  save("");
  EXPECT_EQ(load(0), "------");
}

TEST_F(Files, ASaveThatRunsOutOfRoomIsReportedAndLeavesTheOldOne) {
  save("old");
  constexpr rlim_t kRoom = 4096;
  // The block runs in a child process, so the size limit and the ignored signal don't reach other
  // tests. Unless ignored, SIGXFSZ would kill the child before the failed write could be reported.
  // Here 8192 bytes meet a limit of 4096, and save's answer of 0 becomes the exit code.
  EXPECT_EXIT(
      {
        const rlimit room({kRoom, kRoom});
        setrlimit(RLIMIT_FSIZE, &room);
        std::signal(SIGXFSZ, SIG_IGN);
        std::_Exit(save(std::string(2 * kRoom, 'n')));
      },
      testing::ExitedWithCode(0), "database2.*too large");
  EXPECT_EQ(load(), "old---");
}

}  // namespace
