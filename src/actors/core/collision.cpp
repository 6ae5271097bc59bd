// The collision pass: shots against enemies, enemies against the hero, pick-ups and spikes.
#include <algorithm>

#include "actors/core/shared_words.h"
#include "actors/player/hero.h"
#include "applet/core/applet.h"

namespace {

constexpr int kBorrowedShotDamage = 4;
constexpr int kSmallRefill = 2;
constexpr int kLargeRefill = 10;
constexpr int kMaxLives = 9;

// ---- Touching -----------------------------------------------------------------------------------

// In view pixels, which always fit the rectangle's 16 bits.
_AEERect hitRect(const APPLET& game, const GT_PARAM& p, fix8 x, fix8 y) {
  const auto [w, h] = p.hitSize();
  // y is the line of the actor's feet: the rectangle stands on it, or hangs from it when upside
  // down. With no offsets, 24 pixels high at view row 100, it covers 76 to 100 upright and 100 to
  // 124 upside down.
  const int offsetY = p.dir & Dir::kUpsideDown ? h - p.rectOffY : p.rectOffY;
  const int left = toPixels(x - px(w) / 2) - game.viewLeft() + p.forward(p.rectOffX);
  const int top = toPixels(y) - h - game.viewTop() + offsetY;
  return {static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(left + w),
          static_cast<int16_t>(top + h)};
}

bool overlapsNow(const APPLET& game, const GT_PARAM& a, const GT_PARAM& b) {
  return APPLET::CollisionCheck(hitRect(game, a, a.x, a.y), hitRect(game, b, b.x, b.y));
}

// Also half-way through this frame's moves, so that fast shots cannot skip a target.
bool touches(const APPLET& game, const GT_PARAM& a, const GT_PARAM& b) {
  if (a.hitSize().w == 0 || b.hitSize().w == 0) return false;
  const auto halfWay = [&](const GT_PARAM& p) {
    // A shot that moved from 100 to 120 in this frame is tested at 120 and at 110. Both actors go
    // back by half of their own move, so the second test compares them at the same moment.
    return hitRect(game, p, p.x - ((p.x - p.oldX) >> 1), p.y - ((p.y - p.oldY) >> 1));
  };
  return overlapsNow(game, a, b) || APPLET::CollisionCheck(halfWay(a), halfWay(b));
}

// Settles by side, character and state who may be struck, before any rectangle is built. Spikes
// are refused because HitCheckHARI() deals with them. Unless hitThrough is set, invincibility
// shields the hero at any time, but the others only during a boss fight; elsewhere a blinking
// enemy can be hit again.
bool mayHit(const APPLET& game, const GT_PARAM& attacker, GENERAL_TASK* being) {
  const GT_PARAM& target = *being->param;
  if (target.hitSide == attacker.hitSide || attacker.chara == Chara::kSpikes) return false;
  if (target.chara == Chara::kGoblin && attacker.chara == Chara::kStickyBomb) return false;
  if (game.bossFightOn && target.wasHit()) return false;
  const bool shielded = target.invincible() && !target.hitThrough;
  return !(shielded && (game.bossFightOn || being == game.playerTask));
}

// ---- The hero's shots ---------------------------------------------------------------------------

// Forming or circling, the ring guards the hero: nothing knocks it off, and a survivor uses it up.
bool isCirclingShield(const GT_PARAM& shot) {
  return shot.chara == Chara::kOrbitShield &&
         (shot.reqAnim == ShieldAnim::kForming || shot.reqAnim == ShieldAnim::kCircling);
}

bool isBlasting(const GT_PARAM& bomb) {
  return bomb.reqAnim == BombAnim::kCoreBlast || bomb.reqAnim == BombAnim::kSideBlast ||
         bomb.reqAnim == BombAnim::kOuterBlast;
}

// The weapon in the hero's hand counts, not the one that fired the shot.
int damageColumn(int weapon, const GT_PARAM& shot) {
  const int chargeLevel = shot.work[Work::kFlameLevel];
  if (weapon == Weapon::kFlame && chargeLevel == 1) return DamageColumn::kFlameLevel1;
  if (weapon == Weapon::kFlame && chargeLevel == 2) return DamageColumn::kFlameLevel2;
  // A side blast is left out, so it does the same damage as a bomb that has not gone off.
  if (weapon == Weapon::kBomb &&
      (shot.reqAnim == BombAnim::kCoreBlast || shot.reqAnim == BombAnim::kOuterBlast)) {
    return DamageColumn::kBombBlast;
  }
  return weapon;
}

// While guard is up, shotHitsEnemy() passes the bomb over, so it can neither do damage nor be
// stopped a second time.
void stopBomb(GT_PARAM& bomb) {
  bomb.StopMove();
  bomb.work[Work::kBombFuse] = 0;
  bomb.reqAnim = BombAnim::kExploding;
  bomb.guard = 1;
}

void useUp(GENERAL_TASK& shot) {
  GT_PARAM& p = *shot.param;
  if (isCirclingShield(p)) {
    p.work[Work::kShieldUsedUp] = 1;  // It ends itself.
    return;
  }
  shot.markForRemoval();
  // A bomb removed during one of its blast animations is not taken off the shot count here; one
  // that is still flying or stuck is.
  const bool exploded = shot.inState<&GENERAL_TASK::GTS_S_Sticky_Bomb>() &&
                        p.reqAnim >= BombAnim::kCoreBlast && p.reqAnim <= BombAnim::kOuterBlast;
  if (!exploded) shot.uncountShot();
}

void bombFeedsLavaBoss(GT_PARAM& bomb, GT_PARAM& boss) {
  constexpr int kStokedFrames = 18;
  if (bomb.reqAnim == BombAnim::kFlying) {
    stopBomb(bomb);
    if (boss.reqAnim != LavaBossAnim::kDashing) boss.work[Work::kLavaTargetX] = kStokedFrames;
  } else if (isBlasting(bomb)) {
    bomb.reqAnim = BombAnim::kExploding;
    boss.work[Work::kLavaTargetX] = kStokedFrames;
  } else {
    return;
  }
  // Undoes what damageEnemy() has just recorded, so a bomb that feeds the boss does not stand as a
  // weapon hit. A bomb in any other animation has returned above and keeps the record.
  boss.hitWeapon = Weapon::kNone;
}

void damageEnemy(GENERAL_TASK& shot, GT_PARAM& target, int damage) {
  GT_PARAM& p = *shot.param;
  if (target.hp <= 0) return;
  // Damage can be negative, and then it heals; the cap keeps that within a full life.
  target.hp = std::min(target.hp - damage, kFullLife);
  // Special weapons fly on through what they destroy.
  if (target.hp > 0 || p.chara == Chara::kVoltShot) useUp(shot);

  shot.playSound(Sound::kEnemyHit);
  if (p.chara >= Chara::kVoltShot && p.chara <= Chara::kStickyBomb) {
    target.hitWeapon = p.chara - Chara::kVoltShot;
  }
  if (p.chara == Chara::kStickyBomb && target.chara == Chara::kLavaBoss) {
    bombFeedsLavaBoss(p, target);
  }
  if (damage < 0) target.hitWeapon = Weapon::kNone;
}

void bombBreaksLavaDash(GENERAL_TASK& bomb, GENERAL_TASK& boss) {
  constexpr int kFlinchFrames = 8;
  bomb.markForRemoval();
  --bomb.applet->playerShotCount;

  GT_PARAM& p = *boss.param;
  if (p.invTimer <= 0) {
    p.invTimer = kFlinchFrames;
    if (GENERAL_TASK* spark = boss.createHitSpark()) spark->param->vy = px(4);
  }
  p.reqAnim = LavaBossAnim::kBoiling;
  // With guard up, shotHitsEnemy() sends further shots to bounce() instead of damageEnemy().
  p.guard = 1;
  p.clearEvents(EventBit::kAction);
  p.hitWeapon = Weapon::kNone;
  p.work[Work::kLavaWeaving] = 1;
}

void bombMeetsArmour(GENERAL_TASK& shot, GENERAL_TASK& being) {
  GT_PARAM& bomb = *shot.param;
  GT_PARAM& target = *being.param;
  const int chara = target.chara;

  // Only a flying bomb can stick. Any other marks a bomb block as hit, and against anything else
  // it starts to explode if it has not yet begun.
  if (bomb.reqAnim != BombAnim::kFlying) {
    if (chara == Chara::kBombBlock) {
      target.hitWeapon = Weapon::kBomb;
    } else if (bomb.reqAnim != BombAnim::kExploding && !isBlasting(bomb)) {
      stopBomb(bomb);
    }
    return;
  }
  // Takes in every character numbered between these two, so a new one placed among them makes
  // bombs explode at once instead of sticking.
  const bool part = chara >= Chara::kFrogMini && chara <= Chara::kTankHelmet;
  if (part || chara == Chara::kGormMachine || chara == Chara::kGormMachine2) return stopBomb(bomb);

  shot.playSound(Sound::kBombStick);
  bomb.reqAnim = BombAnim::kStuck;
  bomb.x += bomb.forward(px(4));
  // These three count as struck even by a bomb that merely sticks. hitThrough lets mayHit() accept
  // hits on them while they blink, until blink() clears it as the timer runs out.
  if (chara == Chara::kSteelBoss || chara == Chara::kSkyBoss || chara == Chara::kBlastBoss) {
    target.hitWeapon = Weapon::kBomb;
    target.hitThrough = 1;
  }
  shot.playSound(Sound::kDeflect);
  if (chara == Chara::kLavaBoss && target.reqAnim == LavaBossAnim::kDashing) {
    bombBreaksLavaDash(shot, being);
  }
}

// Sends a shot into the step or animation in which its own state function lets it glance off.
void deflect(GT_PARAM& shot) {
  switch (shot.chara) {
    case Chara::kVoltShot:
      shot.vx = -shot.vx;
      shot.vy -= px(18);
      break;
    case Chara::kRollingBubble:
      shot.vx = 0;
      shot.vy = px(-22);
      shot.work[Work::kStep] = BubbleStep::kDeflected;
      shot.work[Work::kBubbleDeflected] = 1;
      break;
    case Chara::kTornadoVolley:
      shot.StopMove();
      shot.reqAnim = TornadoAnim::kDeflected;
      break;
    case Chara::kBoomerang:
      // The minus is applied before the shift: at 8 pixels a frame, 2048 becomes -2048 and then
      // -512, which is 2 pixels a frame the other way.
      shot.vx = -shot.vx >> 2;
      shot.vy = px(-35);
      shot.reqAnim = BoomerangAnim::kDeflected;
      shot.work[Work::kStep] = BoomerangStep::kFlying;
      break;
    case Chara::kChargedFlame:
      shot.work[Work::kFlameDeflected] = 1;
      break;
    case Chara::kOrbitShield:
      shot.StopMove();
      shot.dir = Dir::kRight;
      shot.work[Work::kStep] = ShieldStep::kDeflected;
      shot.reqAnim = ShieldAnim::kDeflected;
      break;
    case Chara::kAimedBlade:
      shot.vx = shot.dir == Dir::kLeft ? px(-9) : px(9);
      shot.vy = px(-18);
      shot.work[Work::kBladeDeflected] = 1;
      break;
    default:
      return;
  }
  // From here on shotHitsEnemy() ignores the shot, so it cannot do damage or glance off again.
  // Characters not listed above return before this and stay able to hit.
  shot.guard = 1;
}

// Reached when the target's guard is up or the weapon does nothing to it. A ring still around the
// hero is left as it is, and then the boss is not told of a deflection either.
void bounce(GENERAL_TASK& shot, GENERAL_TASK& being) {
  if (isCirclingShield(*shot.param)) return;
  if (shot.param->chara == Chara::kStickyBomb) {
    bombMeetsArmour(shot, being);
  } else {
    deflect(*shot.param);
    shot.playSound(Sound::kDeflect);
  }
  if (being.param->chara == Chara::kSwiftBoss) being.param->work[Work::kSwiftDeflected] = 1;
}

void shotHitsEnemy(GENERAL_TASK& shot, GENERAL_TASK& being) {
  const bool heroBurst = shot.heroDying() && hero::deathTimer(shot.hero()) <= hero::kBurstTime;
  // A used-up shot is still among the attackers for the rest of the pass, so without the flag test
  // it could strike a second enemy.
  if (shot.param->guard || heroBurst || (shot.flags & TaskFlag::kDelete)) return;

  GT_PARAM& target = *being.param;
  const int damage = weaponDamage(target.chara, damageColumn(shot.applet->curWeapon, *shot.param));
  // A shell knocked off flies without its snail, and any shot smashes it.
  if (target.chara == Chara::kSnail && target.reqAnim == SnailAnim::kFlyingShell) {
    damageEnemy(shot, target, kFullLife);
  } else if (damage != 0 && !target.guard) {
    damageEnemy(shot, target, damage);
  } else {
    bounce(shot, being);
  }
}

// ---- The hero -----------------------------------------------------------------------------------

int modeDamage(const APPLET& game) {
  if (game.gameMode == Mode::kHard) return 1;
  // Before round 6 a boss rush adds nothing. Rounds 6 and 7 both add 1, since 0 is raised to 1;
  // round 8 adds 2, and from round 9 on it is 3.
  if (game.gameMode != Mode::kBossRush || game.bossRushRound < 6) return 0;
  return std::clamp(game.bossRushRound - 6, 1, 3);
}

void enemyHitsHero(APPLET& game, GT_PARAM& enemy, GENERAL_TASK& player) {
  GT_PARAM& p = *player.param;
  const bool borrowed = enemy.has(StateBit::kEnemySide);
  // A shot on loan to the enemy side needs no row and does a fixed 4 points, 5 in hard mode.
  // Anything else without a row does nothing, and that test also keeps row from being null where
  // its damage is read.
  const EnemyRow* row = enemyRow(enemy.chara);
  if (game.stageClearState || p.guard || (!borrowed && !row)) return;

  if (enemy.chara == Chara::kBat) enemy.work[Work::kBatHasBitten] = 1;  // It flies off.
  const int damage = (borrowed ? kBorrowedShotDamage : row->contactDamage) + modeDamage(game);
  // Many blows in one frame must not wrap the byte round to life.
  p.hp = std::max(p.hp - damage, INT8_MIN);

  if (p.hp <= 0) {
    hero::announceDeath(game);
    game.gtManager.ActRequest(&player, state<&GENERAL_TASK::GTS_P_Die>, p.reqAnim);
    return;
  }
  // An enemy moving left has come from the right, so the hero turns right to face it. One that is
  // not moving sideways leaves him as he is.
  if (enemy.vx != 0) p.dir = enemy.vx < 0 ? Dir::kRight : Dir::kLeft;
  // blink() takes this bit off again at the next animation step unless invTimer is running by
  // then.
  p.invBits |= InvBit::kInvincible;
  p.clear(StateBit::kOnLadder);
  if (p.pattern == HeroPattern::kLadder || p.pattern == HeroPattern::kLadderTop) {
    game.ladderHurt = true;
  }
  game.gtManager.ActRequest(&player, state<&GENERAL_TASK::GTS_P_Damage>, HeroAnim::kHurt);
  game.playSound(Sound::kHurt);
}

void collect(APPLET& game, GT_PARAM& item, const GT_PARAM& player) {
  // The item is spent even if the hero has no use for it. A pattern of -1 makes DrawTask() draw
  // nothing.
  item.pattern = -1;
  item.set(StateBit::kTaken);

  const int type = item.reqAnim;
  switch (type) {
    case ItemType::kSmallLife:
    case ItemType::kLargeLife:
      if (player.hp >= kFullLife) break;
      game.refillOn = true;
      // Adds to the refill still owed, so a small and a large item in the same frame give 12.
      game.lifeRefill += type == ItemType::kSmallLife ? kSmallRefill : kLargeRefill;
      break;
    case ItemType::kSmallWeapon:
    case ItemType::kLargeWeapon:
      if (game.curWeapon == Weapon::kBuster || game.WeaponEnergy[game.curWeapon] >= kFullEnergy) {
        break;
      }
      game.refillOn = true;
      game.weaponRefill += type == ItemType::kSmallWeapon ? kSmallRefill : kLargeRefill;
      break;
    case ItemType::kEnergyTank:
      game.playSound(Sound::kExtraLife);
      if (game.energyTanks < kMaxEnergyTanks) ++game.energyTanks;
      break;
    case ItemType::kExtraLife:
      game.playSound(Sound::kExtraLife);
      if (game.livesLeft < kMaxLives) ++game.livesLeft;
      break;
    default:
      break;
  }
}

}  // namespace

