#pragma once

#include "applib/keys.h"

/// The keys as the virtual pad last found them, waiting for the applet to take them over.
struct GlobalDataManager {
  static GlobalDataManager* getInstance() {
    static GlobalDataManager instance;
    return &instance;
  }

  KeyMask heldKeys = 0;
  /// Written together with heldKeys; the applet zeroes it when it takes the keys over.
  KeyMask triggerKeys = 0;
  /// heldKeys as the applet last took it over.
  KeyMask prevHeldKeys = 0;
  /// The game has come back from the background. In play the pad turns this into a pause.
  bool resumed = false;
};
