// The hero on ladders.
#include "actors/core/chip_probe.h"
#include "actors/player/hero.h"

namespace {

// Gets the hero onto ladders, moves him along them and lets him off. LadderCheck looks for a
// ladder while up or down is held, and both ways of grabbing end in mount, which installs
// GTS_P_Ladder. From then on obeyKeys moves him, and TopCheck or DownCheck judges the new place
// after the step. The bit kLadderTop tells a hero stepping down onto a ladder from one climbing
// off it, as both use the animation of that name.
constexpr fix8 kClimbSpeed = px(5);
constexpr fix8 kGrabLift = px(2);
constexpr fix8 kStepDownDepth = px(13);
constexpr fix8 kHalfChip = chips(1) / 2;

// In the hero's own column.
bool ladderInRow(GENERAL_TASK& player, int row) {
  APPLET& game = *player.applet;
  const fix8 x = player.param->x;
  return chipAt(game, blockAt(game, x), toChips(x), row) == Chip::kLadder;
}

void mount(GENERAL_TASK& player, int anim) {
  GT_PARAM& p = *player.param;
  // Puts him in the middle of his column: any x in column 5 becomes chips(5) + kHalfChip.
  p.x = chips(toChips(p.x)) + kHalfChip;
  p.StopMove();
  p.set(StateBit::kOnLadder);
  hero::climbSteps(p) = 0;
  player.changeState(state<&GENERAL_TASK::GTS_P_Ladder>, anim);
}

void grabLadderBelow(GENERAL_TASK& player) {
  const APPLET& game = *player.applet;
  GT_PARAM& p = *player.param;
  // On the ground the ladder begins in the row under him; in the air his own row counts.
  const int row = clampRow(shinRow(game, p.y) + (p.onGround() ? 1 : 0));
  if (!ladderInRow(player, row)) return;

  if (p.onGround()) p.set(StateBit::kLadderTop);
  p.y = px(game.viewTop()) + chips(row) + kStepDownDepth;
  mount(player, p.onGround() ? HeroAnim::kLadderTop : HeroAnim::kClimb);
}

void dropOff(GENERAL_TASK& player) {
  player.param->clear(StateBit::kOnLadder);
  hero::fall(player);
}

void climbUp(GENERAL_TASK& player) {
  player.param->y -= kClimbSpeed;
  ++hero::climbSteps(*player.param);
  player.TopCheck();
}

void climbDown(GENERAL_TASK& player) {
  player.param->y += kClimbSpeed;
  ++hero::climbSteps(*player.param);
  player.DownCheck();
}

void obeyKeys(GENERAL_TASK& player) {
  APPLET& game = *player.applet;
  GT_PARAM& p = *player.param;
  const bool up = game.held(Action::kUp);
  const bool down = game.held(Action::kDown);

  // He has just stepped on from above and goes down one step whatever the keys say. Without the
  // bit the same animation means the way off, which the next branch finishes, also without the
  // keys.
  if (p.reqAnim == HeroAnim::kLadderTop && p.has(StateBit::kLadderTop)) {
    p.y += kClimbSpeed;
    p.reqAnim = HeroAnim::kClimb;
    p.clear(StateBit::kLadderTop);
  } else if (p.reqAnim == HeroAnim::kLadderTop) {
    climbUp(player);
  } else if (p.reqAnim == HeroAnim::kClimb && !p.has(StateBit::kShooting)) {
    if (up) {
      climbUp(player);
    } else if (down) {
      climbDown(player);
    }
    hero::mirrorEverySecondRung(p);
  }

  // climbUp may have stood him on the ledge in this very call, and a jump pressed now must not
  // drop him from it.
  if (!up && !down && game.pressed(Action::kJump) && p.reqAnim != HeroAnim::kStand) {
    if (p.pattern == HeroPattern::kLadderTop) game.ladderJumpOff = true;
    dropOff(player);
  }
}

}  // namespace

bool hero::grabLadderAbove(GENERAL_TASK& player) {
  GT_PARAM& p = *player.param;
  const int row = shinRow(*player.applet, p.y);
  if (!ladderInRow(player, row - 1) && !ladderInRow(player, row)) return false;
  p.y -= kGrabLift;
  p.clear(StateBit::kRiding);
  mount(player, HeroAnim::kClimb);
  return true;
}

// One picture, mirrored back and forth, is the whole climbing animation.
void hero::mirrorEverySecondRung(GT_PARAM& p) {
  if (climbSteps(p) < 2) return;
  climbSteps(p) = 0;
  p.turnRound();
}

void GENERAL_TASK::LadderCheck() {
  GT_PARAM& p = *param;
  // On a platform, RideOnCheck looks for the ladder.
  if (hero::isHeld(*applet) || hero::rideMark(p) == hero::kRiding) return;
  p.clear(StateBit::kLadderTop);
  if (p.poseTimer > 0) return;

  if (applet->held(Action::kUp)) {
    hero::grabLadderAbove(*this);
  } else if (applet->held(Action::kDown)) {
    grabLadderBelow(*this);
  }
}

uint16_t GENERAL_TASK::GTS_P_Ladder() {
  APPLET& game = *applet;
  GT_PARAM& p = *param;
  game.MapScrollMove_W();

  // While the view is held for a door or a boss's entrance he shows the climb, but his keys do
  // nothing.
  if (game.scrollHold && (game.doorHold || game.bossIntroOn)) {
    ++hero::climbSteps(p);
    hero::mirrorEverySecondRung(p);
  } else {
    obeyKeys(*this);
  }
  hero::meetTerrain(*this);
  LandCheck();

  if (p.reqAnim != HeroAnim::kLadderTop) {
    // Not the rule of the ground, and not by mistake: on a ladder automatic fire makes no exception
    // for the floater, so a held key lays one after another. That the boomerang and the flame read
    // the held keys without asking for the shot key first comes to the same as on the ground.
    const bool readsHeld = hero::autoFireOn(game) || game.curWeapon == Weapon::kBoomerang ||
                           game.curWeapon == Weapon::kFlame;
    PlayerShot(readsHeld ? game.keyHeld : game.keyTrigger);
  }
  Common10();
  return kStay;
}

// Climbing off takes two calls: the first finds no ladder above, sets him half a chip below the
// chip's top and changes the animation, and the next stands him on that top. In row 0 neither
// happens and he goes on climbing.
void GENERAL_TASK::TopCheck() {
  GT_PARAM& p = *param;
  const int row = screenRow(*applet, toChips(p.y));
  const fix8 chipTop = chips(toChips(p.y));

  if (row > 0 && p.reqAnim == HeroAnim::kLadderTop) {
    p.y = chipTop;
    p.clear(StateBit::kOnLadder);
    hero::stand(*this);
  } else if (row > 0 && !ladderInRow(*this, clampRow(row - 1))) {
    p.y = chipTop + kHalfChip;
    p.reqAnim = HeroAnim::kLadderTop;
  } else {
    p.reqAnim = HeroAnim::kClimb;
  }
}

// The row above counts too: on a ladder that ends in row 3 he still holds on in row 4 and falls
// from row 5.
void GENERAL_TASK::DownCheck() {
  const int row = clampRow(screenRow(*applet, toChips(param->y)));
  if (!ladderInRow(*this, row - 1) && !ladderInRow(*this, row)) dropOff(*this);
}
