// The save record: all settings and progress, as 81 words.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace Save {

enum Word : int {
  kVolume = 0,
  kVibration = 1,
  kAutoFire = 2,
  kKeyMasks = 3,  // seven words, in the order of Action
  kNormalProgress = 10,
  kTopScores = 29,  // five words, highest first
  kTopScoreMark = 34,
  kPadLayout = 48,
  kGameSpeed = 49,
  kSignedIn = 50,
  kLanguage = 51,  // the weapon descriptions' language; nothing reads it
  kHardProgress = 59,
  kWordCount = 81,
};

// The words of one mode's progress, counted from kNormalProgress or kHardProgress.
enum Progress : int {
  kStageCleared = 0,  // one word for each stage
  kFortressIntroSeen = 14,
  kTanks = 15,
  kCompletion = 16,  // 1 final boss beaten, 2 ending seen
};

inline constexpr int kTopScoreCount = 5;

/// Frames a second in play, by the speed in kGameSpeed: normal, high and turbo.
inline constexpr std::array<int, 3> kPlayFps = {12, 15, 20};

}  // namespace Save

inline constexpr std::array<int32_t, Save::kWordCount> InitNVDataTbl = {
    3, 1, 1, 0x4000, 0x8000, 0x1000, 0x2000, 0x40, 0x200, 0x800};

// Reads and assigns like an int32, but the achievement thread may read it while the game writes.
class SaveWord {
 public:
  SaveWord() = default;
  SaveWord(const SaveWord& other) : value_(other) {}
  SaveWord& operator=(const SaveWord& other) { return *this = static_cast<int32_t>(other); }
  SaveWord& operator=(int32_t value) {
    value_.store(value, std::memory_order_relaxed);
    return *this;
  }
  operator int32_t() const { return value_.load(std::memory_order_relaxed); }

 private:
  std::atomic<int32_t> value_ = 0;
};

using SaveRecord = std::array<SaveWord, Save::kWordCount>;
