#pragma once

#include <array>

/// Eight first clears in roll-call order and the ending, for NORMAL and then again for HARD.
using AchievementNo = int;

inline constexpr int kAchievementsPerMode = 9;
inline constexpr int kAchievementCount = 2 * kAchievementsPerMode;
inline constexpr AchievementNo kEndingAchievement = 8;

/// The NORMAL achievement for the first clear of each boss stage.
inline constexpr std::array<AchievementNo, 8> kStageAchievement{2, 1, 3, 6, 7, 0, 5, 4};

/// Build configuration: the ids under which the game service knows the achievements. A build for
/// another service puts the ids issued by that service here, 16 characters each.
inline constexpr std::array<const char*, kAchievementCount> ACHIEVEMENT_ID{
    "voltboy-n-steel0", "voltboy-n-sky000", "voltboy-n-marine", "voltboy-n-swift0",
    "voltboy-n-blast0", "voltboy-n-prism0", "voltboy-n-lava00", "voltboy-n-fern00",
    "voltboy-n-ending", "voltboy-h-steel0", "voltboy-h-sky000", "voltboy-h-marine",
    "voltboy-h-swift0", "voltboy-h-blast0", "voltboy-h-prism0", "voltboy-h-lava00",
    "voltboy-h-fern00", "voltboy-h-ending",
};

/// What a list of the achievements calls them.
inline constexpr std::array<const char*, kAchievementCount> kAchievementTitles{
    "Beat Redevavi",         "Beat Dedezo",           "Beat Dirudidid",
    "Beat Zorudeda",         "Beat Rizovuza",         "Beat Vididido",
    "Beat Zizovaz",          "Beat Vizarev",          "Relight the city",
    "Beat Redevavi on HARD", "Beat Dedezo on HARD",   "Beat Dirudidid on HARD",
    "Beat Zorudeda on HARD", "Beat Rizovuza on HARD", "Beat Vididido on HARD",
    "Beat Zizovaz on HARD",  "Beat Vizarev on HARD",  "Relight the city on HARD",
};
