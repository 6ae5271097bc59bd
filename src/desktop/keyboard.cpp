/*
 * Turns the set of held keys into fingers on the virtual pad, by the pad's current mode. Before
 * each frame hold fires the back key on a fresh press, drops the keys that no longer count, and
 * passes the rest to the play fingers, the menu fingers or both. A change of mode lifts every
 * finger first.
 */
#include "desktop/keyboard.h"

#include "platform/engine/events.h"

namespace desktop {
namespace {

struct MenuBinding {
  PadMode mode;
  Keys keys;
  VirtualPad::Button button;
};

constexpr MenuBinding kMenuBindings[] = {
    {PAD_MODE_MENU, Key::kLeft, VirtualPad::kLeft},
    {PAD_MODE_MENU, Key::kRight, VirtualPad::kRight},
    {PAD_MODE_MENU, Key::kUp, VirtualPad::kUp},
    {PAD_MODE_MENU, Key::kDown, VirtualPad::kDown},
    {PAD_MODE_MENU, Key::kOk | Key::kJump | Key::kEnter, VirtualPad::kOk},
    {PAD_MODE_GAME, Key::kMenu | Key::kEnter, VirtualPad::kMenu},
};

}  // namespace

void Keyboard::hold(VirtualPad& pad, Keys keys) {
  if (keys & ~held_ & Key::kBack) engine::keyReleased(engine::KeyCode::kBack);
  held_ = keys;
  used_ &= keys;
  spent_ &= keys;
  if (pad.mode != mode_) {
    mode_ = pad.mode;
    liftAll();
    // The hero runs on when play resumes, but a cursor does not move for a key meant for him.
    spent_ = mode_ == PAD_MODE_GAME ? used_ & ~kDirections : used_;
  }
  // If Enter pressed kMenu in game mode and is still held when the pad turns to menu mode, it does
  // not also press kOk; it counts again once let go.
  keys &= ~spent_;

  if (mode_ == PAD_MODE_GAME) {
    playFingers_.hold(pad, keys & PlayFingers::kKeys);
    used_ |= keys & PlayFingers::kKeys;
  }
  MenuFingers::Buttons buttons;
  for (const MenuBinding& binding : kMenuBindings) {
    if (binding.mode != mode_ || !(keys & binding.keys)) continue;
    buttons.set(binding.button);
    used_ |= keys & binding.keys;
  }
  menuFingers_.hold(pad, buttons);
}

void Keyboard::liftAll() {
  playFingers_.liftAll();
  menuFingers_.liftAll();
}

}  // namespace desktop
