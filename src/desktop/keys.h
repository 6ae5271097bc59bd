#pragma once

#include <cstdint>

namespace desktop {

// The keys of a player without a touch screen, one bit each.
using Keys = uint32_t;

namespace Key {
enum : Keys {
  kNone = 0,
  kLeft = 1 << 0,
  kRight = 1 << 1,
  kUp = 1 << 2,
  kDown = 1 << 3,
  kJump = 1 << 4,  // OK in menus.
  kShot = 1 << 5,
  kWeapon = 1 << 6,
  kMenu = 1 << 7,   // The weapon menu, in play only.
  kOk = 1 << 8,     // In menus only.
  kEnter = 1 << 9,  // OK in menus, the weapon menu in play.
  kBack = 1 << 10,  // The device's back key, once for each press.
};
}  // namespace Key

inline constexpr Keys kDirections = Key::kLeft | Key::kRight | Key::kUp | Key::kDown;

}  // namespace desktop
