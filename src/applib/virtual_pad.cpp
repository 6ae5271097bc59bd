/*
 * Builds the on-screen pad hidden on the game layer, then turns its buttons into key bits in
 * GlobalDataManager. The game layer must exist before the pad is constructed. set() picks which
 * buttons show and starts them with no press and no keys, and update() then polls the buttons of
 * that mode, passing each result through setKeys(). One-shot flags in Lib_MultiInput and
 * GlobalDataManager are taken and cleared during the polls. The layout screen works apart from
 * this: it records a choice and lights an icon, and updateGamePad() is what moves jump and shot.
 */
#include "applib/virtual_pad.h"

#include <string>
#include <utility>

#include "applib/game_manager.h"
#include "applib/game_service.h"
#include "applib/global_data_manager.h"
#include "applib/lib_display.h"
#include "platform/engine/label.h"

using tamo_lib::Lib_Display;
using tamo_lib::Lib_MultiInput;
using tamo_lib::Lib_SpriteStudio;

namespace {

constexpr char kProject[] = "pad/voltboy_ui";

constexpr int kSelectZ = 1000;
constexpr int kSelectTitleZ = 1001;
constexpr int kButtonZ = 1020;
constexpr int kAchievementZ = 2020;  // above the title picture

// The buttons that no layout moves. Those in the top corners hang from the top edge.
constexpr int kWeaponX = 1173;
constexpr int kWeaponY = 409;
constexpr int kMenuX = 1214;
constexpr int kMenuBelowTop = 51;
constexpr int kOptionX = 69;
constexpr int kOptionBelowTop = 48;
constexpr int kAchievementsX = 55;
constexpr int kAchievementsBelowTop = 52;

constexpr int kCrossX = 141;
constexpr int kCrossY = 178;
// Leaves the middle of the cross dead, since the left and right circles reach over it: each has
// its centre 86 from the middle and a radius of 100.
constexpr int kDeadRadius = 50;
constexpr int kButtonRadius = 100;

// The circle takes the touch; the picture is placed at the cross centre instead. The point (90,
// 250) is about 80 from left's centre, 64 from up's and 88 from the middle, so it lies on both
// buttons and outside the dead circle.
struct Direction {
  const char* name;
  int x, y, radius;
  KeyMask key;
};

// In the order of VirtualPad::Button. Neighbouring circles overlap, which gives the diagonals.
constexpr std::array<Direction, 4> kDirections = {{
    {"down", 141, 68, 70, KEY_DOWN},
    {"left", 55, 178, 100, KEY_LEFT},
    {"right", 227, 178, 100, KEY_RIGHT},
    {"up", 141, 288, 70, KEY_UP},
}};

constexpr float kSelectBackdropX = 642;
constexpr float kSelectBackdropAboveCentre = 12;
constexpr std::array<float, 3> kIconColumns = {439, 641, 843};
constexpr std::array<float, 2> kIconRowsAboveCentre = {80, -120};
constexpr float kSelectTitleAboveCentre = 220;
constexpr float kSelectTitleSize = 40;

// Guards the lookups in layoutTable[n - 1] and selectIcons[n], so 0 and 7 are refused.
bool isLayout(int n) { return n >= 1 && n <= VirtualPad::kLayoutCount; }

void attachHidden(Lib_TouchButton& button, const std::string& pack, const std::string& anime,
                  int z) {
  button.setTouchAnimation(Lib_GameManager::game_layer, kProject, z, pack, anime, "", "", -1, 0,
                           Lib_TouchButton::kPlayThrough);
  button.setDisp(false);
}

// Moves picture and touch circle together, so that a press lands where the button is drawn.
void place(Lib_TouchButton& button, int x, int y) {
  Lib_SpriteStudio::setStudioPos(button.studio.get(), x, y);
  button.setTouchCircle(x, y, kButtonRadius);
}

void loadHidden(Lib_SpriteStudio& holder, const std::string& pack, const std::string& anime, int z,
                engine::Vec2 position) {
  holder.LoadFromFile(Lib_GameManager::game_layer, kProject, z);
  holder.showFrame(pack, anime, 0);
  holder.setPos(position.x, position.y);
  holder.setVisible(false);
}

void lightIcon(Lib_SpriteStudio& icon, bool on) { icon.setMotion(on ? "on" : "off", on, true); }

// Writes the same bits to both words and leaves the rest alone. The last call for a bit in a frame
// decides it, so buttons polled in the same mode need separate bits: a later one that is not held
// would clear the key of an earlier one.
void setKeys(KeyMask keys, bool held) {
  GlobalDataManager* data = GlobalDataManager::getInstance();
  for (KeyMask* word : {&data->heldKeys, &data->triggerKeys}) {
    *word = held ? *word | keys : *word & ~keys;
  }
}

}  // namespace

// The vector gets its full size at once because the Button values index it.
VirtualPad::VirtualPad() : buttons(kButtonCount) {
  loadHidden(directionBase, "pad_bg", "virtual_bg", kButtonZ, {kCrossX, kCrossY});
  buildButtons();
  buildPadSelect();
}

VirtualPad::~VirtualPad() = default;

