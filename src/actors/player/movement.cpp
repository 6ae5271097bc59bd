// The hero on his feet and in the air: running, jumping, water, ice, conveyors and wind.
#include <algorithm>

#include "actors/player/hero.h"
#include "applet/core/applet.h"
#include "data/save_points.h"

namespace {

// Moves the hero through a frame on the ground and in the air. Common00 fixes the order: KeyAction
// turns the keys into a state and a jump speed, LadderCheck may put him on a ladder, CalMove
// builds the speed, Move applies it and the terrain corrects the result. Common10 ends the frame
// with the animation, the firing pose, the hit request and the restart point, for the ladder and
// the screen flip as well. His own vx is built anew in each frame except on ice, where coastOnIce
// and runOnIce work on the old one.
constexpr fix8 kFirstStep = px(1);
constexpr fix8 kRunSpeed = px(7);
constexpr fix8 kMaxFallSpeed = px(19);
constexpr fix8 kWaterRiseGravity = 288;
constexpr fix8 kConveyorPush = px(4);
constexpr fix8 kWindPush = px(3);
constexpr fix8 kBossWindGain = 400;
constexpr fix8 kIceFriction = 112;
constexpr fix8 kIceBraking = px(1);
constexpr fix8 kFlipDrift = 32;
constexpr int kBreathPeriod = 25;
constexpr int kSecondBubble = 5;

// Negative is up. On land a press gives -28 px, which gravity makes -22; a key let go in the next
// frame cuts that to -4.
struct JumpSpeeds {
  fix8 full;
  fix8 tapped;    // The key was let go in the very frame it was pressed.
  fix8 released;  // The most that is left of a rise once the key is let go.
};
constexpr JumpSpeeds kLandJump = {px(-28), px(-18), px(-4)};
constexpr JumpSpeeds kWaterJump = {-4752, -1680, px(-2)};

// He has taken the short step that starts a run.
constexpr int kRunStarted = EventBit::kSticky;

bool isThrown(int weapon) {
  return weapon == Weapon::kBlade || weapon == Weapon::kTimeFreeze || weapon >= Weapon::kItem1;
}

int byFooting(const GT_PARAM& p, int ground, int ladder, int air) {
  if (p.onGroundOrPlatform()) return ground;
  return p.has(StateBit::kOnLadder) ? ladder : air;
}

bool wantsToMove(const APPLET& game, const GT_PARAM& p) {
  const bool steering = game.held(Action::kLeft) || game.held(Action::kRight);
  return p.reqAnim == HeroAnim::kRun || (p.reqAnim == HeroAnim::kJump && steering);
}

int windSign(const APPLET& game) {
  return (game.windPush == Wind::kRight) - (game.windPush == Wind::kLeft);
}

// The key word in which the weapons look for the shot key. On a ladder the rule is another one, on
// purpose (ladder.cpp).
int shotKeys(const APPLET& game) {
  // The flame needs the held keys, or PlayerShot would take the second frame of a charge for a
  // release. Item 1 asks for a fresh press even with automatic fire.
  const int weapon = game.curWeapon;
  const bool readsHeld =
      hero::autoFireOn(game)
          ? weapon != Weapon::kItem1
          : (weapon == Weapon::kBoomerang || weapon == Weapon::kFlame) && game.held(Action::kShot);
  return readsHeld ? game.keyHeld : game.keyTrigger;
}

void breathe(GENERAL_TASK& player) {
  const int phase = player.applet->sceneCount % kBreathPeriod;
  if (phase != 0 && phase != kSecondBubble) return;
  player.createEffect(Chara::kWater, player.param->pixelX(), player.param->pixelY(),
                      ImageSet::kWater, WaterAnim::kBubble, Kind::kWater, DrawPri::kEffect);
}

// The restart point follows the view, backwards as well as forwards.
void checkSavePoint(APPLET& game) {
  // The shift rounds down, so the column changes when the view is half a block along: at
  // kBlockWidth / 2 - 1 it shifts 0 and gives column 0, one pixel further it shifts -1, which
  // stays -1, and gives column 1.
  const int column = -((kBlockWidth / 2 - 1 - game.viewLeft()) >> 8);
  const int row = game.viewTop() / kBlockHeight;
  for (const SavePointCheck& check : game.savePointCheck[game.stageNo]) {
    if (check.column != column || check.row != row) continue;
    const SavePoint& point = game.savePointList[game.stageNo][check.point];
    game.startX = px(point.x);
    game.startY = px(point.y);
    game.startXOffset = game.savePointCorrection[game.stageNo][check.point];
    return;
  }
}

void coastOnIce(APPLET& game, GT_PARAM& p) {
  if (p.reqAnim == HeroAnim::kJump) game.onIce = false;
  if (!game.onIce) {
    p.vx = 0;
    return;
  }
  // The clamp lets him stop at exactly zero: 300 goes to 188, 76 and 0, and not into the other
  // direction.
  p.vx -= std::clamp(p.vx, -kIceFriction, kIceFriction);
  game.iceSlide = p.vx != 0;
}

void runOnIce(GENERAL_TASK& player) {
  APPLET& game = *player.applet;
  GT_PARAM& p = *player.param;
  // A turn shows as a difference from iceLastDir, and his speed is then left alone for this frame.
  // From the next one he brakes by 1 px a frame: after a run to the right at 7 px, a turn to the
  // left takes seven frames to reach 0. One more frame ends the slide, and then he runs.
  if (!game.iceSlide || p.reqAnim == HeroAnim::kJump) {
    game.iceSlide = p.facingLeft() != (game.iceLastDir == Dir::kLeft);
    if (!game.iceSlide) player.CalMove_child();
    game.iceLastDir = p.dir & Dir::kLeft;
  } else if (p.forward(p.vx) < 0) {
    p.vx += p.forward(kIceBraking);
  } else {
    game.iceSlide = false;
  }
}

}  // namespace

