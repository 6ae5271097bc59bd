// The hero walks home through the seasons; then the roll call of the bosses, and the credit.
//
// sceneTimer is the frame, sceneStep the ending::Step, sceneFlag the number of bosses called so
// far, and sceneCount the number of letters typed.
#include <algorithm>
#include <array>

#include "actors/core/shared_words.h"
#include "actors/enemies/ending_actors.h"
#include "applet/screens/achievements.h"
#include "applet/screens/menu_kit.h"
#include "applib/device_system.h"
#include "data/ending_timeline.h"

namespace {

using namespace ending;

constexpr int kEndingFps = 9;
constexpr int kEndingSeen = 2;  // in the mode's completion word

constexpr int kHeroX = 200;
constexpr int kHeroY = 168;
constexpr int kHeroLeavesFrame = 693;
constexpr _AEERect kHeroBox{160, 120, 200, 80};
constexpr _AEERect kWindow{24, 72, 128, 96};
constexpr _AEERect kBand{0, 88, kScreenSize, 64};

struct Point {
  int x, y;
};
constexpr Point kFallingObjects[] = {{56, 0},    {176, 8},   {218, 32},  {112, 48},  {184, 72},
                                     {8, 80},    {72, 96},   {216, 120}, {112, 128}, {24, 136},
                                     {176, 152}, {136, 160}, {64, 168},  {160, 184}, {234, 192},
                                     {32, 200},  {88, 208}};

// The palettes of the steps up to kSummer, on even and on odd frames.
struct Season {
  PaletteNo hero[2];
  PaletteNo land[2];
};
constexpr PaletteNo kOwn = pal::kNone;
constexpr Season kBeforeAutumn{{kOwn, kOwn}, {pal::kEndingLandF, pal::kEndingLandF}};
constexpr Season kIntoAutumn{{kOwn, pal::kEndingVoltF}, {pal::kEndingLandF, pal::kEndingLandF}};
// Where a row's two palettes differ, the picture swaps between them on each frame, which blends
// one season into the next: in the ninth row the hero has kEndingVoltF on even frames and
// kEndingVoltW on odd ones. The rows follow the order of Step, so a step added before kSummer
// needs a row of its own here.
constexpr std::array<Season, kSummer + 1> kSeasons{{
    kBeforeAutumn,
    kBeforeAutumn,
    kBeforeAutumn,
    kBeforeAutumn,
    kIntoAutumn,
    kIntoAutumn,
    kIntoAutumn,
    {{pal::kEndingVoltF, pal::kEndingVoltF}, {pal::kEndingLandF, pal::kEndingLandF}},
    {{pal::kEndingVoltF, pal::kEndingVoltW}, {pal::kEndingLandW, pal::kEndingLandF}},
    {{pal::kEndingVoltW, pal::kEndingVoltW}, {pal::kEndingLandW, pal::kEndingLandW}},
    {{pal::kEndingVoltS, pal::kEndingVoltW}, {pal::kEndingLandW, pal::kEndingLandS}},
    {{pal::kEndingVoltS, pal::kEndingVoltS}, {pal::kEndingLandS, pal::kEndingLandS}},
    {{pal::kEndingVoltR, pal::kEndingVoltS}, {pal::kEndingLandS, pal::kEndingLandR}},
    {{pal::kEndingVoltR, pal::kEndingVoltR}, {pal::kEndingLandR, pal::kEndingLandR}},
    {{kOwn, pal::kEndingVoltR}, {pal::kEndingLandR, kOwn}},
    {{kOwn, kOwn}, {kOwn, kOwn}},
}};

struct RollEntry {
  const char* text;
  int chara;
  int typingAnim;  // the name is typed once this pose has been struck
};
constexpr std::array<RollEntry, kBossStageCount> kRoll{{
    {"NO.101 REDEVAVI", Chara::kSteelBoss, 2},
    {"NO.102 DEDEZO", Chara::kSkyBoss, 2},
    {"NO.103 DIRUDIDID", Chara::kMarineBoss, 1},
    {"NO.104 ZORUDEDA", Chara::kSwiftBoss, 2},
    {"NO.105 RIZOVUZA", Chara::kBlastBoss, 2},
    {"NO.106 VIDIDIDO", Chara::kPrismBoss, 2},
    {"NO.107 ZIZOVAZ", Chara::kLavaBoss, 2},
    {"NO.108 VIZAREV", Chara::kFernBoss, 2},
}};
// At 9 frames a second this is about 4.4 seconds. The pose and then a name of up to 16 letters,
// typed at one letter a frame, have to fit into it.
constexpr int kFramesPerBoss = 40;
constexpr int kBossX = 130;
constexpr int kBossWingsX = 300;  // off the screen
constexpr int kBossY = 128;
constexpr int kSteelPoseFrames = 10;
constexpr int kAllLetters = 100;
constexpr int kLetterWidth = 8;

// The texts on the band. The shifts make up for letters that are narrower than kLetterWidth.
constexpr int kTextShift = -5;
constexpr int kThanksShift = -10;
constexpr int kNameY = 140;
constexpr int kThanksY = 124;
constexpr int kCreditY = 116;
constexpr int kMakerY = 133;

bool oddFrame(const APPLET& applet) { return applet.sceneTimer % 2 != 0; }
// iSceneStep holds the last frame of each step. EndingDraw raises sceneStep only at the end of
// that frame, so a cue that tests this still sees the old step.
bool stepEnds(const APPLET& applet, Step step) { return applet.sceneTimer == iSceneStep[step]; }

// True on the last of each 40 frames counted from the end of kStars: 39, 79, 119 and so on. Before
// that point the remainder is zero or negative, so it cannot match.
bool bossTurnEnds(const APPLET& applet) {
  return (applet.sceneTimer - iSceneStep[kStars]) % kFramesPerBoss == kFramesPerBoss - 1;
}

void createCast(APPLET& applet) {
  applet.playerTask = applet.gtManager.Entry(Group::kObject, Chara::kEndingHero, kHeroX, kHeroY,
                                             ImageSet::kEndingHero, 0, Kind::kEndingHero, 0);
  if (applet.playerTask) applet.playerTask->drawPri = DrawPri::kPlayer;
  // This one actor waits off the screen until the roll call. It is marked as landed from the
  // start, the state in which the boss intro finds a boss after its drop.
  applet.bossTask = applet.EnemyCreate(0, Chara::kMarineBoss, kBossWingsX, kBossY, Dir::kLeft);
  applet.boss().work[Work::kShowLanded] = 1;
  for (const auto [x, y] : kFallingObjects) {
    GENERAL_TASK* object =
        applet.gtManager.Entry(Group::kObject, Chara::kEndingObject, x, y, ImageSet::kEndingObject,
                               0, Kind::kEndingObject, 0);
    if (!object) continue;
    object->drawPri = DrawPri::kPlayerShot;
    object->param->work[ending_object::kShape] = ending_object::kNotYet;
  }
}

void colourSeason(APPLET& applet) {
  // Steps after kSummer keep the last row, the pictures' own colours.
  const Season& season = kSeasons[std::min<int>(applet.sceneStep, kSummer)];
  applet.SetPalette(slot::kEndingVolt, season.hero[oddFrame(applet)]);
  applet.SetPalette(slot::kEndingLandscape, season.land[oddFrame(applet)]);
}

void cueHero(APPLET& applet) {
  if (!applet.playerTask) return;
  GT_PARAM& hero = *applet.playerTask->param;
  if (stepEnds(applet, kRain)) hero.reqAnim = ending_hero::kStopping;
  if (applet.sceneStep == kToWholeView) {
    // The pose flickers in time with the landscape, which drawLandscape shows whole on odd frames.
    // The last frame is forced to kHome, so the hero does not stay in the standing pose when the
    // step ends on an even frame.
    const bool wholeView = oddFrame(applet) || stepEnds(applet, kToWholeView);
    hero.reqAnim = wholeView ? ending_hero::kHome : ending_hero::kStanding;
  }
  if (applet.sceneTimer == kHeroLeavesFrame) hero.work[ending_hero::kLeaves] = 1;
}

void cueRollCall(APPLET& applet) {
  if (stepEnds(applet, kBlackAgain)) {
    applet.StarBackDrawInit(APPLET::kBandStars, APPLET::kPlainStars, APPLET::kFromStageCorner);
    applet.media.playAsStock(Music::kTitle, kPlayOnce);
  }
  // The first boss is called here and not by callNextBoss, so his turn starts on the very frame
  // from which bossTurnEnds counts.
  if (stepEnds(applet, kStars)) {
    applet.boss().x = px(kBossX);
    applet.EndNextBoss();
  }
  // The later texts are not typed but shown whole: EndStrBoss cuts with substr, which stops at the
  // end of the text when the count is larger.
  if (stepEnds(applet, kRollCall)) applet.sceneCount = kAllLetters;
}

// The first completion of a mode is saved, and takes one frame more.
void recordCompletion(APPLET& applet) {
  applet.ObjectInit();
  dropStockMusic(applet);
  applet.sceneStep = kLeaving;
  SaveWord& completion = applet.progressWord(Save::kCompletion);
  if (completion >= kEndingSeen) {
    // EndingDraw tests this frame number right after the call, so handOverToTitle runs at once.
    applet.sceneTimer = iSceneStep[kFirstCompletion];
    return;
  }
  completion = kEndingSeen;
  applet.SaveDataBase();
  applet.media.silence();
  // One short of the hand-over: the increment at the end of EndingDraw makes up the difference,
  // and handOverToTitle runs on the next frame.
  applet.sceneTimer = iSceneStep[kFirstCompletion] - 1;
}

void handOverToTitle(APPLET& applet) {
  applet.gtManager.AllDelete();
  applet.pad->set(PAD_MODE_MENU);
  tamo_lib::Lib_DeviceSystem::setFps(kMenuFps);
  // Sent each time the ending is completed, not only the first, so an unlock that did not get
  // through earlier has another chance. unlockAchievement itself ignores a boss rush.
  unlockAchievement(applet.gameMode, kEndingAchievement);
  applet.media.AllStop();
  applet.titleHeroRequest = true;
  applet.ctrlFunc = scene<&APPLET::MenuInit>;
}

void drawLandscape(APPLET& applet) {
  const int step = applet.sceneStep;
  const bool whole = step == kWholeView || (step == kToWholeView && oddFrame(applet));
  // The whole view paints over the full screen, so only the other frames need clearing. Outside
  // the steps from kWindowDark to kWholeView the black is all that is drawn.
  if (!whole) applet.fillScreen(kColorBlack);
  if (step < kWindowDark || step > kWholeView) return;
  const auto [x, y, width, height] = whole ? kWholeScreen : kWindow;
  // The place on the screen is also the place in the picture, so the window shows just the part of
  // the landscape that the whole view has there.
  applet.Draw(x, y, x, y, width, height, slot::kEndingLandscape, ggz::kEndingLandscape);
}

void typeBossName(APPLET& applet) {
  // sceneFlag counts the bosses called, so the current one is at sceneFlag - 1. It is 0 before the
  // first, and callNextBoss leaves it one above the last to end the typing.
  if (applet.sceneFlag < 1 || applet.sceneFlag > kBossStageCount) return;
  const RollEntry& entry = kRoll[applet.sceneFlag - 1];
  // The name is left out on the last frame of a turn, when callNextBoss is about to replace the
  // boss.
  if (applet.sceneStep == kRollCall && !bossTurnEnds(applet)) {
    applet.EndStrBoss(entry.text, kTextShift, kNameY);
  }
  const GT_PARAM& boss = applet.boss();
  // One letter more for each frame that the finished pose is held. The text is drawn before the
  // count rises, so a new letter shows one frame later.
  if (boss.reqAnim == entry.typingAnim && boss.animEnded()) ++applet.sceneCount;
}

void drawBand(APPLET& applet) {
  if (applet.sceneStep < kStars || applet.sceneStep > kCredit) return;
  applet.BossPauseOBI(kBand.x, kBand.y, kBand.dx, kBand.dy);
  typeBossName(applet);
  if (applet.sceneStep == kThanks) {
    applet.EndStrBoss("THANK YOU FOR PLAYING...", kThanksShift, kThanksY);
  } else if (applet.sceneStep == kCredit) {
    applet.EndStrBoss("PRESENTED BY", kTextShift, kCreditY);
    applet.EndStrBoss(kMakerName, kTextShift, kMakerY);
  }
}

void callNextBoss(APPLET& applet) {
  if (applet.sceneFlag < kBossStageCount) {
    applet.EndNextBoss();
    return;
  }
  // After the last boss the clock jumps to just before the end of kRollCall, and the increment in
  // EndingDraw brings it there. That end frame must not be the last of a 40-frame turn itself, or
  // this would run again and set the clock back every time.
  applet.sceneTimer = iSceneStep[kRollCall] - 1;
  applet.boss().x = px(kBossWingsX);
  applet.sceneFlag = kBossStageCount + 1;
}

// The hero comes out of the dark, and then the window on the landscape.
void drawFade(APPLET& applet) {
  // The veil gets thinner from step to step, 176 then 96 for the hero and 152 then 80 for the
  // window. It is drawn after the actors so that it lies over them.
  switch (applet.sceneStep) {
    case kHeroDark:
      return applet.FillAlpha(kHeroBox, kColorBlack, 176);
    case kHeroDim:
      return applet.FillAlpha(kHeroBox, kColorBlack, 96);
    case kWindowDark:
      return applet.FillAlpha(kWindow, kColorBlack, 152);
    case kWindowDim:
      return applet.FillAlpha(kWindow, kColorBlack, 80);
  }
}

}  // namespace

