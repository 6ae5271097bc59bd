#pragma once

namespace tamo_lib {

/// Frame rate, vibrator and the end of the application. Whatever the device lacks does nothing.
class Lib_DeviceSystem {
 public:
  static void setFps(int fps);
  static void ApplicationEnd();

  static void setVibrator(int length);
  static void cancelVibrator();
  static bool isVibrator();
  static int getLocaleId();
};

}  // namespace tamo_lib
