/*
 * Weighs a state of the game for the search, and says what phase it is in and which weapons suit
 * it. Everything is computed afresh from the game passed in, which is only read. Boss progress and
 * assets value the state as it stands, while frame gains value only the last frame and have to be
 * asked for after each one. Footing and assets need a living actor for the hero, so ask isLost
 * first.
 */
#include "route/judge.h"

#include <algorithm>
#include <cstdlib>

#include "data/weapon_menu.h"

namespace route {
namespace {

// A point of the hero's life outweighs a point of the boss's, so trading them one for one loses
// 15.
constexpr int kPerHeroLife = 45;
constexpr int kPerBossLife = 30;
constexpr int kPerBlow = 24;
constexpr int kPerBrokenBarrier = 120;
constexpr int kPerFrameWatched = 6;
constexpr int kPerTank = 100;
constexpr int kNearMiss = 56;

// The screens from which the last two special weapons must be in hand.
constexpr int kTurretDoorOrder = 15;
constexpr int kPhantomDoorOrder = 8;

bool barsTheWay(const GT_PARAM& p) {
  return p.chara == Chara::kAngler || p.chara == Chara::kFireDog || p.chara == Chara::kArmour ||
         p.chara == Chara::kCloudRider || p.chara == Chara::kBlockPair ||
         p.chara == Chara::kBombBlock;
}

// Something that the weapon in hand cannot hurt is no target. Bombs are judged by the damage of
// their blast, which has a column of its own.
bool isTarget(const APPLET& game, const GENERAL_TASK& task) {
  const GT_PARAM& p = *task.param;
  const bool wanted = &task == game.bossTask || p.chara == Chara::kTurret || barsTheWay(p);
  const int column =
      game.curWeapon == Weapon::kBomb ? int{DamageColumn::kBombBlast} : game.curWeapon;
  return wanted && (p.eventBits & EventBit::kHittable) && !p.guard &&
         weaponDamage(p.chara, column) > 0;
}

// How close the nearest target is to a shot, from 0 to kNearMiss.
int promise(const APPLET& game, const GT_PARAM& shot) {
  int best = 0;
  for (const GENERAL_TASK* task = game.gtManager.first(Group::kEnemy); task; task = task->next) {
    if (!isTarget(game, *task)) continue;
    const GT_PARAM& p = *task->param;
    const int dx = std::abs(p.pixelX() + p.forward(p.rectOffX) - shot.pixelX());
    const int dy = std::abs(p.pixelY() + p.rectOffY - p.hitSize().h / 2 - (shot.pixelY() - 4));
    // Distance across counts a third of distance up or down, as the shot has yet to fly it. A
    // target 30 pixels ahead and 6 off in height gives 56 - 10 - 6 = 40.
    best = std::max(best, kNearMiss - dx / 3 - dy);
  }
  return best;
}

bool canFire(const APPLET& game, int weapon) {
  return (game.ownedWeapons & WeaponNom2[weapon]) && game.WeaponEnergy[weapon] > 0;
}

}  // namespace

// True only with a boss actor present, which lets the callers below use bossTask without a test.
bool inFight(const APPLET& game) { return game.bossFightOn && !game.bossIntroOn && game.bossTask; }

bool isLost(const APPLET& game) {
  return !game.playerTask || game.playerTask->param->hp < 1 ||
         game.playerTask->inState<&GENERAL_TASK::GTS_P_Die>();
}

bool hasFooting(const APPLET& game) {
  const GT_PARAM& hero = *game.playerTask->param;
  return hero.onGroundOrPlatform() || hero.has(StateBit::kOnLadder);
}

bool isInTransit(const APPLET& game) {
  return game.udScrollFlag != Flip::kNone || game.middleScroll || game.doorMoving() ||
         game.doorState != 0 || game.refillOn;
}

int bossProgress(const APPLET& game) {
  // More than any fight under way can score: a first form yields at most one full life of damage,
  // and the machine's second form at most two.
  constexpr int kWon = 3 * kFullLife * kPerBossLife;
  const bool rematchWon = game.warpAway && game.returnPadOn;
  if (game.stageClearState || rematchWon) return kWon;
  if (!inFight(game)) return 0;

  const GT_PARAM& boss = *game.bossTask->param;
  // Life below zero counts as zero, so a last blow that does too much earns nothing extra.
  int damage = kFullLife - std::max<int>(boss.hp, 0);
  // The machine's second form refills behind its guard.
  if (boss.chara == Chara::kGormMachine2) damage = kFullLife + (boss.guard ? 0 : damage);
  return damage * kPerBossLife;
}

int frameGains(const APPLET& game) {
  // Or a latecomer would look as good as a line that has already sat through these.
  if (game.doorState != 0 || game.bossIntroOn) return kPerFrameWatched;
  int worth = 0;
  for (const GENERAL_TASK* task = game.gtManager.first(Group::kEnemy); task; task = task->next) {
    const GT_PARAM& p = *task->param;
    if (!p.wasHit() || !barsTheWay(p) || (task->flags & TaskFlag::kDelete)) continue;
    // A bomb block pays nothing for blows, only 120 once its life is gone. The others pay 24 for
    // each frame in which they were hit.
    worth += p.chara != Chara::kBombBlock ? kPerBlow : p.hp < 1 ? kPerBrokenBarrier : 0;
  }
  return game.refillOn ? 0 : worth;
}

int assets(const APPLET& game) {
  // A refill still to be poured in counts as life already, but whatever would go beyond a full bar
  // is worth nothing.
  const int life = std::min(game.playerTask->param->hp + game.lifeRefill, kFullLife);
  int worth = life * kPerHeroLife + game.energyTanks * kPerTank;
  for (const int weapon : {Weapon::kBomb, Weapon::kBubble}) worth += 2 * game.WeaponEnergy[weapon];
  worth += 2 * game.weaponRefill * kEnergyPerTick;

  // A shot in the air is not wasted yet.
  const bool bombs = game.curWeapon == Weapon::kBomb;
  // Each shot in flight gives back some of the worth that its energy had, so that firing does not
  // look like a plain loss.
  if (bombs || game.curWeapon == Weapon::kBubble) worth += game.playerShotCount * (bombs ? 40 : 6);
  int best = 0;
  for (const GENERAL_TASK* task = game.gtManager.first(Group::kShot); task; task = task->next) {
    const GT_PARAM& p = *task->param;
    // The kinds of shot follow kVoltShot in the order of the weapons, so this picks the shots of
    // the weapon in hand.
    if (p.chara == Chara::kVoltShot + game.curWeapon) best = std::max(best, promise(game, p));
  }
  // A near miss is worth up to 112 for a bomb, but no more than 18 for other shots.
  return worth + (bombs ? 2 * best : best / 3);
}

std::vector<int> usefulWeapons(const APPLET& game, bool desperate) {
  // The screen under the middle of the view, so between two screens the one that fills more of it
  // decides.
  const int order =
      game.orderGrid.at((game.viewLeft() + kBlockWidth / 2) / kBlockWidth,
                        (game.viewTop() + game.startRowY + kBlockHeight / 2) / kBlockHeight);
  // From these doors on the one weapon is the whole answer, whether `desperate` or not, and even
  // the buster is left out.
  if (game.stageNo == Stage::kFortress4 && order >= kTurretDoorOrder) return {Weapon::kBomb};
  if (game.stageNo == Stage::kFortress6 && order >= kPhantomDoorOrder) return {Weapon::kBubble};

  std::vector<int> weapons = {Weapon::kBuster};
  if (!desperate) return weapons;
  if (inFight(game)) {
    const int boss = game.bossTask->param->chara;
    for (const int weapon :
         {Weapon::kBlade, Weapon::kBoomerang, Weapon::kTornado, Weapon::kBubble}) {
      // Only a weapon that hurts this boss more than the buster is worth a try.
      const bool better = weaponDamage(boss, weapon) > weaponDamage(boss, Weapon::kBuster);
      if (better && canFire(game, weapon)) weapons.push_back(weapon);
    }
  } else if (game.stageNo >= kBossStageCount) {
    for (const int weapon : {Weapon::kBomb, Weapon::kItem1, Weapon::kItem2, Weapon::kItem3}) {
      // An item in hand stays in the list even when its energy has run out.
      if (canFire(game, weapon) || game.curWeapon == weapon) weapons.push_back(weapon);
    }
  }
  return weapons;
}

}  // namespace route
