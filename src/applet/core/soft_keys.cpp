// What the back key (left soft key) and the weapon-menu key (right soft key) do on each screen.
#include "applet/core/applet.h"
#include "applib/multi_input.h"
#include "applib/virtual_pad.h"

namespace {

// The handset showed labels for its soft keys. This device has no room for them.
constexpr _AEERect kLabelBox{};
constexpr COLOR_WORD kLabelFrameColour = 0xf8604000;

// What a screen does of its own when the back key leaves it; each is in that screen's file. The
// screen is known by its step or its draw: the fortress map may have handed its step over already.
struct BackExit {
  SCENE_FUNC screen;
  void (APPLET::*leave)();
};
constexpr BackExit kBackExits[] = {
    {scene<&APPLET::GameOptionCtrl>, &APPLET::gameOptionBack},
    {scene<&APPLET::OptionCtrl>, &APPLET::optionBack},
    {scene<&APPLET::StageSelectCtrl>, &APPLET::stageSelectBack},
    {scene<&APPLET::GameModeSelectCtrl>, &APPLET::gameModeSelectBack},
    {scene<&APPLET::FpsSpeedSelectCtrl>, &APPLET::fpsSpeedSelectBack},
    {scene<&APPLET::ContinueSelectCtrl>, &APPLET::continueSelectBack},
    {scene<&APPLET::GormStageSelectInit>, &APPLET::gormStageSelectBack},
    {scene<&APPLET::GormStageSelectCtrl>, &APPLET::gormStageSelectBack},
    {scene<&APPLET::GormStageSelectDraw>, &APPLET::gormStageSelectBack},
};

const BackExit* backExitOf(const APPLET& applet) {
  for (const BackExit& exit : kBackExits) {
    if (exit.screen == applet.ctrlFunc || exit.screen == applet.drawFunc) return &exit;
  }
  return nullptr;
}

bool playIsHeld(const APPLET& applet) {
  return applet.udScrollFlag != Flip::kNone || applet.refillOn || applet.bossIntroOn ||
         applet.doorMoving();
}

bool mayChangeWeapon(APPLET& applet) {
  if (playIsHeld(applet) || applet.timeStopOn || applet.playerShotCount > 0) return false;
  if (applet.curWeapon == Weapon::kFlame && applet.held(Action::kShot)) return false;

  const GT_PARAM& hero = applet.hero();
  const bool warping = hero.reqAnim == HeroAnim::kWarpOut || hero.reqAnim == HeroAnim::kWarpIn;
  const bool throwing =
      hero.pattern >= HeroPattern::kThrowGround && hero.pattern <= HeroPattern::kThrowAir;
  return !warping && !throwing && !applet.heroDying() &&
         !applet.heroIn(state<&GENERAL_TASK::GTS_P_Damage>) &&
         !applet.heroIn(state<&GENERAL_TASK::GTS_P_Apper>);
}

}  // namespace

void APPLET::disableSoftKeys() {
  slstFunc = scene<&APPLET::SLST_None>;
  srstFunc = scene<&APPLET::SRST_None>;
}

void APPLET::enablePlaySoftKeys() {
  slstFunc = scene<&APPLET::SLST_Menu>;
  srstFunc = scene<&APPLET::SRST_Weapon>;
}

void APPLET::SLST_None() { sldtFunc = scene<&APPLET::SLDT_None>; }

void APPLET::SRST_None() { srdtFunc = scene<&APPLET::SRDT_None>; }

// The weapon menu reads the key itself.
void APPLET::SLST_V_Buster() { sldtFunc = scene<&APPLET::SLDT_V_Buster>; }

void APPLET::SLST_ExitYes() { sldtFunc = scene<&APPLET::SLDT_ExitYes>; }

void APPLET::SRST_Back() { srdtFunc = scene<&APPLET::SRDT_Back>; }

void APPLET::SRST_ExitNo() {
  srdtFunc = scene<&APPLET::SRDT_ExitNo>;
  if (keyTrigger & KEY_SOFT_RIGHT) ctrlFunc = scene<&APPLET::GameEndMenuEnd>;
}

void APPLET::SLST_Exit() {
  sldtFunc = scene<&APPLET::SLDT_Exit>;
  auto& input = *tamo_lib::Lib_MultiInput::getInstance();
  if (!input.backKeyReleased) return;

  media.stockBgm = Music::kNone;
  media.StopRequest(Music::kTitle);
  playSound(Sound::kMenuOpen);
  input.backKeyReleased = false;
  ctrlFunc = scene<&APPLET::GameEndMenuInit>;
}

void APPLET::SLST_Back() {
  sldtFunc = scene<&APPLET::SLDT_Back>;
  if (!(keyTrigger & KEY_SOFT_LEFT)) return;

  const BackExit* exit = backExitOf(*this);
  pad->back_disp(false, 0);
  ctrlFunc = backTask;
  if (exit != nullptr) (this->*exit->leave)();  // last, so that it may choose another way out
}

void APPLET::SLST_Menu() {
  sldtFunc = scene<&APPLET::SLDT_Menu>;
  if (playIsHeld(*this) || doorState != 0 || !(keyTrigger & KEY_SOFT_LEFT)) return;

  media.silence();
  playSound(Sound::kMenuOpen);
  ctrlFunc = scene<&APPLET::GameOptionInit>;
}

void APPLET::SRST_Weapon() {
  srdtFunc = scene<&APPLET::SRDT_Weapon>;
  if (!mayChangeWeapon(*this)) return;

  if (keyTrigger & KEY_SOFT_RIGHT) ctrlFunc = scene<&APPLET::WeaponSelectInit>;
  if (pressed(Action::kWeapon)) WeaponAutoSelect();
}

void APPLET::SLDT_None() { Fill(kLabelBox, kColorBlack); }
void APPLET::SLDT_Exit() { SoftKeyDraw("終了", kLabelBox); }
void APPLET::SLDT_Back() { SoftKeyDraw("戻る", kLabelBox); }
void APPLET::SLDT_Menu() { SoftKeyDraw("ﾒﾆｭｰ", kLabelBox); }
void APPLET::SLDT_V_Buster() { SoftKeyDraw("Vﾊﾞｽﾀｰ", kLabelBox); }
void APPLET::SLDT_ExitYes() { SoftKeyDraw("はい", kLabelBox); }
void APPLET::SRDT_ExitNo() { SoftKeyDraw("いいえ", kLabelBox); }
void APPLET::SRDT_None() { Fill(kLabelBox, kColorBlack); }
void APPLET::SRDT_Back() { SoftKeyDraw("戻る", kLabelBox); }
void APPLET::SRDT_Weapon() { SoftKeyDraw("武器", kLabelBox); }

void APPLET::SoftKeyDraw(const char* text, _AEERect box) {
  Frame(box, kLabelFrameColour);  // The whole box, so a fill colour of its own would never show.
  DrawText(text, DISPLAY::kFontTitle, kColorWhite, box, DISPLAY::kAlignCenter);
}
