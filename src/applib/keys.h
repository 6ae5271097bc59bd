/*
 * Gives the handset keys as single bits of one word, so that keys held together can be combined
 * with | and tested with &.
 */
#pragma once

#include <cstdint>

/// A word of handset keys, one bit a key.
using KeyMask = uint32_t;

// The digit is the number of the bit: KEY_DIGIT(6) is 0x40 and KEY_DIGIT(9) is 0x200.
constexpr KeyMask KEY_DIGIT(int digit) { return KeyMask{1} << digit; }

inline constexpr KeyMask KEY_WEAPON = KEY_DIGIT(6);
inline constexpr KeyMask KEY_SHOT = KEY_DIGIT(9);
inline constexpr KeyMask KEY_JUMP = 0x800;
inline constexpr KeyMask KEY_LEFT = 0x1000;
inline constexpr KeyMask KEY_RIGHT = 0x2000;
inline constexpr KeyMask KEY_UP = 0x4000;
inline constexpr KeyMask KEY_DOWN = 0x8000;
inline constexpr KeyMask KEY_SELECT = 0x10000;
inline constexpr KeyMask KEY_SOFT_LEFT = 0x80000;
inline constexpr KeyMask KEY_SOFT_RIGHT = 0x100000;
inline constexpr KeyMask KEY_UNKNOWN = 0x400000;

inline constexpr KeyMask kDirectionKeys = KEY_LEFT | KEY_RIGHT | KEY_UP | KEY_DOWN;
