// The save file is the record's words in order, each little-endian, and nothing else.
#include <utility>

#include "applet/core/applet.h"
#include "applib/virtual_pad.h"

namespace {

// Converts the record between NV_DATA and a fixed-size byte image. Loading lays the file over the
// defaults, then checks the words that have limits; score and stage-clear updates change NV_DATA
// first and write the whole record through SaveDataBase.
constexpr int kWordBytes = 4;
constexpr int kFileBytes = Save::kWordCount * kWordBytes;
using SaveImage = std::array<uint8_t, kFileBytes>;

// Words that index a table or count something, and the highest value each may have.
struct WordLimit {
  int word;
  int32_t highest;
};
constexpr WordLimit kWordLimits[] = {
    {Save::kVolume, MEDIA_MANAGER::kMaxVolumeLevel},
    {Save::kPadLayout, VirtualPad::kLayoutCount - 1},
    {Save::kGameSpeed, int{Save::kPlayFps.size()} - 1},
    {int{Save::kNormalProgress} + Save::kTanks, kMaxEnergyTanks},
    {int{Save::kHardProgress} + Save::kTanks, kMaxEnergyTanks},
};

template <class Words>
SaveImage encode(const Words& words) {
  SaveImage image{};
  for (int i = 0; i < kFileBytes; ++i) {
    const uint32_t word = static_cast<int32_t>(words[i / kWordBytes]);
    // Byte 5, for example, holds bits 8 to 15 of word 1.
    image[i] = static_cast<uint8_t>(word >> (8 * (i % kWordBytes)));
  }
  return image;
}

int32_t decodeWord(const SaveImage& image, int index) {
  uint32_t word = 0;
  // Widening to unsigned first keeps a top byte of 0x80 or more from overflowing a signed shift.
  for (int i = 0; i < kWordBytes; ++i) word |= uint32_t{image[index * kWordBytes + i]} << (8 * i);
  return static_cast<int32_t>(word);
}

}  // namespace

int APPLET::LoadDataBase() {
  SaveImage image = encode(InitNVDataTbl);  // What a short file lacks keeps its default.
  const bool found = fileManager.LoadFile(SAVE_FILE_NAME, image.data(), 0, kFileBytes);
  for (int i = 0; i < Save::kWordCount; ++i) NV_DATA[i] = decodeWord(image, i);
  for (const auto& [word, highest] : kWordLimits) {
    // An out-of-range word returns to its default; it is not clamped to the nearest limit.
    if (NV_DATA[word] < 0 || NV_DATA[word] > highest) NV_DATA[word] = InitNVDataTbl[word];
  }
  savedGameSpeed = NV_DATA[Save::kGameSpeed];
  if (found) return 1;
  // This must come before SaveDataBase, which writes to the same file name.
  FILE_MANAGER::SetAside(SAVE_FILE_NAME);  // A save that is there but unreadable is not lost.
  return SaveDataBase();
}

int APPLET::SaveDataBase() {
  savedGameSpeed = NV_DATA[Save::kGameSpeed];
  return fileManager.SaveFile(SAVE_FILE_NAME, encode(NV_DATA).data(), 0, kFileBytes);
}

void APPLET::SaveHiScore() {
  if (gameMode != Mode::kBossRush) return;
  winStreak = bossRushIndex + kBossStageCount * bossRushRound;

  int32_t carried = winStreak;
  bool changed = false;
  // Inserts the streak into a list kept highest first: 17 against 20, 15, 10 gives 20, 17, 15 and
  // drops the 10. An equal score keeps its place.
  for (int place = 0; place < Save::kTopScoreCount; ++place) {
    SaveWord& score = NV_DATA[Save::kTopScores + place];
    if (score >= carried) continue;
    const int32_t displaced = score;
    score = std::exchange(carried, displaced);
    changed = true;
  }
  NV_DATA[Save::kTopScoreMark] = 0;
  if (changed) SaveDataBase();
}

void APPLET::saveStageClear() {
  stageCleared[stageNo] = 1;
  // progressWord treats every mode but hard as normal, so without this check BOSS RUSH would
  // overwrite normal progress.
  if (!keepsProgress()) return;
  progressWord(Save::kStageCleared + stageNo) = 1;
  progressWord(Save::kTanks) = energyTanks;
  SaveDataBase();
}
