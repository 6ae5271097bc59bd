// Enemy shots that only fly, and vanish outside the view.
#include "actors/core/shared_words.h"
#include "applet/core/applet.h"

namespace {

constexpr fix8 kArcGravity = px(4);

uint16_t fly(GENERAL_TASK& shot, fix8 gravity) {
  if (!shot.FreezeEnemy()) {
    shot.param->vy += gravity;
    shot.param->Move();
    shot.ActionSub();
    shot.applet->gtManager.AttackRequest(&shot);
  }
  return shot.removeIfOutside();
}

}  // namespace

// Straight on, at the speed it was given. A flip ends it; the hero's death does not.
uint16_t GENERAL_TASK::GTF_E_Normal() {
  if (GTF_Shot_Die() && hero().hp > 0) return kRemove;
  firstFrame(param->work[Work::kStep]);
  return FreezeEnemy() ? kStay : fly(*this, 0);
}

uint16_t GENERAL_TASK::GTS_S_HardHat_Tama() { return GTF_E_Normal(); }

uint16_t GENERAL_TASK::GTS_S_Soldier_Tama() {
  int32_t& heard = param->work[1];
  const uint16_t result = GTF_E_Normal();
  if (!heard && !ScreenOutCheck(Edge::kAny)) {
    heard = 1;
    playSound(Sound::kEnemyShot);
  }
  return result;
}

uint16_t GENERAL_TASK::GTS_S_Cloud_Sho() {
  constexpr fix8 kDrift = 608;
  GT_PARAM& p = *param;
  int32_t& thrown = p.work[0];
  int32_t& started = p.work[1];
  firstFrame(started);
  if (!thrown && !FreezeEnemy2()) {
    thrown = 1;
    p.vx = p.forward(kDrift);
    p.vy = px(-16);
  }
  return fly(*this, kArcGravity);
}

uint16_t GENERAL_TASK::GTS_S_Rabbit_Tama() {
  if (firstFrame(param->work[Work::kStep])) aimAtHero(px(10), px(-4));
  return fly(*this, 0);
}

// The flame dips, then curls upwards.
uint16_t GENERAL_TASK::GTS_S_FireDog_Tama() {
  GT_PARAM& p = *param;
  if (firstFrame(p.work[Work::kStep])) {
    p.vx = px(-15);
    p.vy = px(25);
  }
  return fly(*this, px(-5));
}

uint16_t GENERAL_TASK::GTS_S_Mortar_Tama() {
  GT_PARAM& p = *param;
  if (firstFrame(p.work[Work::kStep])) {
    const bool lobbed = p.work[Work::kMortarShellSteep] != 0;
    const int scatter = randomBelow(2);
    p.vx = p.forward(px(2) * ((lobbed ? 1 : 9) + scatter));
    p.vy = lobbed ? px(-26) : px(-17);
  }
  return fly(*this, kArcGravity);
}

// Comes down in about eight frames, a little short of the hero.
uint16_t GENERAL_TASK::GTS_S_Thrower_Tama() {
  GT_PARAM& p = *param;
  if (firstFrame(p.work[Work::kStep])) {
    const fix8 shortfall = px(24 - randomBelow(21));
    fix8 range = hero().x - p.x - shortfall;
    if (range < 0) range = p.x - hero().x - shortfall;
    p.vx = p.forward(range >> 3);
    p.vy = px(-17);
  }
  return fly(*this, kArcGravity);
}
