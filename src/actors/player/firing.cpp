// The hero fires his weapons; and the buster's shot.
#include <algorithm>

#include "actors/core/shared_words.h"
#include "actors/player/hero.h"
#include "applet/core/applet.h"

namespace {

// Turns the shot key into shots, spends their energy and times the pose that goes with them.
// PlayerShot hands the frame's keys to pullTrigger or releaseTrigger: a pull goes through fire,
// which takes the price and launches by the weapon's row in kWeapons, while a release settles a
// charging flame. A buster shot that leaves the screen gives its place back with uncountShot and
// may bring on the next one with refire. What they share, such as fireLatch, playerShotCount and
// lastShot, lives in APPLET.
constexpr int kPoseFrames = 3;
// One less than kPoseFrames: refire shows the firing pattern itself, after the hero's own step,
// and his ShotAnimCheck then adds two frames. A normal pull is counted down in its own frame
// already, so both poses last three frames.
constexpr int kRefirePoseFrames = 2;
constexpr int kMuzzleHeight = 10;  // One more off the ground.
constexpr int kMaxShotAge = 10;

// Indexed by weapon number, so the rows must keep the order of Weapon; launch adds the same number
// to Kind::kVoltShot and Chara::kVoltShot.
struct WeaponRow {
  int price;
  int sound;
  int ahead, below;  // Pixels from the muzzle's height at his middle.
  fix8 speed;
};

// Those without a price drain their energy themselves.
// clang-format off
constexpr WeaponRow kWeapons[] = {
    { 0, Sound::kBuster, 24,   0, px(18)},  // buster
    { 4, Sound::kBuster,  0,   4, 0},       // bubble
    {16, Sound::kGust,   24,   3, 0},       // tornado: see kVolleySpeeds
    { 1, Sound::kBuster, 24,   0, px(17)},  // boomerang
    { 0, Sound::kNone,    0,   0, 0},       // flame
    {24, Sound::kNone,    0,  22, 0},       // shield
    { 2, Sound::kBlade,   0,   5, 0},       // blade
    { 0, Sound::kThud,    0,   0, 0},       // time freeze
    {32, Sound::kBuster, 20,   2, px(22)},  // bomb
    {16, Sound::kNone,   32,   6, 0},       // item 1
    { 0, Sound::kNone,   38, -33, 0},       // item 2
    { 0, Sound::kNone,    0,   0, 0},       // item 3
};
// clang-format on

constexpr std::array<fix8, 3> kVolleySpeeds = {1280, 1936, 2816};

// The energy it takes to let go of each level of the flame's charge.
constexpr std::array<int, 3> kFlameNeeds = {0, 48, 80};

bool hasEnergy(const APPLET& game, int weapon) {
  return weapon == Weapon::kBuster || game.WeaponEnergy[weapon] > 0;
}

bool isReeling(const GENERAL_TASK& player) {
  return player.inState<&GENERAL_TASK::GTS_P_Die>() ||
         player.inState<&GENERAL_TASK::GTS_P_Damage>() ||
         player.param->reqAnim > HeroAnim::kLadderTop;
}

bool mayUseWeapon(const GENERAL_TASK& player) {
  const APPLET& game = *player.applet;
  const bool playHeld = game.stageClearState || game.playerFrozen || game.refillOn ||
                        game.udScrollFlag != Flip::kNone || game.middleScroll ||
                        game.doorMoving() || game.doorState != 0 || game.doorHold ||
                        game.bossIntroOn;
  const bool teleporting =
      player.inState<&GENERAL_TASK::GTS_P_Warp>() || player.inState<&GENERAL_TASK::GTS_P_WarpEnd>();
  return !playHeld && !teleporting && !isReeling(player) && player.param->hp > 0 &&
         game.curWeapon < Weapon::kEnergyTank && hasEnergy(game, game.curWeapon);
}

// Holds the trigger back until the key is let go or, with automatic fire, for one more frame.
void latchTrigger(APPLET& game) {
  game.fireLatch = true;
  if (hero::autoFireOn(game)) game.autoFireWait = 1;
}

// For item 2 with his pixelY at 100 the shot starts at 100 - 10 - 33 = 57, or at 56 when he jumps
// or climbs. Returns null when no task could be had; lastShot and the count then stay as they
// were.
GENERAL_TASK* launch(GENERAL_TASK& player, int weapon, fix8 speed, int slot) {
  const GT_PARAM& p = *player.param;
  const WeaponRow& row = kWeapons[weapon];
  const bool offGround = p.reqAnim == HeroAnim::kJump || p.reqAnim == HeroAnim::kClimb;
  const int x = p.pixelX() + p.forward(row.ahead);
  const int y = p.pixelY() - kMuzzleHeight - (offGround ? 1 : 0) + row.below;
  const int dir = weapon == Weapon::kShield ? Dir::kLeft : int{p.dir};

  GENERAL_TASK* shot = player.PShotCreate(Kind::kVoltShot + weapon, Chara::kVoltShot + weapon, x, y,
                                          speed, 0, dir, 0, false);
  if (!shot) return nullptr;
  player.applet->lastShot[slot] = shot;
  if (weapon != Weapon::kFlame) ++player.applet->playerShotCount;  // It counts once released.
  return shot;
}

// Looks at neither the shot limit nor the energy left, so the caller must. The price is paid once
// a call: a tornado takes 16 for its three shots together, and a bomb fired with 10 left takes
// those 10.
void fire(GENERAL_TASK& player, int weapon) {
  APPLET& game = *player.applet;
  const WeaponRow& row = kWeapons[weapon];
  if (weapon == Weapon::kFlame && (game.flameCharging || game.flameCancel)) return;

  // The last shot may cost more than is left.
  if (row.price) game.WeaponEnergy[weapon] = std::max(game.WeaponEnergy[weapon] - row.price, 0);
  if (row.sound != Sound::kNone) player.playSound(row.sound);

  if (weapon == Weapon::kTornado) {
    for (int i = 0; i < std::ssize(kVolleySpeeds); ++i) launch(player, weapon, kVolleySpeeds[i], i);
    return;
  }
  GENERAL_TASK* shot = launch(player, weapon, row.speed, 0);
  if (!shot) return;
  // Bars the next pull until the key is released or the pose runs out in ShotAnimCheck.
  if (weapon == Weapon::kBoomerang && !hero::autoFireOn(game)) game.boomerangHold = true;
  if (weapon == Weapon::kFlame) game.flameCharging = true;
  if (weapon == Weapon::kTimeFreeze) game.timeStopOn = true;
  if (weapon == Weapon::kFlame || weapon == Weapon::kTimeFreeze) shot->param->keep = 1;
}

void pullTrigger(GENERAL_TASK& player) {
  APPLET& game = *player.applet;
  GT_PARAM& p = *player.param;
  const int weapon = game.curWeapon;
  if (game.fireLatch || game.boomerangHold || game.playerShotCount >= WeaponShotMaxTbl[weapon]) {
    return;
  }
  if (weapon == Weapon::kTimeFreeze && game.timeStopOn) return;
  // A volley starts only when the last one is gone. With a tornado still counted the pull fails,
  // and the zeroed timer makes ShotAnimCheck end a running pose.
  if (weapon == Weapon::kTornado && game.playerShotCount > 0) {
    p.poseTimer = 0;
    return;
  }

  if (weapon != Weapon::kFlame) p.poseTimer = kPoseFrames;
  latchTrigger(game);
  const bool climbsCharging = weapon == Weapon::kFlame && game.held(Action::kShot) &&
                              (game.held(Action::kUp) || game.held(Action::kDown));
  if (!climbsCharging) hero::faceHeldDirection(game, p);
  fire(player, weapon);
  if (weapon != Weapon::kFlame && weapon != Weapon::kShield) p.set(StateBit::kShooting);
}

// Runs whenever PlayerShot gets keys without the shot key, not just at the moment it is let go, so
// without a charge it must do no more than clear flags.
void releaseTrigger(APPLET& game, GT_PARAM& p) {
  game.boomerangHold = false;
  if (game.flameCancel) {
    game.flameCancel = false;
    return;
  }
  GENERAL_TASK* charge = game.lastShot[0];
  if (game.curWeapon != Weapon::kFlame || !game.flameCharging || !charge) return;
  game.flameCharging = false;
  game.flameChargeLevel = 0;

  int32_t& order = charge->param->work[Work::kFlamePhase];
  // Level 2 needs 80 units: with 79 the charge is removed, with 80 it is released. The clamp keeps
  // the level inside kFlameNeeds.
  const int level = std::clamp(charge->param->work[Work::kFlameLevel], 0, 2);
  if (game.playerShotCount > 1) {
    order = FlamePhase::kCancelled;
  } else if (game.WeaponEnergy[Weapon::kFlame] < kFlameNeeds[level]) {
    charge->markForRemoval();
  } else {
    order = FlamePhase::kReleased;
    p.poseTimer = kPoseFrames;
    p.set(StateBit::kShooting);
  }
}

}  // namespace

