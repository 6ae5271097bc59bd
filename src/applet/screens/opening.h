// What the opening and the title screen have in common.
#pragma once

inline constexpr int kOpeningFps = 10;

// Where the hero stands on the tower.
inline constexpr int kRoofX = 204;
inline constexpr int kRoofY = 131;
