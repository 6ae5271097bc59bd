// The rows that the option menu and the pause menu both begin with: the settings, then KEY CONFIG.
#pragma once

class APPLET;

// The row of KEY CONFIG. Without a vibrator there is one setting fewer above it.
int keyConfigRow(const APPLET& applet);
// Changes the setting under the cursor by the keys of this frame, and applies it.
void editSetting(APPLET& applet);
void drawSettingRows(APPLET& applet, int colonX, int y);