bool hero::autoFireOn(const APPLET& game) { return game.NV_DATA[Save::kAutoFire] == 1; }

GENERAL_TASK* GENERAL_TASK::PShotCreate(int kind, int chara, int x, int y, fix8 vx, fix8 vy,
                                        int dir, int anim, bool enemySide) {
  GENERAL_TASK* shot =
      applet->gtManager.Entry(Group::kShot, chara, x, y, ImageSet::kWeapons, anim, kind, 0);
  if (!shot) return nullptr;
  shot->Initialize(DrawPri::kPlayerShot, dir, 0, kNoLink);
  // Speed is given as for a shot to the right and negated otherwise, so a positive vx flies
  // forward.
  shot->param->vx = dir == Dir::kRight ? vx : -vx;
  shot->param->vy = vy;
  if (enemySide) shot->param->set(StateBit::kEnemySide);
  return shot;
}

// While the weapon may not be used neither branch runs, so a charge whose key is let go during a
// freeze waits until play goes on.
void GENERAL_TASK::PlayerShot(int keys) {
  if (!mayUseWeapon(*this)) return;
  if (keys & applet->actKeyConfig[Action::kShot]) {
    pullTrigger(*this);
  } else {
    releaseTrigger(*applet, *param);
  }
}

void GENERAL_TASK::uncountShot() const {
  if (applet->playerShotCount > 0) --applet->playerShotCount;
}

