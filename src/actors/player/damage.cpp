// The hero is knocked back, or dies.
#include "actors/core/shared_words.h"
#include "actors/player/hero.h"
#include "applet/core/applet.h"

namespace {

constexpr fix8 kKnockBackSpeed = 597;
constexpr int kInvincibleFrames = 22;
constexpr int kHurtVibration = 4;

constexpr int kDeathFrames = 40;
constexpr int kDeathVibration = 8;
constexpr int kFastOrbs = 8;
constexpr int kSlowOrbs = 4;
constexpr int kFastOrbAnim = 0;
constexpr int kSlowOrbAnim = 2;
constexpr int kBurstHeight = 10;

// While the dragon's chase scrolls the view, the burst keeps up with it.
constexpr fix8 kChaseOrbSpeed = px(6);
constexpr fix8 kChaseScrollSpeed = px(5);

// Runs once for each hurt, since it sets the kHurt bit that GTS_P_Damage() tests and recover()
// clears.
void beginKnockBack(GENERAL_TASK& player) {
  APPLET& game = *player.applet;
  GT_PARAM& p = *player.param;
  // Must be saved now, because GTS_P_Damage() overwrites vx with the knock-back speed right after
  // this call. Off the ice, zero is kept, so he recovers standing still.
  game.hurtIceVx = game.onIce ? p.vx : 0;
  if (game.ladderHurt) {
    if (!game.playerInWater) p.vy = px(-2);
    game.ladderHurt = false;
    game.ladderJumpOff = true;
  } else {
    p.vy = game.playerInWater ? px(-4) : 0;
  }
  p.invTimer = kInvincibleFrames;
  p.invBits |= InvBit::kBlinkedOff;
  p.set(StateBit::kHurt);
  p.clear(StateBit::kShooting);

  player.createHitSpark();
  player.createEffect(Chara::kSpark, p.pixelX(), p.pixelY(), ImageSet::kPlayer, 1, Kind::kSpark2,
                      DrawPri::kFrontEffect);
}

void recover(GENERAL_TASK& player) {
  APPLET& game = *player.applet;
  GT_PARAM& p = *player.param;
  p.vx = game.hurtIceVx;
  if (game.stageNo == Stage::kPrism) {
    // In this stage a speed that points the way he faces is reversed, so he slides on backwards.
    if (p.forward(p.vx) > 0) p.vx = -p.vx;
    player.CalMove_Ice(false);
  }
  p.clear(StateBit::kHurt);
  p.poseTimer = 0;
  hero::stand(player);
  game.vibrate.PlayRequest(kHurtVibration);
}

bool chaseScrolls(const APPLET& game) {
  return game.stageNo == Stage::kFortress1 && game.keepInView && !game.bossFightOn;
}

// Takes the scroll speed off the orbs once the chase no longer scrolls; the flag makes this happen
// once. An orb with a table speed of 2 pixels flew at 8 during the chase and goes on at 3. While
// time is stopped the change waits.
void endOrbDrift(APPLET& game) {
  if (!game.deathOrbDrift || chaseScrolls(game) || game.timeStopOn) return;
  game.deathOrbDrift = false;
  for (GENERAL_TASK* orb : game.deathOrbs) {
    if (orb) orb->param->vx -= kChaseScrollSpeed;
  }
}

GENERAL_TASK* createOrb(GENERAL_TASK& player, int slot, int offsetY, int anim) {
  const GT_PARAM& p = *player.param;
  return player.applet->deathOrbs[slot] =
             player.createEffect(Chara::kDeathOrb, p.pixelX(), p.pixelY() + offsetY,
                                 ImageSet::kPlayer, anim, Kind::kDeathOrb, DrawPri::kFrontEffect);
}

// Two orbs circle him for a moment before he bursts.
void crackle(GENERAL_TASK& player) {
  // The orbs start 20 and 4 pixels above his position. They use slots 0 and 1, where
  // callOffDeath() finds them if he is reprieved; otherwise burst() puts its first two orbs there.
  for (int i = 0; i < 2; ++i) {
    GENERAL_TASK* orb = createOrb(player, i, 16 * i - 20, kFastOrbAnim);
    if (!orb) continue;
    orb->param->work[Work::kOrbCircling] = 1;
    orb->param->work[Work::kOrbMirrored] = i;
  }
}

void burst(GENERAL_TASK& player, bool slow) {
  APPLET& game = *player.applet;
  const bool drifts = chaseScrolls(game) && !game.timeStopOn;
  const int anim = slow && !drifts ? kSlowOrbAnim : kFastOrbAnim;
  const int halvings = slow ? 1 : 0;

  for (int i = 0; i < (slow ? kSlowOrbs : kFastOrbs); ++i) {
    // Fast orbs fill slots 0 to 7 and slow ones 8 to 11, so the second ring does not overwrite the
    // first.
    GENERAL_TASK* orb = createOrb(player, slow ? kFastOrbs + i : i, -kBurstHeight, anim);
    if (!orb) continue;
    // The slow ring uses the first four directions of the table at half speed. Only the table
    // value is halved; the chase speed is added whole, or the slow orbs would fall behind the
    // view.
    orb->param->vx = (DeathEffect[i].vx >> halvings) + (drifts ? kChaseOrbSpeed : 0);
    orb->param->vy = DeathEffect[i].vy >> halvings;
    if (drifts) game.deathOrbDrift = true;
  }
}

void hideHero(APPLET& game) { game.gtManager.StateChange(TaskFlag::kHidden, true, Group::kPlayer); }

void jolt(APPLET& game) {
  game.vibrate.PlayRequest(kDeathVibration);
  game.disableSoftKeys();
}

// A hero who falls together with the boss has still won, except among the rematches.
bool isReprieved(const APPLET& game, GT_PARAM& p) {
  // The reprieve is open up to and including the frame of the burst. After that the hero is hidden
  // and playerDead is set, and callOffDeath() undoes neither.
  return hero::deathTimer(p) >= hero::kBurstTime && p.hp <= 0 && game.bossFightOn &&
         game.bossTask && game.bossTask->param->hp <= 0 && game.stageNo != Stage::kFortress5;
}

void callOffDeath(GENERAL_TASK& player) {
  APPLET& game = *player.applet;
  GT_PARAM& p = *player.param;
  if (p.onGround()) {
    hero::stand(player);
  } else {
    hero::fall(player);
  }
  p.poseTimer = 0;
  p.curAnim = -1;
  game.gtManager.Delete(game.deathOrbs[0]);
  game.gtManager.Delete(game.deathOrbs[1]);
}

void leavePlay(APPLET& game) {
  game.media.AllStop();
  game.media.stockBgm = Music::kNone;
  // Normal mode continues without touching the lives. In other modes one is spent for each
  // continue: with one left he goes on with none, and the next death ends the game.
  if (game.gameMode == Mode::kNormal) {
    game.ctrlFunc = scene<&APPLET::GameContinueInit>;
  } else if (game.livesLeft > 0) {
    --game.livesLeft;
    game.ctrlFunc = scene<&APPLET::GameContinueInit>;
  } else {
    game.ctrlFunc = scene<&APPLET::GameOverInit>;
  }
}

}  // namespace