bool hero::isHeld(const APPLET& game) {
  return game.doorHold || game.bossIntroOn || game.scrollHold;
}

void hero::faceHeldDirection(const APPLET& game, GT_PARAM& p) {
  if (game.held(Action::kRight)) {
    p.dir = Dir::kRight;
  } else if (game.held(Action::kLeft)) {
    p.dir = Dir::kLeft;
  }
}

void hero::meetTerrain(GENERAL_TASK& player) {
  player.applet->playerTerrainPass = true;
  player.TikeiCheck();
  player.WaterCheck();
  player.applet->playerTerrainPass = false;
}

GENERAL_TASK* hero::sledBeforeWind(const APPLET& game) {
  GENERAL_TASK* shot = game.lastShot[0];
  const bool sled = shot && shot->param->chara == Chara::kItem2 && game.playerShotCount > 0;
  return sled && shot->param->forward(windSign(game)) > 0 ? shot : nullptr;
}

// A boss's wind grows for as long as it blows, unless the hero sleds along with it.
void hero::pushByBossWind(APPLET& game, GT_PARAM& p) {
  // In a wind to the right windSpeed goes 400, 800, 1200, and the whole of it is added to vx in
  // each frame, not just the gain. Stopped time keeps the value but does not apply it; the end of
  // the wind clears it.
  if (!game.bossFightOn || game.timeStopOn) return;
  const GENERAL_TASK* sled = sledBeforeWind(game);
  if (game.windPush == Wind::kNone) {
    game.windSpeed = 0;
  } else if (!sled || !sled->param->work[kCarryingWord]) {
    game.windSpeed += windSign(game) * kBossWindGain;
  }
  p.vx += game.windSpeed;
}

int hero::firingPattern(const GT_PARAM& p, int weapon) {
  using namespace HeroPattern;
  // Plain and firing patterns lie kPlainCount apart in the same order, so pattern 1 becomes 1 +
  // kPlainCount, and a second call changes nothing.
  return isThrown(weapon) ? byFooting(p, kThrowGround, kThrowLadder, kThrowAir)
                          : p.pattern % kPlainCount + kPlainCount;
}