// Items are matched with the hero alone; other attackers are tried against each being. Blows take
// effect at once, so attackers later in the list meet the changed life, guard and flags.
void GT_MANAGER::HitCheck() {
  APPLET& game = *applet_;
  if (!game.playerTask) return;
  const GT_PARAM& player = *game.playerTask->param;

  for (GENERAL_TASK* attacker : attackers_) {
    if (!attacker) continue;
    GT_PARAM& a = *attacker->param;
    if (a.hitSide == HitSide::kItem) {
      if (player.hp <= 0) return;
      if (touches(game, a, player)) collect(game, a, player);
      continue;
    }
    for (GENERAL_TASK* being : beings_) {
      if (!being || !mayHit(game, a, being) || !touches(game, a, *being->param)) continue;
      if (a.hitSide == HitSide::kPlayer) {
        shotHitsEnemy(*attacker, *being);
      } else if (being == game.playerTask) {
        enemyHitsHero(game, a, *being);
      }
    }
  }
}

// Spikes skip the usual path: the hero's life goes straight to 0, whatever he had left, and no
// half-way test is made. Invincibility is checked once, before the walk, so a blinking hero
// crosses them unhurt.
void GT_MANAGER::HitCheckHARI() {
  APPLET& game = *applet_;
  if (!game.playerTask || game.stageClearState) return;
  GT_PARAM& player = *game.playerTask->param;
  if (player.invincible()) return;

  // Every spike he touches kills him again; the last request wins, and they are all alike.
  for (GENERAL_TASK* task = first(Group::kEnemy); task; task = task->next) {
    if (task->param->chara != Chara::kSpikes || (task->flags & TaskFlag::kDelete)) continue;
    if (!overlapsNow(game, *task->param, player)) continue;
    player.hp = 0;
    player.reqAnim = HeroAnim::kJump;
    hero::announceDeath(game);
    ActRequest(game.playerTask, state<&GENERAL_TASK::GTS_P_Die>, HeroAnim::kJump);
  }
}