void hero::announceDeath(APPLET& game) {
  game.media.AllStop();
  game.media.stockBgm = Music::kNone;
  game.playSound(Sound::kDeath);
  game.disableSoftKeys();
  game.flameCharging = false;
}

uint16_t GENERAL_TASK::GTS_P_Damage() {
  APPLET& game = *applet;
  GT_PARAM& p = *param;
  if (!p.has(StateBit::kHurt)) beginKnockBack(*this);

  // Set before recover() can run, so that in the last frame the speed which recover() restores is
  // the one that Move() uses. The boss's wind comes after both and acts in either case.
  p.vx = -p.forward(kKnockBackSpeed);
  if (!p.onGroundOrPlatform()) p.vy += game.playerInWater ? hero::kWaterGravity : hero::kGravity;
  if (p.animEnded()) recover(*this);
  hero::pushByBossWind(game, p);

  p.Move();
  hero::meetTerrain(*this);
  LandCheck();
  Common10();
  hero::forgetPlatforms(p);
  game.MapScrollMove_W();
  return kStay;
}

uint16_t GENERAL_TASK::GTS_P_Die() {
  APPLET& game = *applet;
  GT_PARAM& p = *param;
  int32_t& timer = hero::deathTimer(p);
  game.MapScrollMove_W();
  endOrbDrift(game);

  const bool counting = p.has(StateBit::kDeathDone);
  if (!counting) {
    // The count starts only after a frame has set kDeathDone. A pit sets it in the first frame; a
    // hero without health spends that frame on crackle() and sets it in the second. Forty frames
    // then count down to zero, and the one after them leaves play.
    timer = kDeathFrames;
  } else if (timer <= 0) {
    leavePlay(game);
    return kRemove;
  } else {
    --timer;
    // Tested before the burst below, so that a boss who falls by that very frame still saves him.
    if (isReprieved(game, p)) {
      callOffDeath(*this);
      return kStay;
    }
  }

  p.StopMove();
  if (p.hp > 0) {  // A pit: he is simply gone.
    game.media.stockBgm = Music::kNone;
    hideHero(game);
    // The hiding above is repeated in every frame of this branch, but the jolt belongs to the
    // first one only.
    if (!counting) jolt(game);
  } else if (!p.has(StateBit::kDeathBegun)) {
    crackle(*this);
    jolt(game);
    p.set(StateBit::kDeathBegun);
    return kStay;
  } else if (timer == hero::kBurstTime) {
    hideHero(game);
    game.playerDead = true;
    burst(*this, false);
  } else if (timer == hero::kBurstTime - 1) {
    // The slow ring follows one frame after the fast one. The timer passes each value once while
    // counting, so each ring is made once.
    burst(*this, true);
  }
  p.set(StateBit::kDeathDone);
  return kStay;
}