int hero::plainPattern(const GT_PARAM& p, int weapon) {
  using namespace HeroPattern;
  return isThrown(weapon) ? byFooting(p, kStand, kLadder, kAir) : p.pattern % kPlainCount;
}

// The three are one behaviour; which is installed tells others what he is doing.
uint16_t GENERAL_TASK::GTS_P_Stand() {
  Common00();
  return kStay;
}

uint16_t GENERAL_TASK::GTS_P_Move() { return GTS_P_Stand(); }

uint16_t GENERAL_TASK::GTS_P_Jump() { return GTS_P_Stand(); }

void GENERAL_TASK::Common00() {
  APPLET& game = *applet;
  GT_PARAM& p = *param;
  if (!game.playerFrozen) {
    if (game.stageNo == Stage::kFortress3) game.gtManager.HitCheckHARI();
    KeyAction();
    LadderCheck();
    CalMove();
    p.Move();
    hero::meetTerrain(*this);
    game.gtManager.HitCheckHARI();
    if (p.hp != 0 && game.landedFlag) playSound(Sound::kLand);
    LandCheck();
    game.MapScrollMove_W();
    PlayerShot(shotKeys(game));
  }
  Common10();
  // What a platform has marked holds for one frame: LadderCheck has read it by now, and the
  // platform must mark him again for the next.
  hero::forgetPlatforms(p);
  game.landedFlag = false;
  // The limit comes after the move, so in a long fall on land he starts a frame with 19 px and
  // CalMove adds 6 before he moves.
  SetLimitSetMoveY();
  if (game.playerInWater) breathe(*this);
}

void GENERAL_TASK::KeyAction() {
  APPLET& game = *applet;
  GT_PARAM& p = *param;
  const bool celebrating = game.stageClearState && inState<&GENERAL_TASK::GTS_P_Stand>();
  if (celebrating || hero::isHeld(game) || inState<&GENERAL_TASK::GTS_P_Die>()) return;

  const JumpSpeeds& jump = game.playerInWater ? kWaterJump : kLandJump;
  if (game.pressed(Action::kJump) &&
      (p.reqAnim == HeroAnim::kStand || p.reqAnim == HeroAnim::kRun)) {
    p.vy = jump.full;
    game.conveyorLeft = game.conveyorRight = false;
    hero::fall(*this);
    // With these bits left on, the next test would take him for standing and undo the jump.
    p.clear(StateBit::kOnGround | StateBit::kRiding);
  }

  if (p.onGroundOrPlatform()) {
    if (p.pattern == HeroPattern::kThrowGround) return;
    if (game.held(Action::kRight) || game.held(Action::kLeft)) {
      hero::run(*this);
    } else {
      hero::stand(*this);
    }
  }
  hero::faceHeldDirection(game, p);

  if (p.reqAnim == HeroAnim::kJump && !game.held(Action::kJump)) {
    p.vy = p.vy == jump.full ? jump.tapped : std::max(p.vy, jump.released);
  }
}

void GENERAL_TASK::CalMove() {
  APPLET& game = *applet;
  GT_PARAM& p = *param;
  // Gravity comes before the hold, so a hero caught in the air by a door or a scroll still falls.
  if (!p.onGroundOrPlatform()) {
    const fix8 waterGravity = p.vy < 0 ? kWaterRiseGravity : hero::kWaterGravity;
    p.vy += game.playerInWater ? waterGravity : hero::kGravity;
  }

  if (hero::isHeld(game)) {
    p.vx = 0;
    if (inState<&GENERAL_TASK::GTS_P_Move>()) {
      p.clear(StateBit::kOnLadder);
      hero::stand(*this);
    }
    return;
  }

  const bool wanted = wantsToMove(game, p);
  const bool moving = wanted && p.pattern != HeroPattern::kThrowGround;
  if (game.stageNo == Stage::kPrism) {
    CalMove_Ice(moving);
  } else if (moving) {
    CalMove_child();
  } else {
    p.vx = 0;
  }
  // Asks for wanted, not moving: a throw stops him but keeps the bit, so he runs on without a
  // second short step. It must come before conveyors and wind add to vx.
  if (!wanted && p.vx == 0) p.clearEvents(kRunStarted);

  if (game.conveyorLeft) p.vx -= kConveyorPush;
  if (game.conveyorRight) p.vx += kConveyorPush;
  if (!game.bossFightOn) p.vx += windSign(game) * kWindPush;
  hero::pushByBossWind(game, p);
}

