#pragma once

#include <array>
#include <memory>
#include <vector>

#include "applib/keys.h"
#include "applib/touch_button.h"

enum PadMode : int {
  PAD_MODE_NONE = 0,
  PAD_MODE_MENU = 1,  // directions and ok; back and achievements where a screen shows them
  PAD_MODE_GAME = 2,  // directions, jump, shot, weapon, menu and option
};

/// An arrangement of the jump and shot buttons as it is saved, 0 to 5. The pad counts from 1.
using PadLayout = int;

/// The on-screen pad, the game's only input. It writes the keys of GlobalDataManager.
class VirtualPad {
 public:
  /// Indices into `buttons`.
  enum Button {
    kDown,
    kLeft,
    kRight,
    kUp,
    kOk,
    kBack,
    kJump,
    kShot,
    kWeapon,
    kMenu,
    kOption,
    kButtonCount
  };

  /// Centres of the jump and shot buttons, in design pixels with y up.
  struct Layout {
    int jumpX, jumpY, shotX, shotY;
  };
  static constexpr int kLayoutCount = 6;
  static constexpr std::array<Layout, kLayoutCount> layoutTable = {{
      {1174, 100, 1088, 253},
      {1088, 100, 1174, 253},
      {1174, 100, 1174, 255},
      {1174, 255, 1174, 100},
      {1174, 100, 1014, 100},
      {1014, 100, 1174, 100},
  }};

  /// Builds everything, hidden, on the game layer.
  VirtualPad();
  ~VirtualPad();

  /// Switches the PadMode. No key survives a change.
  void set(int newMode);
  /// Shows or hides the back button, which raises the keys of `code`.
  void back_disp(bool show, KeyMask code);
  void enableAchiveButton(bool show);
  void set_select_code(KeyMask code) { selectCode = code; }
  /// Moves jump and shot to layout 1 to 6. Any other number changes nothing.
  void updateGamePad(int n);

  // The screen on which a layout is chosen.
  void setPadSelect();
  void updatePadSelect(int cursor);
  void releasePadSelect();

  /// Polls the buttons of the current mode, once a frame.
  void update();
  void release();

  std::vector<Lib_TouchButton> buttons;
  Lib_TouchButton achievementButton;
  KeyMask selectCode = 0;
  KeyMask backCode = 0;
  PadMode mode = PAD_MODE_NONE;
  int layout = 1;
  int highlightedIcon = 1;

 private:
  using Poll = bool (Lib_TouchButton::*)(tamo_lib::Lib_MultiInput*, bool, int);

  void buildButtons();
  void buildPadSelect();
  void showPadSelect(bool show);
  void pollMenuButtons();
  void pollGameButtons();
  void pollDirections(Poll poll, const std::array<Button, 4>& order);

  tamo_lib::Lib_SpriteStudio directionBase;
  /// The backdrop of the layout screen, then the icons of layouts 1 to 6.
  std::array<tamo_lib::Lib_SpriteStudio, 1 + kLayoutCount> selectIcons;
  std::shared_ptr<engine::Label> selectTitle;
};