void APPLET::EndingInit() {
  tamo_lib::Lib_DeviceSystem::setFps(kEndingFps);
  pad->set(PAD_MODE_NONE);
  // Saved before the long scene starts, so the progress up to here is kept even if the game is
  // closed during it.
  SaveDataBase();
  starsOff = false;
  disableSoftKeys();
  scrollX = scrollY = 0;
  sceneTimer = sceneCount = sceneHold() = sceneStep = sceneFlag = 0;
  gtManager.AllDelete();
  createCast(*this);
  runAlone(*this, scene<&APPLET::EndingCtrl>, scene<&APPLET::EndingDraw>);
  media.playAsStock(Music::kEnding, kPlayOnce);
}

// Empty because EndingDraw does the stepping too: cues, actors and clock all have to go by the
// same frame.
void APPLET::EndingCtrl() {}

void APPLET::EndingDraw() {
  colourSeason(*this);
  cueHero(*this);
  cueRollCall(*this);
  // Has to come before the next test, because it may move the clock onto the very frame that test
  // looks for.
  if (stepEnds(*this, kCredit)) recordCompletion(*this);
  if (stepEnds(*this, kFirstCompletion)) handOverToTitle(*this);

  drawLandscape(*this);
  // In kDarkness the actors are neither stepped nor drawn, so they stand still until the next
  // step.
  if (sceneStep != kDarkness) {
    drawBand(*this);
    if (sceneStep == kRollCall && bossTurnEnds(*this)) callNextBoss(*this);
    stepActors();
    gtManager.DrawCaller();
    drawFade(*this);
  }
  // Last, so that everything above sees one step for the whole frame. A step that ends on frame
  // 100 still holds on 100, and the next begins on 101.
  if (sceneTimer == iSceneStep[sceneStep]) ++sceneStep;
  ++sceneTimer;
}