// A run starts with one short step, so that a tap places him to the pixel.
void GENERAL_TASK::CalMove_child() {
  GT_PARAM& p = *param;
  const bool starting = p.reqAnim == HeroAnim::kRun && !(p.eventBits & kRunStarted);
  // The first frame of a run moves him 1 px and the second 7 more; in the air he has the full
  // speed at once.
  p.vx = p.forward(starting ? kFirstStep : kRunSpeed);
  p.eventBits |= kRunStarted;
}

void GENERAL_TASK::CalMove_Ice(bool moving) {
  APPLET& game = *applet;
  GT_PARAM& p = *param;
  if (!moving) return coastOnIce(game, p);

  if (game.onIce) {
    runOnIce(*this);
  } else {
    CalMove_child();
  }
  // The frozen cavern's water is thick: three quarters of the speed.
  if (game.playerInWater) {
    // The run speed is set afresh, or a speed kept on the ice would lose a quarter again in each
    // frame. 7 px become 3.5 + 1.75 = 5.25.
    if (wantsToMove(game, p)) CalMove_child();
    p.vx = (p.vx >> 1) + (p.vx >> 2);
  }
}

void GENERAL_TASK::SetLimitSetMoveY() { param->vy = std::min(param->vy, kMaxFallSpeed); }

// Carried through a vertical screen flip, after which he goes on with what he was doing.
uint16_t GENERAL_TASK::GTS_P_Scroll() {
  GT_PARAM& p = *param;
  if (p.has(StateBit::kOnLadder)) {
    ++hero::climbSteps(p);
    hero::mirrorEverySecondRung(p);
  }
  if (applet->udScrollFlag == Flip::kUp) p.vy = -kFlipDrift;
  if (applet->udScrollFlag == Flip::kDown) p.vy = kFlipDrift;
  p.vx = 0;
  p.Move();
  Common10();

  if (applet->udScrollFlag == Flip::kNone) {
    // The drift of the flip has overwritten vy, so the speed kept from before comes back here, and
    // y loses its fraction of a pixel.
    changeState(prevStateFunc);
    p.vy = hero::speedBeforeFlip(p);
    p.y = px(p.pixelY());
  }
  return kStay;
}

// The end of each of his frames in play.
void GENERAL_TASK::Common10() {
  if (!applet->playerFrozen) ActionSub();
  ShotAnimCheck();
  if (!applet->playerNoHit) applet->gtManager.BeingRequest(this);
  checkSavePoint(*applet);
}

void GENERAL_TASK::ShotAnimCheck() {
  APPLET& game = *applet;
  GT_PARAM& p = *param;
  if (game.playerFrozen) return;

  // A pull sets the timer to 3, and the firing pattern shows while it reads 2, 1 and 0; the frame
  // after that clears the bit and brings back the plain pattern. A shield's pull leaves the bit
  // unset, so its timer is counted down here.
  if (!p.has(StateBit::kShooting)) {
    if (game.curWeapon == Weapon::kShield && p.poseTimer > 0) --p.poseTimer;
  } else if (p.poseTimer > 0) {
    if (--p.poseTimer == 0) game.boomerangHold = false;
    p.pattern = hero::firingPattern(p, game.curWeapon);
  } else {
    p.clear(StateBit::kShooting);
    p.poseTimer = 0;
    game.boomerangHold = false;
    p.pattern = hero::plainPattern(p, game.curWeapon);
  }
}
