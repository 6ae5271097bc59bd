/*
 * Supplies the steps that several menu screens share: placing and moving the list cursor,
 * installing a screen's callbacks, leaving a stage, and drawing the backdrop, cursor and labels.
 * The helpers work on the APPLET passed in and keep nothing of their own, so a screen's Init sets
 * up cursor and callbacks first, and its Ctrl and Draw then rely on the menuCursor left there.
 */
#include "applet/screens/menu_kit.h"

#include "applib/sprite_2d.h"

namespace {

constexpr int kHeadingHeight = 16;
constexpr int kTitleListX = 36;
constexpr int kTitleListY = 130;
constexpr int kTitleCursorX = 23;
constexpr int kTitleCursorY = 124;

}  // namespace

// An index of -1 means the first row. Any other index is taken unchecked, so the caller keeps it
// below `count`.
void APPLET::SetCursor(int count, int index) {
  menuItemCount = count;
  menuCursor = index == -1 ? 0 : index;
}

// CursolCtrl answers true only if an up or down key acted, so an idle frame neither clicks nor
// asks for a redraw.
void stepMenuCursor(APPLET& applet) {
  if (!applet.CursolCtrl()) return;
  applet.playSound(Sound::kCursor);
  applet.menuRedraw = true;
}

void offerBackTo(APPLET& applet, SCENE_FUNC target) {
  applet.backTask = target;
  applet.pad->back_disp(true, KEY_SOFT_LEFT);
  applet.slstFunc = scene<&APPLET::SLST_Back>;
  applet.srstFunc = scene<&APPLET::SRST_None>;
}

void runAlone(APPLET& applet, SCENE_FUNC ctrl, SCENE_FUNC draw) {
  applet.ctrlFunc = ctrl;
  applet.drawFunc = draw;
  // The slots left over get ReturnTask, or a menu opened over play would keep GameMainCkpt and its
  // gauges.
  applet.bgCtrlFunc = applet.bgDrawFunc = applet.ckptFunc = APPLET::ReturnTask;
}

void showTitlePicture(APPLET& applet, bool show) {
  if (applet.titleSprite) applet.titleSprite->setVisible(show);
  applet.pad->enableAchiveButton(show);
}

void resetTicker(APPLET& applet) { applet.tickerX = applet.tickerWait = 0; }

void leaveStage(APPLET& applet) {
  applet.emptyActorPool();
  applet.menuRedraw = true;
  if (applet.stageNo < kBossStageCount) {
    applet.ctrlFunc = scene<&APPLET::StageSelectInit>;
    return;
  }
  applet.ctrlFunc = scene<&APPLET::GormStageSelectInit>;
  applet.sceneStep = -1;  // no path is drawn
  // The scene fields are shared between screens, so the map's starting values replace whatever the
  // stage left in them.
  applet.sceneArg = applet.stageNo;
  applet.scrollX = applet.scrollY = 0;
  applet.sceneTimer = 0;
  applet.fortressReturn = true;
  applet.stageClearState = false;
  applet.warpBossBeaten.fill(false);
}

void drawBackdrop(APPLET& applet) { applet.Draw(0, 0, ConvData[cut::kMenuBackdrop]); }

void drawCursor(APPLET& applet, int x, int y) { applet.Draw(x, y, ConvData[cut::kCursor]); }

void drawTitleList(APPLET& applet, std::span<const char* const> items) {
  int y = kTitleListY;
  for (const char* item : items) {
    applet.DrawImageFont(item, kTitleListX, y, FontAlign::kLeft);
    y += kMenuRowHeight;
  }
  drawCursor(applet, kTitleCursorX, kTitleCursorY + kMenuRowHeight * applet.menuCursor);
}

void drawHeading(APPLET& applet, const char* text, int y) {
  applet.DrawText(text, 0, y, kScreenSize, kHeadingHeight, DISPLAY::kFontTitle, kColorWhite,
                  DISPLAY::kAlignCenter);
}

void drawLabel(APPLET& applet, const char* text, int x, int y) {
  applet.DrawText(text, x, y, kScreenSize, kMenuTextHeight, DISPLAY::kFontText, kColorWhite,
                  DISPLAY::kAlignLeft);
}

void drawCentredLabel(APPLET& applet, const char* text, int y, int height) {
  applet.DrawText(text, 0, y, kScreenSize, height, DISPLAY::kFontText, kColorWhite,
                  DISPLAY::kAlignCenter);
}
