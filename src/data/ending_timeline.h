#pragma once

#include <array>
#include <cstdint>

/// The steps of the ending. A step called "To..." flickers between two seasons.
namespace ending {
enum Step : int {
  kDarkness,
  kHeroDark,
  kHeroDim,
  kHeroAlone,
  kWindowDark,
  kWindowDim,
  kToAutumn,
  kAutumn,
  kToWinter,
  kWinter,
  kToSpring,
  kSpring,
  kToRain,
  kRain,
  kToSummer,
  kSummer,
  kToWholeView,
  kWholeView,
  kBlackAgain,
  kStars,
  kRollCall,
  kThanks,
  kCredit,
  kFirstCompletion,
  kLeaving,
};
}  // namespace ending

/// The frame on which each step ends.
inline constexpr std::array<int32_t, 26> iSceneStep{
    38,  50,  62,  70,  72,  74,  76,  214,  221,  296,  313,  395,  407,
    492, 504, 587, 600, 692, 696, 700, 2000, 2056, 2112, 2122, 2132, 9999};
