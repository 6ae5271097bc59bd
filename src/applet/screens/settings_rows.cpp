/*
 * Shows and edits the settings in the save words as rows of label, colon and value, with the key
 * config label as the last row. Drawing, editing and the number of that last row go through the
 * same list, which is one setting shorter on a device that cannot vibrate, so the cursor and the
 * drawn rows agree. An edit clamps the stored number, steps it round the list of values and writes
 * it back before volume and vibration are set from it.
 */
#include "applet/screens/settings_rows.h"

#include <algorithm>

#include "applet/screens/menu_kit.h"

namespace {

constexpr int kLabelX = 64;
constexpr int kColonToValue = 15;
constexpr const char* kKeyConfigLabel = OptionMenu[4];

struct Setting {
  const char* label;
  Save::Word word;
  std::span<const char* const> values;
};
constexpr Setting kSound{OptionMenu[0], Save::kVolume, kVolumeLabels};
// OptionMenu holds values as well as labels: entries 5 and 6 belong to this row, 7 and 8 to the
// next, so moving entries there changes these rows.
constexpr Setting kVibration{OptionMenu[1], Save::kVibration, std::span(OptionMenu).subspan(5, 2)};
constexpr Setting kAttack{OptionMenu[2], Save::kAutoFire, std::span(OptionMenu).subspan(7, 2)};
constexpr Setting kSpeed{OptionMenu[3], Save::kGameSpeed, kSpeedLabels};

std::span<const Setting> settingsOf(const APPLET& applet) {
  static constexpr Setting kAll[] = {kSound, kVibration, kAttack, kSpeed};
  static constexpr Setting kWithoutVibrator[] = {kSound, kAttack, kSpeed};
  if (applet.canVibrate) return kAll;
  return kWithoutVibrator;
}

// A save file may hold any number for a switch.
int valueOf(const APPLET& applet, const Setting& setting) {
  return std::clamp<int>(applet.NV_DATA[setting.word], 0, std::ssize(setting.values) - 1);
}

int requestedChange(const APPLET& applet) {
  const KeyMask keys = repeatingKeys(applet);
  if (triggered(applet, KEY_SELECT) || (keys & KEY_RIGHT)) return 1;
  return keys & KEY_LEFT ? -1 : 0;
}

}  // namespace

int keyConfigRow(const APPLET& applet) { return std::ssize(settingsOf(applet)); }

void editSetting(APPLET& applet) {
  const int change = requestedChange(applet);
  if (change == 0 || applet.menuCursor >= keyConfigRow(applet)) return;
  const Setting& setting = settingsOf(applet)[applet.menuCursor];
  const int count = std::ssize(setting.values);
  // Adding count keeps a step left from going negative: with two values, 0 - 1 + 2 = 1, so the row
  // wraps to its last value.
  applet.NV_DATA[setting.word] = (valueOf(applet, setting) + change + count) % count;

  applet.media.SetPlayVolume(applet.NV_DATA[Save::kVolume]);
  applet.vibrate.enabled = applet.NV_DATA[Save::kVibration] != 0;
  applet.playSound(Sound::kCursor);
  applet.menuRedraw = true;
}

void drawSettingRows(APPLET& applet, int colonX, int y) {
  for (const Setting& setting : settingsOf(applet)) {
    drawLabel(applet, setting.label, kLabelX, y);
    drawLabel(applet, ":", colonX, y);
    drawLabel(applet, setting.values[valueOf(applet, setting)], colonX + kColonToValue, y);
    y += kMenuRowHeight;
  }
  drawLabel(applet, kKeyConfigLabel, kLabelX, y);
}
