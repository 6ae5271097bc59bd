// The hero on the title screen. When he has teleported out, the scene that waits for him starts.
#include "actors/enemies/title_hero.h"

#include "applet/core/applet.h"

namespace {

constexpr fix8 kLeavingSpeed = px(-54);

}  // namespace

uint16_t GENERAL_TASK::GTS_O_Start_Voltboy() {
  GT_PARAM& p = *param;
  if (p.reqAnim == title_hero::kWindingUp && p.atActionPoint()) {
    p.reqAnim = title_hero::kLeaving;
    p.vy = kLeavingSpeed;
    playSound(Sound::kConfirm);
  }
  p.y += p.vy;
  ActionSub();
  if (p.work[title_hero::kWaitsOffScreen] || !ScreenOutCheck(Edge::kTop)) return kStay;
  applet->ctrlFunc = applet->nextTask;
  return kRemove;
}
