/*
 * Checks how the save file and the record in memory follow each other. writeSave and readSave
 * handle the file directly as 32-bit words, lowest byte first, while record() copies NV_DATA, so a
 * test can tell what was loaded from what was stored. A file written by a test has no effect until
 * boot() or LoadDataBase() reads it.
 */
#include <filesystem>
#include <fstream>

#include "fixture/game_test.h"

namespace {

using Words = std::vector<int32_t>;
const Words kDefaults(InitNVDataTbl.begin(), InitNVDataTbl.end());

class SaveRecordTest : public GameTest {
 protected:
  void writeSave(const Words& words) {
    std::ofstream file(savePath(), std::ios::binary);
    for (uint32_t word : words) {
      for (int shift : {0, 8, 16, 24}) file.put(static_cast<char>(word >> shift));
    }
  }
  Words readSave() {
    std::ifstream file(savePath(), std::ios::binary);
    Words words;
    // Fewer than four bytes at the end make the read fail, so a partial word is dropped.
    for (unsigned char b[4]; file.read(reinterpret_cast<char*>(b), 4);) {
      words.push_back(b[0] | b[1] << 8 | b[2] << 16 | b[3] << 24);
    }
    return words;
  }
  static Words record() { return {applet().NV_DATA.begin(), applet().NV_DATA.end()}; }
};

TEST_F(SaveRecordTest, TheFirstRunWritesTheDefaults) {
  boot();
  EXPECT_EQ(readSave(), kDefaults);
}

TEST_F(SaveRecordTest, AShortFileReplacesOnlyItsOwnWords) {
  writeSave({5, 0});
  boot();
  Words expected = kDefaults;
  expected[Save::kVolume] = 5;
  expected[Save::kVibration] = 0;
  EXPECT_EQ(record(), expected);
  EXPECT_EQ(readSave(), (Words{5, 0}));
}

TEST_F(SaveRecordTest, WordsOutOfRangeFallBackInMemoryOnly) {
  boot();
  // Pairs of a word's index and the highest value it may have. For word 25, 4 is kept, while 5 and
  // -1 give the default.
  const std::pair<int, int> kHighest[] = {{0, 5}, {25, 4}, {48, 5}, {49, 2}, {74, 4}};
  for (const auto& [word, highest] : kHighest) {
    for (int value : {highest, highest + 1, -1}) {
      Words words = kDefaults;
      words[word] = value;
      writeSave(words);
      applet().LoadDataBase();
      EXPECT_EQ(record(), value == highest ? words : kDefaults) << word << " = " << value;
      EXPECT_EQ(readSave(), words);
    }
  }
}

TEST_F(SaveRecordTest, TheGameStartsWhereItCannotSave) {
  const auto folder = std::filesystem::path(savePath()).parent_path();
  // The folder has to go first, because a file cannot be created under a name that a folder holds.
  std::filesystem::remove(folder);
  std::ofstream{folder} << "a file where the folder should be";
  boot();
  EXPECT_EQ(record(), kDefaults);
  EXPECT_EQ(applet().SaveDataBase(), 0);
}

TEST_F(SaveRecordTest, AStreakGoesBelowItsEqualsInTheTopFive) {
  Words words = kDefaults;
  std::ranges::copy(Words{19, 11, 11, 3, 2}, words.begin() + Save::kTopScores);
  writeSave(words);
  boot();
  applet().gameMode = Mode::kBossRush;
  applet().bossRushRound = 1;
  applet().bossRushIndex = 3;
  // Round 1 with index 3 is a streak of 1 * 8 + 3 = 11. It goes in after the two 11s already
  // there, and the 2 drops off the end.
  applet().SaveHiScore();
  std::ranges::copy(Words{19, 11, 11, 11, 3}, words.begin() + Save::kTopScores);
  EXPECT_EQ(readSave(), words);

  std::filesystem::remove(savePath());
  // Now the streak is 3, equal to the last place. With the file removed beforehand, any write
  // would show.
  applet().bossRushRound = 0;
  applet().SaveHiScore();
  EXPECT_FALSE(std::filesystem::exists(savePath())) << "a tie with the last place saves nothing";
}

}  // namespace
