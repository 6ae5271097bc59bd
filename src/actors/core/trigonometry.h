#pragma once

// Angles have 4096 units to the turn: 0 points right, 1024 down.

inline constexpr int kQuarterTurn = 1024;
inline constexpr int kHalfTurn = 2048;
inline constexpr int kFullTurn = 4096;

/// The sine and cosine of any angle, scaled to -4096..4096.
int Sin(int angle);
int Cos(int angle);

/// The angle whose sine is `value` (0 to 4095): in the second quarter, and in the first.
int ASin1(int value);
int ASin2(int value);

/// The angle of the vector (dx, dy), 0 to 4096.
int ATan(int dy, int dx);
