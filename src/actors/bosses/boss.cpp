// How bosses are shown, hurt and knocked out.

#include "actors/bosses/boss.h"

#include "platform/engine/system.h"

namespace {

constexpr fix8 kShowFloor = px(128);
constexpr fix8 kShowDropSpeed = px(32);
constexpr int kInvincibleFrames = 8;

// The death counter runs down through these.
constexpr int kDeathStart = 40;
// The rush skips two frames of the blaze: the fast ring follows in the second frame of the death,
// not the fourth.
constexpr int kRushDeathStart = 38;
constexpr int kFastRing = 37;
constexpr int kSlowRing = 36;

enum ExplosionAnim { kFastOrb = 1, kBlaze, kSlowOrb };

GENERAL_TASK* makeDeathEffect(const GENERAL_TASK& boss, int anim, int dy) {
  return boss.createEffect(Chara::kExplosion, boss.param->pixelX(), boss.param->pixelY() + dy,
                           ImageSet::kExplosion, anim, Kind::kDeathOrb, DrawPri::kFrontEffect);
}

// Takes its speeds from the first `count` entries of DeathEffect, halved for each step of
// slowdown. An orb that could not be made is left out.
void burstIntoOrbs(const GENERAL_TASK& boss, int anim, int count, int slowdown) {
  for (int i = 0; i < count; ++i) {
    if (GENERAL_TASK* orb = makeDeathEffect(boss, anim, -10)) {
      orb->param->vx = DeathEffect[i].vx >> slowdown;
      orb->param->vy = DeathEffect[i].vy >> slowdown;
    }
  }
}

// BOSS RUSH drops its capsules in the half of the room that the hero is not in, and less life with
// every round.
void dropRushCapsules(const ActorView& boss) {
  APPLET& game = boss.game;
  const bool heroOnRight = boss.hero().pixelX() - 8 - game.viewLeft() > kScreenSize / 2;
  // With the hero on the right and the view at 0, left is 56, and a random offset below 64 keeps
  // the capsule under 120; otherwise they start from 136.
  const int left = game.viewLeft() + (heroOnRight ? 48 : 128) + 8;
  const int y = 64 - boss.p.hitSize().h / 2;
  const auto drop = [&](int type, int dx) { game.ItemCreate2(type, left + dx, y); };
  const auto anywhere = [] { return engine::randomNumber() % 64; };

  const int round = game.bossRushRound;
  // Round 0 gives one large capsule, rounds 1 to 3 give four, three and two small ones 16 pixels
  // apart, round 4 a single small one, and later rounds none.
  if (round == 0) {
    drop(ItemType::kLargeLife, anywhere());
  } else if (round <= 3) {
    for (int i = 0; i < 5 - round; ++i) drop(ItemType::kSmallLife, 16 * i);
  } else if (round == 4) {
    drop(ItemType::kSmallLife, anywhere());
  }

  // Of the 100 rolls, 20 give small weapon energy, the four from 68 to 71 give large, and the rest
  // give nothing.
  const int roll = engine::randomNumber() % 100;
  if (roll < 20) {
    const int dx = anywhere();
    drop(ItemType::kSmallWeapon, dx < 16 ? dx + 4 : dx);
  } else if (roll >= 68 && roll < 72) {
    drop(ItemType::kLargeWeapon, anywhere());
  }
}

void cutTheSound(MEDIA_MANAGER& media) {
  media.stockBgm = Music::kNone;
  media.AllStop();
}

}  // namespace

void BossActor::shudder(int32_t& count, int frames) const {
  // The count belongs to the caller, who must clear it first. Even counts flash and odd ones bang,
  // so 30 frames give 15 of each; then it stays at the limit and nothing more happens.
  if (count >= frames) return;
  if (count++ % 2 == 0) {
    game.whiteFlash = true;
  } else {
    self.playSound(Sound::kEnemyHit);
  }
}

void StageBoss::present(int landingAnim, int framesBeforePose) const {
  int32_t& poseTimer = p.work[Work::kShowPoseTimer];
  int32_t& landed = p.work[Work::kShowLanded];
  if (!landed) {
    p.vy = kShowDropSpeed;
    // Looks one step ahead, so the boss stops exactly on the floor and not up to 32 pixels below
    // it.
    if (p.y + p.vy > kShowFloor) {
      p.y = kShowFloor;
      p.vy = 0;
      landed = 1;
      p.reqAnim += landingAnim;
    }
  } else if (p.reqAnim == landingAnim && waited(poseTimer, framesBeforePose)) {
    // Happens once, since the animation no longer equals landingAnim afterwards. That comparison
    // relies on the boss having come in with animation 0.
    ++p.reqAnim;
  }
  p.Move();
  self.ActionSub();
}

void GENERAL_TASK::BossDamageSet() {
  // A hit during the 8 frames neither renews them nor makes another spark.
  if (param->invTimer > 0) return;
  param->invTimer = kInvincibleFrames;
  createHitSpark();
}

void GENERAL_TASK::BossDie() {
  GT_PARAM& p = *param;
  // The bit is not set here but by bossFrame(), right after the first call. Without that, each
  // frame would start the death afresh and the counter would never reach the rings.
  if (!p.has(StateBit::kDeathBegun)) {
    const bool rush = applet->gameMode == Mode::kBossRush;
    if (applet->bossTask) applet->bossTask->setHidden(true);
    p.bossDeathCount = rush ? kRushDeathStart : kDeathStart;
    for (const int i : {0, 1}) {
      GENERAL_TASK* blaze = makeDeathEffect(*this, kBlaze, rush || i == 0 ? -20 : -4);
      if (blaze) blaze->param->work[Work::kOrbCircling] = i;  // The second one jitters.
      applet->bossDeathFx[i] = blaze;
    }
  } else if (p.bossDeathCount == kFastRing) {
    for (GENERAL_TASK* blaze : applet->bossDeathFx) applet->gtManager.Delete(blaze);
    burstIntoOrbs(*this, kFastOrb, 8, 0);
  } else if (p.bossDeathCount == kSlowRing) {
    burstIntoOrbs(*this, kSlowOrb, 4, 1);
    // Makes bossFrame() remove the boss in this same frame, so this is the last call.
    p.set(StateBit::kDeathDone);
  }
  if (p.bossDeathCount > 0) --p.bossDeathCount;
}

void GENERAL_TASK::BoosKO() {
  if (applet->stageNo != Stage::kFortress5) return applet->gtManager.BossKnockDown();

  cutTheSound(applet->media);
  playSound(Sound::kDeath);
  // From here rematchOver() holds, which clears away the shots still in flight. The stage itself
  // goes on: a rematch does not reach BossKnockDown().
  applet->bossFightOn = false;
  if (applet->gameMode == Mode::kBossRush) {
    dropRushCapsules(*this);
  } else {
    applet->Map_G5_WaterChipClear();
    applet->ItemCreate2(ItemType::kLargeLife, param->pixelX(),
                        param->pixelY() - param->hitSize().h / 2);
  }
  applet->Map_G5_Warp_BossDown();
}

void GT_MANAGER::BossKnockDown() {
  APPLET& game = *applet_;
  cutTheSound(game.media);
  game.playerNoHit = true;
  game.clearHandled = false;
  if (game.stageNo < kBossStageCount) game.playSound(Sound::kDeath);
  // Bosses with a collapse of their own come here directly, without BossDie() or BoosKO().
  game.stageClearState = true;
  game.disableSoftKeys();
}
