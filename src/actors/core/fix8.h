#pragma once

#include <cstdint>

/// Positions and speeds: pixels with eight bits of fraction.
using fix8 = int32_t;

/// Whole pixels as fix8.
constexpr fix8 px(int pixels) { return pixels * 256; }

/// The pixel that holds a fix8 value, rounding towards minus infinity.
constexpr int toPixels(fix8 value) { return value >> 8; }

/// The 16-pixel chip column or row that holds a fix8 value.
constexpr int toChips(fix8 value) { return value >> 12; }

/// Whole chips as fix8.
constexpr fix8 chips(int count) { return count * px(16); }
