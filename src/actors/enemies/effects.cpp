// Explosions, sparks, death orbs, splinters and water.
#include "actors/core/shared_words.h"
#include "applet/core/applet.h"

namespace {

constexpr fix8 kSplinterGravity = px(4);
constexpr fix8 kBubbleRise = px(-6);

// The frames of an orb that circles a dying figure.
constexpr std::array<OrbSpeed, 3> kCirclingSteps = {{{0, 0}, {-1330, 2816}, {2660, 0}}};

// The turrets' entrance, up to this step, holds everything still.
constexpr int kTurretEntranceEnd = 7;

// False once the circle is done.
bool circle(GENERAL_TASK& orb) {
  GT_PARAM& p = *orb.param;
  int32_t& step = p.work[3];
  if (step >= std::ssize(kCirclingSteps)) return false;
  const int sign = p.work[Work::kOrbMirrored] ? -1 : 1;
  p.vx = sign * kCirclingSteps[step].vx;
  p.vy = sign * kCirclingSteps[step].vy;
  ++step;
  if (p.work[Work::kOrbCircling] == 1 && !orb.heroDying()) {
    step = 0;
    p.reqAnim = 0;
  }
  return true;
}

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Exprosion() {
  param->Move();
  ActionSub();
  applet->gtManager.AttackRequest(this);
  return param->animEnded() ? kRemove : kStay;
}

// Stays on whoever was hit; its vy is an offset from his feet.
uint16_t GENERAL_TASK::GTS_E_Spark1() {
  if (parent) {
    param->x = parent->param->x;
    param->y = parent->param->y + param->vy;
  }
  return GTS_E_Spark2();
}

uint16_t GENERAL_TASK::GTS_E_Spark2() {
  if (param->animEnded()) return kRemove;
  ActionSub();
  return kStay;
}

uint16_t GENERAL_TASK::GTS_E_Die() {
  const APPLET& game = *applet;
  const bool circling = param->work[Work::kOrbCircling] != 0;
  if (circling && !circle(*this)) return kRemove;

  const bool waiting = game.stageNo == Stage::kFortress4 && game.bossIntroOn &&
                       game.bossStartState <= kTurretEntranceEnd;
  if (!waiting) param->Move();
  ActionSub();
  drawPri = game.sceneCount & 1 ? DrawPri::kEnemyShot : DrawPri::kFrontEffect;
  return removeIfOutside();
}

uint16_t GENERAL_TASK::GTS_E_SPlinter() {
  param->vy += kSplinterGravity;
  param->Move();
  ActionSub();
  return removeIfOutside();
}

uint16_t GENERAL_TASK::GTS_E_Water() {
  GT_PARAM& p = *param;
  WaterCheck();
  if (p.reqAnim == WaterAnim::kBubble) {
    if (!p.inWater) return kRemove;
    p.vy = kBubbleRise;
  }
  p.Move();
  ActionSub();
  return p.animEnded() ? kRemove : removeIfOutside();
}