// One actor plays all eight bosses in turn.
void APPLET::EndNextBoss() {
  // sceneFlag must be below kBossStageCount here, which callNextBoss checks. Each chara in kRoll
  // also needs its enemy row, as the pointer is used without a test.
  const int chara = kRoll[sceneFlag].chara;
  const EnemyRow& row = *enemyRow(chara);
  if (bossTask) bossTask->SetFunc(row.kind);
  GT_PARAM& boss = this->boss();
  boss.imageSet = row.imageSet;
  boss.chara = chara;
  // Restarted, or it would read on in this boss's script from where the last boss's had stopped.
  boss.restartAnim(chara == Chara::kMarineBoss ? 0 : 1);
  boss.work[Work::kShowPoseTimer] = chara == Chara::kSteelBoss ? kSteelPoseFrames : 0;
  boss.eventBits = 0;
  ++sceneFlag;
  // The next name is typed from its first letter.
  sceneCount = 0;
}

// Types a text, centred as if it were whole and one letter longer.
void APPLET::EndStrBoss(std::string_view text, int dx, int y) {
  // PRESENTED BY has 12 letters, so it counts as 13 * 8 = 104 wide. The shift is subtracted, so -5
  // moves the text right: it starts 5 - 52 = -47 from the middle. The width comes from the full
  // text, so the letters already typed stay where they are.
  const int width = kLetterWidth * (static_cast<int>(text.size()) + 1);
  DrawImageFont(text.substr(0, sceneCount), kScreenSize / 2 - dx - width / 2, y, FontAlign::kLeft);
}
