/*
 * Lets a stronger vibration replace a weaker one, and uses its strength as the countdown to the
 * cancel.
 */
#include "handset/vibrate_manager.h"

#include "applib/device_system.h"

namespace {
constexpr int kLengthPerFrame = 10;
}  // namespace

void VIBRATE_MANAGER::PlayRequest(int n) {
  // An equal request is taken, and starts the countdown afresh.
  if (!enabled || n < strength) return;
  strength = n;
  active = 1;
  tamo_lib::Lib_DeviceSystem::setVibrator(n * kLengthPerFrame);
}

void VIBRATE_MANAGER::countDown() {
  if (strength > 0) {
    --strength;
  } else {
    strength = 0;
    tamo_lib::Lib_DeviceSystem::cancelVibrator();
  }
  active = 0;
}