bool GENERAL_TASK::heroMayRefire() const {
  const APPLET& game = *applet;
  if (!game.playerTask || isReeling(*game.playerTask)) return false;
  const bool asked =
      hero::autoFireOn(game) ? game.held(Action::kShot) : game.pressed(Action::kShot);
  const bool beaming =
      hero().pattern >= HeroPattern::kBeamFirst && hero().pattern <= HeroPattern::kBeamLast;
  return asked && !beaming && !game.fireLatch && !game.playerFrozen;
}

// The hero steps before his shots, so a press refused for too many of them would be lost.
void GENERAL_TASK::refire(int weapon) {
  if (!heroMayRefire() || !hasEnergy(*applet, weapon)) return;
  fire(*applet->playerTask, weapon);
  latchTrigger(*applet);
  GT_PARAM& player = hero();
  player.poseTimer = kRefirePoseFrames;
  player.set(StateBit::kShooting);
  // His ShotAnimCheck has already run in this frame, so the pattern is set by hand.
  player.pattern = hero::firingPattern(player, weapon);
}

uint16_t GENERAL_TASK::GTS_S_VoltShot() {
  GT_PARAM& p = *param;
  int32_t& launched = p.work[0];
  int32_t& age = p.work[7];
  if (applet->ShotDie()) return kRemove;

  // In its first frame the shot stays at the muzzle, as launched is still 0; it moves from the
  // second on.
  if (launched) p.Move();
  launched = 1;
  ActionSub();
  applet->gtManager.AttackRequest(this);

  if (ScreenOutCheck(Edge::kAny)) {
    // The place is given back before refire may fill it, since refire does not look at the limit
    // itself.
    uncountShot();
    refire(Weapon::kBuster);
    return kRemove;
  }
  age = std::min(age + 1, kMaxShotAge);
  return kStay;
}
