// The three frames that set the game up, behind the maker's logo.
#include "applet/screens/menu_kit.h"
#include "applib/device_system.h"

namespace {

constexpr int kManagerFailed = 1;
constexpr int kSaveRecordFailed = 2;

}  // namespace

void APPLET::Loading00() {
  ClearScreen();
  display.SetColor(kColorWhite);
  ctrlFunc = scene<&APPLET::Loading01>;
  showMakerLogo();
}

// A step that fails is tried again in the next frame.
void APPLET::Loading01() {
  if (!dibManager.Initialize(displayHandle, &fileManager, slot::kCount) ||
      !media.Initialize(&fileManager)) {
    errorWord = kManagerFailed;
    return;
  }
  media.silence();
  dropStockMusic(*this);
  if (!LoadDataBase()) errorWord = kSaveRecordFailed;  // The game can be played without saving.
  ctrlFunc = scene<&APPLET::Loading02>;
}

void APPLET::Loading02() {
  media.SetPlayVolume(NV_DATA[Save::kVolume]);
  SetActionData();
  SetConvData();
  SetConvPatData();
  SetConvPatMaxData();
  SetSavePointData();
  SetSavePointCorrectionData();
  SetCtrlActKC();
  LoadCursorFontPalette();
  LoadWeaponPalette();
  canVibrate = tamo_lib::Lib_DeviceSystem::isVibrator();
  vibrate.enabled = NV_DATA[Save::kVibration] != 0;
  pad->updateGamePad(NV_DATA[Save::kPadLayout] + 1);
  ctrlFunc = scene<&APPLET::NorvexLogoInit>;
}
