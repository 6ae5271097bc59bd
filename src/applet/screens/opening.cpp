// The story before the title: two captions, four pairs of lines under the city, then the climb up
// the tower to the hero. The title comes back to it when left alone.
#include "applet/screens/opening.h"

#include <algorithm>
#include <array>

#include "actors/enemies/title_hero.h"
#include "applet/screens/menu_kit.h"
#include "applib/device_system.h"

namespace {

enum Step { kCaptions, kFirstLines, kLastLines = 4, kClimb, kDone };
// Indexed by step: the value of sceneTimer at which that step gives way to the next. The first
// lines run from 60 to 126, and each later pair lasts 66 frames. The climb normally ends sooner
// than its 610, at kClimbEnd.
constexpr std::array kStepEnds{60, 126, 192, 258, 324, 610, 810};

constexpr int kCaptionsStart = 20;
constexpr int kCaptionFrames = 20;
constexpr int kCaptionPosition = 124;
constexpr _AEERect kCaptionBox{90, 116, 60, 10};

constexpr int kLinesStart = 70;
constexpr int kFirstLinesFrames = 56;
constexpr int kLinesFrames = 66;
constexpr int kUpperLineY = 200;
constexpr int kLowerLineY = 216;
constexpr _AEERect kLinesBox{0, 192, 240, 40};

constexpr int kFadeFrames = 3;
constexpr int kFadeStep = 85;

constexpr int kCityY = -28;
constexpr int kCitySpeed = 3;
constexpr int kTowerFoot = 1139;  // positions on the tower, as DrawBuilding counts them
constexpr int kTowerTop = -100;
constexpr int kClimbSpeed = 10;
constexpr int kClimbEnd = 460;
constexpr int kHeroStartY = -1121;

// Darkens a text during the first and last frames of the `period` it is shown for.
void fadeText(APPLET& applet, _AEERect box, int frame, int period) {
  // The level is 3, 2, 1 over the first three frames, 0 or less in between, and 1, 2, 3 over the
  // last three. With a period of 20, frame 0 gives 3 and an alpha of 255, frame 16 gives 0, and
  // frame 17 gives 1 and an alpha of 85.
  const int level = std::max(kFadeFrames - frame, frame - (period - kFadeFrames) + 1);
  applet.sceneFlag = level > 0;
  if (!applet.sceneFlag) return;
  applet.sceneArg = level * kFadeStep;
  applet.FillAlpha(box, kColorBlack, applet.sceneArg);
}

void drawCaption(APPLET& applet) {
  // Within this step sceneTimer stays below 60, so time runs from 1 to 39 and picks text 0 up to
  // 19 and text 1 from 20 on.
  const int time = applet.sceneTimer - kCaptionsStart;
  if (time <= 0) return;
  applet.DrawImageFont(kOpeningTexts[time / kCaptionFrames], kCaptionPosition, kCaptionPosition,
                       FontAlign::kCentre);
  fadeText(applet, kCaptionBox, time % kCaptionFrames, kCaptionFrames);
}

void drawLines(APPLET& applet) {
  if (applet.sceneTimer <= kLinesStart) return;
  const int step = applet.sceneStep;
  // Texts 0 and 1 are the captions, so step 1 shows texts 2 and 3, and step 4 shows 8 and 9.
  drawCentredLabel(applet, kOpeningTexts[2 * step], kUpperLineY);
  drawCentredLabel(applet, kOpeningTexts[2 * step + 1], kLowerLineY);
  const int period = step == kFirstLines ? kFirstLinesFrames : kLinesFrames;
  // The first pair begins ten frames into its step, hence its shorter period: 70 + 56 = 126. The
  // later pairs count from 126, and since each step is exactly one period long, the remainder
  // starts again at 0 with every pair.
  const int start = step == kFirstLines ? kLinesStart : kStepEnds[kFirstLines];
  fadeText(applet, kLinesBox, (applet.sceneTimer - start) % period, period);
}

void drawScenery(APPLET& applet, int cityY) {
  const _C_CONV& city = ConvData[cut::kOpeningBackdrop];
  if (cityY < kScreenSize) applet.Draw(0, cityY, city);
  // Once the city has slid past the lower edge, its bottom is held at the edge of the screen.
  const int bottom = std::min(cityY + city.h, kScreenSize);
  applet.DrawBuilding(bottom, applet.sceneCount, bottom);
}

void standHeroOnRoof(APPLET& applet) {
  if (!applet.playerTask) return;
  applet.playerTask->param->vy = 0;
  applet.playerTask->param->y = px(kRoofY);
}

void climbTower(APPLET& applet) {
  drawScenery(applet, kCityY + kCitySpeed * (applet.sceneTimer - kStepEnds[kLastLines]));
  // From 1139, the 124th climbing frame, at sceneTimer 447, gives -101 and is held at -100. Each
  // later frame steps to -110 and is held again, so the branch below is entered every frame until
  // sceneTimer is 460, when the opening ends.
  applet.sceneCount -= kClimbSpeed;
  if (applet.playerTask) applet.playerTask->param->vy = px(kClimbSpeed);
  if (applet.sceneCount < kTowerTop) {
    applet.sceneCount = kTowerTop;
    standHeroOnRoof(applet);
    if (applet.sceneTimer == kClimbEnd) applet.sceneStep = kDone;
  }
  applet.stepActors();
  applet.gtManager.DrawCaller();
}

void handOverToTitle(APPLET& applet) {
  applet.media.AllStop();
  applet.titleHeroRequest = true;
  tamo_lib::Lib_DeviceSystem::setFps(kMenuFps);
  applet.ctrlFunc = scene<&APPLET::MenuInit>;
  // KEY_SELECT can end the opening before the climb has brought the hero in, so he stops waiting
  // and is put on the roof here as well.
  if (applet.playerTask) applet.playerTask->param->work[title_hero::kWaitsOffScreen] = 0;
  standHeroOnRoof(applet);
}

}  // namespace

void APPLET::OpeningInit() {
  // The old actors go before the hero is created, or he would be deleted with them.
  gtManager.AllDelete();
  dropStockMusic(*this);
  sceneTimer = sceneStep = sceneFlag = sceneArg = 0;
  sceneCount = kTowerFoot;
  if (titleHeroRequest) {
    StartVoltboyCreate();
    titleHeroRequest = false;
    if (playerTask) {
      playerTask->param->y = px(kHeroStartY);
      playerTask->param->work[title_hero::kWaitsOffScreen] = 1;
    }
  }
  runAlone(*this, scene<&APPLET::OpeningCtrl>, scene<&APPLET::OpeningDraw>);
  showTitlePicture(*this, false);
}

// The opening advances in OpeningDraw, so there is nothing to do here.
void APPLET::OpeningCtrl() {}

void APPLET::OpeningDraw() {
  // Keeps the step that is being drawn, because climbTower may set sceneStep to kDone before
  // kStepEnds is looked up.
  const int step = sceneStep;
  sceneFlag = 0;
  ClearScreen();
  if (step == kCaptions) {
    drawCaption(*this);
  } else if (step <= kLastLines) {
    drawScenery(*this, kCityY);
    drawLines(*this);
  } else {
    climbTower(*this);
  }

  if (++sceneTimer == kStepEnds[step]) {
    sceneStep = step + 1;
    if (step == kCaptions) media.playAsStock(Music::kOpening, kPlayLooping);
  }
  // Comes after the step change, so that a skip wins over it in the same frame.
  if (triggered(*this, KEY_SELECT)) sceneStep = kDone;
  if (sceneStep == kDone) handOverToTitle(*this);
}
