/*
 * Hands requests to the run loop or, through callActivity, to the activity's static methods, whose
 * names and signatures must match the strings here.
 */
#include "applib/device_system.h"

#include "applib/activity_call.h"
#include "platform/engine/run_loop.h"

namespace tamo_lib {

void Lib_DeviceSystem::setFps(int fps) {
  // The loop wants seconds per frame: 12 frames per second become about 0.083.
  engine::runLoop().setFrameInterval(1.0F / static_cast<float>(fps));
}

void Lib_DeviceSystem::ApplicationEnd() { engine::runLoop().end(); }

void Lib_DeviceSystem::setVibrator(int length) { callActivity("setVibrator", "(I)V", length); }

void Lib_DeviceSystem::cancelVibrator() { callActivity("cancelVibrator", "()V"); }

bool Lib_DeviceSystem::isVibrator() { return callActivity("isVibrator", "()Z").value_or(0) != 0; }

int Lib_DeviceSystem::getLocaleId() { return callActivity("getLocaleId", "()I").value_or(0); }

}  // namespace tamo_lib
