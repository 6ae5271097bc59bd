// Before a boss stage its boss drops into a band of light, and its name is typed out.
#include <algorithm>

#include "actors/core/shared_words.h"
#include "applet/core/applet.h"
#include "applib/virtual_pad.h"
#include "data/boss_rooms.h"

namespace {

constexpr std::array<std::string_view, kStageCount> StageSelectMenu2 = {
    "DIRUDIDID", "DEDEZO", "ZORUDEDA", "ZIZOVAZ", "VIZAREV", "REDEVAVI", "VIDIDIDO",
    "RIZOVUZA",  "D&GORM", "D&GORM",   "D&GORM",  "D&GORM",  "D&GORM",   "D&GORM"};
constexpr std::array<int, kStageCount> kNameOffsets = {-34, -16, -26, -25, -26, -28, -26,
                                                       -26, -26, -26, -26, -26, -26, -26};
constexpr int kNameY = 140;
constexpr int kBossX = 130;
constexpr int kBandY = 88;
constexpr int kBandHeight = 64;

constexpr int kNameStart = 21;  // frames
constexpr int kNameEnd = 71;
constexpr int kSkipLimit = 69;
constexpr int kIntroEnd = 100;

// Writes no terminator: the text ends properly only because GameStartInit has filled the buffer
// with zeros. A count beyond the name's length is harmless, as substr stops at the end of the
// name.
void showName(APPLET& applet, int letters) {
  const std::string_view name = StageSelectMenu2[applet.stageNo];
  std::ranges::copy(name.substr(0, letters), applet.bossNameText.begin());
}

}  // namespace

void APPLET::GameStartInit() {
  SystemFree();
  SetPalette(slot::kStagePortraits, pal::kNone);
  SetPalette(slot::kStageFrame, pal::kNone);
  pad->back_disp(false, 0);
  pad->set(PAD_MODE_NONE);

  starsOff = timeStopOn = fortressReturn = false;
  sceneTimer = sceneCount = 0;
  bossNameText.fill('\0');
  if (stageNo < kBossStageCount) {
    bossTask = EnemyCreate(0, kStageBosses[stageNo].chara, kBossX, 0, Dir::kLeft);
  }
  playerInWater = onIce = splashDone = false;
  clearCounter = 0;

  media.ClearRequest();
  media.AllBgmStop();
  media.playAsStock(Music::kBossIntro, kPlayOnce);
  media.stockBgm = Music::kNone;
  ctrlFunc = scene<&APPLET::GameStartCtrl>;
  drawFunc = scene<&APPLET::GameStartDraw>;
}

void APPLET::GameStartCtrl() {
  // The boss sets 1 when it has landed. Raising it to 2 below makes this run once, so the stars
  // are set up a single time and the jump key counts only on that frame.
  if (boss().work[Work::kShowLanded] == 1) {
    StarBackDrawInit(kBandStars, held(Action::kJump) ? kSecretStars : kPlainStars,
                     kFromStageCorner);
    ++boss().work[Work::kShowLanded];
  }

  // The two counters run level until a skip moves sceneCount. At frame 21 the name has 21 - 21 + 1
  // = 1 letter, at frame 28 it has 8.
  if (sceneCount >= kNameStart && sceneCount < kNameEnd)
    showName(*this, sceneTimer - kNameStart + 1);
  ++sceneTimer;
  if (++sceneCount > kIntroEnd) {
    InitVoltDataAll();
    ctrlFunc = scene<&APPLET::StartReadyInit>;
  }
  if (keyTrigger & KEY_SELECT) {
    showName(*this, std::ssize(bossNameText));
    // Setting 100 makes the next step count to 101, which passes kIntroEnd and leaves through the
    // normal exit, with InitVoltDataAll. From 69 on, a press only completes the name and the intro
    // runs out by itself.
    if (sceneCount < kSkipLimit) sceneCount = kIntroEnd;
  }
  stepActors();
}

void APPLET::GameStartDraw() {
  fillScreen(kColorBlack);
  BossPauseOBI(0, kBandY, kScreenSize, kBandHeight);
  if (sceneCount >= kNameStart && sceneCount <= kNameEnd) {
    DrawImageFont(bossNameText.data(), kScreenSize / 2 + kNameOffsets[stageNo], kNameY,
                  FontAlign::kLeft);
  }
  gtManager.DrawCaller();
}
