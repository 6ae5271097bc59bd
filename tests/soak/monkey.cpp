/*
 * Chooses a random set of keys, holds it for a few frames and then chooses again, with separate
 * habits for play and for menus. The quit and pause menus are filtered on each frame, after the
 * choice, so held keys cannot slip through when such a menu opens.
 */
#include "soak/monkey.h"

#include <array>

#include "applet/core/applet.h"
#include "applib/virtual_pad.h"

namespace soak {
namespace {

namespace Key = desktop::Key;
using desktop::Keys;

constexpr int kQuitMenuNo = 1;
constexpr int kPauseExits = 2;

}  // namespace

Keys Monkey::keys(APPLET& game) {
  const bool playing = game.pad->mode == PAD_MODE_GAME;
  if (--framesLeft_ < 0) {
    held_ = playing ? playKeys() : menuKeys();
    // A draw of 3 keeps the keys for this frame and three more, so they last 1 to 10 frames in
    // play and 1 to 4 in menus.
    framesLeft_ = below(playing ? 10 : 4);
  }

  if (game.ctrlFunc == scene<&APPLET::GameEndMenuInit>) return Key::kNone;
  if (game.ctrlFunc == scene<&APPLET::GameEndMenuCtrl>) {
    // Set anew each frame, with the directions masked out, so a confirming key can only meet this
    // entry.
    game.menuCursor = kQuitMenuNo;
    return held_ & ~desktop::kDirections;
  }
  if (staysInStage && game.ctrlFunc == scene<&APPLET::GameOptionCtrl> &&
      game.menuCursor >= game.menuItemCount - kPauseExits) {
    return held_ & (desktop::kDirections | Key::kBack);
  }
  // These come in any frame, not only when the other keys change.
  if (playing && oneIn(300)) return held_ | (oneIn(3) ? Key::kBack : Key::kMenu);
  return held_;
}

Keys Monkey::playKeys() {
  constexpr std::array kHeadings = {Key::kRight, Key::kRight, Key::kRight, Key::kLeft, Key::kLeft};
  if (oneIn(40)) return below(Key::kOk);
  if (oneIn(20)) heading_ = kHeadings[below(kHeadings.size())];

  Keys keys = oneIn(4) ? kHeadings[below(kHeadings.size())] : heading_;
  if (oneIn(8)) keys = Key::kNone;
  if (oneIn(4)) keys |= oneIn(3) ? Key::kDown : Key::kUp;
  if (oneIn(2)) keys |= Key::kJump;
  if (oneIn(2)) keys |= Key::kShot;
  if (oneIn(15)) keys |= Key::kWeapon;
  return keys;
}

Keys Monkey::menuKeys() {
  constexpr std::array kKeys = {Key::kLeft, Key::kRight, Key::kUp, Key::kDown,
                                Key::kOk,   Key::kOk,    Key::kOk};
  // Keys are mostly let go after a press, so that the next one counts as new.
  if (held_ != Key::kNone && !oneIn(4)) return Key::kNone;
  if (oneIn(20)) return below(2 * Key::kBack);
  if (oneIn(12)) return Key::kBack;
  return kKeys[below(kKeys.size())];
}

}  // namespace soak