void VirtualPad::buildButtons() {
  for (const Button index : {kDown, kLeft, kRight, kUp}) {
    // Relies on kDown to kUp being 0 to 3, in the order of the table.
    const Direction& direction = kDirections[index];
    const std::string name = direction.name;
    Lib_TouchButton& button = buttons[index];
    attachHidden(button, "pad_" + name, "btn_" + name, kButtonZ);
    // All four arrows are drawn from the cross centre while their touch circles lie around it, so
    // place() does not fit here.
    Lib_SpriteStudio::setStudioPos(button.studio.get(), kCrossX, kCrossY);
    button.setTouchCircle(direction.x, direction.y, direction.radius);
    button.setNonTouchCircle(kCrossX, kCrossY, kDeadRadius);
  }

  const auto add = [this](Button index, const char* name, int x, int y) {
    attachHidden(buttons[index], name, name, kButtonZ);
    place(buttons[index], x, y);
  };
  // With a visible height of 720, menu lands at y 669, option at 672 and achievements at 668.
  const int top = static_cast<int>(Lib_Display::getInstance()->visibleSize.height);
  // Menus put ok and back where the first layout puts jump and shot.
  const Layout& first = layoutTable.front();
  add(kOk, "btn_ok", first.jumpX, first.jumpY);
  add(kBack, "btn_back", first.shotX, first.shotY);
  add(kJump, "btn_jump", first.jumpX, first.jumpY);
  add(kShot, "btn_shot", first.shotX, first.shotY);
  add(kWeapon, "btn_weapon", kWeaponX, kWeaponY);
  add(kMenu, "btn_menu", kMenuX, top - kMenuBelowTop);
  add(kOption, "btn_option", kOptionX, top - kOptionBelowTop);
  // Kept outside the vector, so set() and release() leave it as it is.
  attachHidden(achievementButton, "btn_achievement", "btn_option", kAchievementZ);
  place(achievementButton, kAchievementsX, top - kAchievementsBelowTop);
}

void VirtualPad::buildPadSelect() {
  const engine::Vec2 centre = Lib_Display::getInstance()->centre();
  loadHidden(selectIcons[0], "menu", "menu", kSelectZ,
             {kSelectBackdropX, centre.y + kSelectBackdropAboveCentre});
  // Fills the grid row by row. Layout 5 is cell 4: 4 % 3 = 1 gives x 641, and 4 / 3 = 1 gives the
  // row 120 below the centre.
  for (size_t cell = 0; cell < kLayoutCount; ++cell) {
    loadHidden(selectIcons[cell + 1], "v-pad_0" + std::to_string(cell + 1), "off", kSelectZ,
               {kIconColumns[cell % kIconColumns.size()],
                centre.y + kIconRowsAboveCentre[cell / kIconColumns.size()]});
  }
  selectIcons[1].play(true);

  selectTitle = std::make_shared<engine::Label>("VIRTUAL PAD", "arial", kSelectTitleSize);
  selectTitle->setPosition({centre.x, centre.y + kSelectTitleAboveCentre});
  selectTitle->setVisible(false);
  Lib_GameManager::game_layer->addChild(selectTitle, kSelectTitleZ);
}

// Mode NONE keeps update() away from the emptied vector. back_disp(), updateGamePad() and a switch
// to another mode still index it, so they must not follow this call.
void VirtualPad::release() {
  buttons.clear();
  mode = PAD_MODE_NONE;
}

void VirtualPad::set(int newMode) {
  // Setting the current mode again leaves presses and keys untouched.
  if (newMode == mode) return;
  // This hides back as well, so a screen that wants it calls back_disp() after the switch.
  for (Lib_TouchButton& button : buttons) {
    button.setDisp(false);
    button.clean();
  }
  mode = static_cast<PadMode>(newMode);
  Lib_MultiInput::getInstance()->backKeyReleased = false;

  directionBase.setVisible(mode == PAD_MODE_MENU || mode == PAD_MODE_GAME);
  if (mode == PAD_MODE_MENU) {
    for (const Button index : {kDown, kLeft, kRight, kUp, kOk}) buttons[index].setDisp(true);
    // Replaces an earlier set_select_code(), so a screen with its own code sets it after entering
    // the mode.
    selectCode = KEY_SELECT;
  } else if (mode == PAD_MODE_GAME) {
    for (const Button index : {kDown, kLeft, kRight, kUp, kJump, kShot, kWeapon, kMenu, kOption}) {
      buttons[index].setDisp(true);
    }
    // The finger that chose in a menu may rest where jump, shot or the weapon switch now lie. It
    // is no new press, and a held direction goes on as it was.
    for (const Button index : {kJump, kShot, kWeapon}) {
      buttons[index].suppressRestingFinger(Lib_MultiInput::getInstance());
    }
  }

  GlobalDataManager* data = GlobalDataManager::getInstance();
  // Clears the whole words because the new mode may never poll, and so never clear, a bit the old
  // one raised.
  data->heldKeys = data->triggerKeys = 0;
  data->resumed = false;
}

