// The maker's logo is held, then fades to black.
#include "applet/screens/menu_kit.h"
#include "applet/screens/opening.h"
#include "applib/device_system.h"
#include "applib/game_manager.h"
#include "applib/graphics.h"
#include "applib/lib_display.h"
#include "applib/sprite_2d.h"

namespace {

constexpr int kPictureDepth = 2000;
constexpr int kCoverDepth = 2001;
constexpr float kCoverSize = 720;

constexpr int kHoldFrames = 46;
constexpr int kFullBrightness = 10;
// Must divide kFullBrightness evenly, or the brightness would drop below 0 and the cover's alpha
// rise above 1.
constexpr int kFadeStep = 2;
constexpr int kBlackFrames = 5;

engine::Vec2 displayCentre() { return tamo_lib::Lib_Display::getInstance()->centre(); }

std::unique_ptr<tamo_lib::Lib_2DSprite> loadCentred(const char* path, bool visible) {
  auto picture = std::make_unique<tamo_lib::Lib_2DSprite>();
  picture->LoadFromFile(Lib_GameManager::game_layer, path, kPictureDepth, visible);
  picture->setPos(displayCentre().x, displayCentre().y);
  return picture;
}

// The picture itself is not changed; a black square in front of it grows more opaque. Brightness
// 10 gives alpha 0, 4 gives 0.6 and 0 gives 1.
void dimLogo(tamo_lib::Lib_Graphics& cover, int brightness) {
  const engine::Vec2 centre = displayCentre();
  const float alpha = 1 - static_cast<float>(brightness) / kFullBrightness;
  cover.setFillRect(Lib_GameManager::game_layer, {centre.x, centre.y, kCoverSize, kCoverSize},
                    kCoverDepth, {0, 0, 0, alpha}, true);
}

// The logo is released before its sprite is replaced, and the cover is removed so that it does not
// hide the opening. The title is loaded hidden. The three counters served as countdowns here and
// are cleared for the next scene.
void handOverToOpening(APPLET& applet) {
  applet.titleSprite->release();
  applet.coverObject->Destroy();
  applet.coverObject.reset();
  applet.titleSprite = loadCentred("title.png", false);
  applet.pad->enableAchiveButton(false);
  applet.pad->set(PAD_MODE_MENU);
  applet.slstFunc = scene<&APPLET::SLST_None>;
  applet.titleHeroRequest = true;
  tamo_lib::Lib_DeviceSystem::setFps(kOpeningFps);
  applet.ctrlFunc = scene<&APPLET::OpeningInit>;
  applet.sceneTimer = applet.sceneCount = applet.sceneHold() = 0;
}

}  // namespace

// Called by the first loading step, so the logo stands while the rest loads. It must run before
// NorvexLogoCtrl, which uses the cover without checking it.
void APPLET::showMakerLogo() {
  titleSprite = loadCentred("norvex_logo.png", true);
  coverObject = std::make_shared<tamo_lib::Lib_Graphics>();
  dimLogo(*coverObject, kFullBrightness);
}

void APPLET::NorvexLogoInit() {
  sceneTimer = kHoldFrames;
  sceneCount = kFullBrightness;
  sceneHold() = kBlackFrames;
  disableSoftKeys();
  runAlone(*this, scene<&APPLET::NorvexLogoCtrl>, scene<&APPLET::NorvexLogoDraw>);
}

// The first 45 calls only hold the logo. Calls 46 to 51 set the brightness to 10, 8, 6, 4, 2 and
// 0, the black is held up to call 55, and call 56 hands over.
void APPLET::NorvexLogoCtrl() {
  if (--sceneTimer > 0) return;
  dimLogo(*coverObject, sceneCount);
  if (sceneCount > 0) {
    sceneCount -= kFadeStep;
  } else if (sceneHold() > 0) {
    --sceneHold();
  } else {
    handOverToOpening(*this);
  }
}

void APPLET::NorvexLogoDraw() { ClearScreen(); }
