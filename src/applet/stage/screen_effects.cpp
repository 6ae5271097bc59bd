// Darkness, flashes, and the lights coming back on after the last fight.
#include <algorithm>

#include "applet/core/applet.h"

namespace {

// The blackout floor of the freight shaft; the bounds themselves are outside it.
constexpr int kBlackoutLeft = 120;
constexpr int kBlackoutRight = 1047;
constexpr int kBlackoutTop = 1680;
constexpr int kBlackoutBottom = 1920;
constexpr int kFadeStep = 35;

constexpr int kDarkRoomScreenX = 1528;  // with the view at x = 0

// The clear event: the room flashes, then brightens a step every two frames.
constexpr int kFlashesEnd = 20;
constexpr int kBrighteningStart = 22;
constexpr int kEventEnd = 30;
constexpr int kFlashLayer = 0;
constexpr int kLitLayer = 4;
constexpr int kShowLayer = 0;
constexpr int kBossFleeAnim = 8;

}  // namespace

void APPLET::Map_QS_FadeCheck() {
  const int x = hero().pixelX();
  const int y = hero().pixelY();
  if (x > kBlackoutRight) {
    darkOn = darkPalette = false;
  } else if (x > kBlackoutLeft && x < kBlackoutRight) {
    darkOn = darkPalette = y > kBlackoutTop && y < kBlackoutBottom;
  }
}

void APPLET::Map_QS_StageFade() {
  darkLevel = std::clamp(darkLevel + (darkOn ? kFadeStep : -kFadeStep), 0, 255);
  if (darkLevel != 0) FillAlpha(kWholeScreen, kColorBlack, darkLevel);
}

void APPLET::Map_G6_StageBlack() {
  if (darkOn) Fill(kDarkRoomScreenX - viewLeft(), 0, kBlockWidth, kBlockHeight, kColorBlack);
}

void APPLET::SetFlash(uint32_t colour, int alpha) {
  flashColor = colour;
  flashAlpha = alpha;
  flashOn = true;
}

void APPLET::DrawFlash() {
  FillAlpha(kWholeScreen, flashColor, flashAlpha);
  flashOn = false;
}

void APPLET::Map_G6_ClearEvent() {
  int32_t& frame = clearEventCount;
  if (frame < kEventEnd) {
    if (frame < kFlashesEnd && frame % 2 == 0) {
      DrawBlock_G6_PalAni(kFlashLayer, kShowLayer);
    } else if (frame >= kBrighteningStart) {
      DrawBlock_G6_PalAni(1 + (frame - kBrighteningStart) / 2, kShowLayer);
    } else {
      DrawImage_BackGround();
    }
    ++frame;
  }

  if (frame < kFlashesEnd && frame % 2 == 1) {
    playSound(Sound::kEnemyHit);
  } else if (frame == kEventEnd) {
    ++frame;
    GT_PARAM& gorm = boss();
    gorm.reqAnim = kBossFleeAnim;
    gorm.vx = px(-2);
    gorm.vy = px(-34);
  } else if (frame > kEventEnd) {
    DrawBlock_G6_PalAni(kLitLayer, kShowLayer);
  }
}