void VirtualPad::back_disp(bool show, KeyMask code) {
  buttons[kBack].setDisp(show);
  backCode = code;
  // While back is hidden the menu poll does not take this flag. An old release would otherwise
  // raise `code` as soon as the button shows.
  Lib_MultiInput::getInstance()->backKeyReleased = false;
}

void VirtualPad::enableAchiveButton(bool show) {
  Lib_MultiInput::getInstance()->achievementLatch = false;
  achievementButton.setDisp(show);
}

void VirtualPad::updateGamePad(int n) {
  if (!isLayout(n)) return;
  // Setting both keeps highlightedIcon equal to layout, which updatePadSelect() relies on to find
  // the icon to put out.
  layout = highlightedIcon = n;
  const Layout& centres = layoutTable[n - 1];
  place(buttons[kJump], centres.jumpX, centres.jumpY);
  place(buttons[kShot], centres.shotX, centres.shotY);
}

// The layout screen

void VirtualPad::showPadSelect(bool show) {
  selectTitle->setVisible(show);
  for (Lib_SpriteStudio& icon : selectIcons) icon.setVisible(show);
  // Starts at 1 because icon 0 is the backdrop. Hiding the screen turns all six off.
  for (int n = 1; n <= kLayoutCount; ++n) lightIcon(selectIcons[n], show && n == layout);
}

void VirtualPad::setPadSelect() { showPadSelect(true); }

void VirtualPad::releasePadSelect() { showPadSelect(false); }

// The cursor counts from 0, so cursor 2 chooses layout 3. Jump and shot stay where they are until
// updateGamePad() is called.
void VirtualPad::updatePadSelect(int cursor) {
  if (!isLayout(cursor + 1)) return;
  layout = cursor + 1;
  if (layout != highlightedIcon) {
    lightIcon(selectIcons[highlightedIcon], false);
    lightIcon(selectIcons[layout], true);
    highlightedIcon = layout;
  }
  if (!selectIcons[layout].isPlaying()) selectIcons[layout].play(true);
}

// Polling

void VirtualPad::update() {
  Lib_MultiInput::getInstance()->ageEndedTouches();
  if (mode == PAD_MODE_MENU) {
    pollMenuButtons();
  } else if (mode == PAD_MODE_GAME) {
    pollGameButtons();
  }
}

void VirtualPad::pollDirections(Poll poll, const std::array<Button, 4>& order) {
  for (const Button index : order) {
    const bool held = (buttons[index].*poll)(Lib_MultiInput::getInstance(), true, 0);
    setKeys(kDirections[index].key, held);
    // The frame test stops a held direction from restarting the animation at each poll.
    if (held && directionBase.frame() == 0) directionBase.play(true);
  }
  // Waits for the end of the loop, because until then heldKeys mixes bits of this poll with those
  // of the last.
  if ((GlobalDataManager::getInstance()->heldKeys & kDirectionKeys) == 0) directionBase.rewind();
}

void VirtualPad::pollMenuButtons() {
  Lib_MultiInput* input = Lib_MultiInput::getInstance();
  pollDirections(&Lib_TouchButton::isTouchMove, {kUp, kDown, kLeft, kRight});
  setKeys(selectCode, buttons[kOk].isTouchMove(input, true, 0));

  if (buttons[kBack].visible) {
    const bool touched = buttons[kBack].isTouchMove(input, true, 0);
    // Taken before the test below, so a touch cannot leave the flag behind to raise the key again
    // at the next poll. One release of the back key counts for one poll.
    const bool backKey = std::exchange(input->backKeyReleased, false);
    setKeys(backCode, touched || backKey);
  }
  if (achievementButton.visible) {
    const bool held = achievementButton.isTouchMove(input, true, 0);
    // Opens the list once per press: held goes false, true, true over three polls, and the second
    // alone opens it. Lifting the finger readies it again.
    const bool wasHeld = std::exchange(input->achievementLatch, held);
    if (held && !wasHeld) tamo_lib::GooglePlayGamesManager::GooglePlayGamesShowAchievement();
  }
}

void VirtualPad::pollGameButtons() {
  Lib_MultiInput* input = Lib_MultiInput::getInstance();
  // Play uses the poll that tries several fingers, so a direction can be held while another finger
  // jumps or shoots.
  pollDirections(&Lib_TouchButton::isTouchMulitMove, {kLeft, kRight, kUp, kDown});
  setKeys(KEY_JUMP, buttons[kJump].isTouchMulitMove(input, true, 0));
  setKeys(KEY_SHOT, buttons[kShot].isTouchMulitMove(input, true, 0));
  setKeys(KEY_WEAPON, buttons[kWeapon].isTouchMulitMove(input, true, 0));
  setKeys(KEY_SOFT_RIGHT, buttons[kMenu].isTouchMove(input, true, 0));

  // Three things pause the game.
  const bool touched = buttons[kOption].isTouchMove(input, true, 0);
  // Both flags are read into locals because || would skip the later ones after a touch, and a flag
  // left set would pause the game again on the next frame.
  const bool resumed = std::exchange(GlobalDataManager::getInstance()->resumed, false);
  const bool backKey = std::exchange(input->backKeyReleased, false);
  setKeys(KEY_SOFT_LEFT, touched || resumed || backKey);
}
