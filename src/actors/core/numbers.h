#pragma once

#include <algorithm>

/// a / b, rounded up. Both must be positive.
constexpr int DivPlus(int a, int b) { return (a + b - 1) / b; }

/// Sorts `count` bytes into ascending order.
inline void BubbleSort(signed char* bytes, int count) { std::sort(bytes, bytes + count); }
