// The steps that the menus share.
#pragma once

#include <span>

#include "applet/core/applet.h"
#include "applib/keys.h"
#include "applib/virtual_pad.h"
#include "data/screen_cuts.h"
#include "data/screen_texts.h"

inline constexpr int kMenuRowHeight = 17;
inline constexpr int kMenuTextHeight = 12;
inline constexpr int kStartingLives = 2;

// The values of menuInputLock.
namespace MenuLock {
enum Number { kOpen, kChosen, kHeroLeaving };
}  // namespace MenuLock

inline bool triggered(const APPLET& applet, KeyMask keys) { return applet.keyTrigger & keys; }
// The keys that a menu acts on in this frame: those just pressed, and those held for a while.
inline KeyMask repeatingKeys(const APPLET& applet) {
  return applet.menuKeysAct() ? applet.keyHeld | applet.keyTrigger : 0;
}
inline bool musicPlays(const APPLET& applet) { return applet.media.mediaInfo.GetPlay(); }
// Keeps the current music from being started again later.
inline void dropStockMusic(APPLET& applet) { applet.media.stockBgm = Music::kNone; }

// Moves the cursor of a vertical list, with its click.
void stepMenuCursor(APPLET& applet);
// Shows the back button, and has it lead to `target`.
void offerBackTo(APPLET& applet, SCENE_FUNC target);
// Installs a screen that has neither a background nor an overlay.
void runAlone(APPLET& applet, SCENE_FUNC ctrl, SCENE_FUNC draw);
// The title picture and the achievements button come and go together.
void showTitlePicture(APPLET& applet, bool show);
void resetTicker(APPLET& applet);
// Gives up the stage, for the stage select or, from the fortress, for its map.
void leaveStage(APPLET& applet);

void drawBackdrop(APPLET& applet);
void drawCursor(APPLET& applet, int x, int y);
// A list with its cursor, where the title screen has room for one.
void drawTitleList(APPLET& applet, std::span<const char* const> items);
// White text in the system font.
void drawHeading(APPLET& applet, const char* text, int y);
void drawLabel(APPLET& applet, const char* text, int x, int y);
void drawCentredLabel(APPLET& applet, const char* text, int y, int height = kMenuTextHeight);
