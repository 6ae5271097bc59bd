// The usual ways to make an actor. Each gives null, and makes nothing, when the pool refuses.
#include "applet/core/applet.h"

namespace {

constexpr int kEnemyLife = 20;
constexpr fix8 kDroppedItemHop = px(-24);

// The boss's row of the gauge colours; for anyone else, the row in use.
int gaugeKindOf(int chara, int current) {
  // clang-format off
  switch (chara) {
    case Chara::kMarineBoss:   return 5;
    case Chara::kSwiftBoss:
    case Chara::kLavaBoss:     return 4;
    case Chara::kFernBoss:     return 14;
    case Chara::kSteelBoss:    return 13;
    case Chara::kSkyBoss:      return 15;
    case Chara::kPrismBoss:    return 12;
    case Chara::kBlastBoss:    return 9;
    case Chara::kDragon:
    case Chara::kGormPhantom:  return 0;
    case Chara::kBlockPair:    return 16;
    case Chara::kTurret:       return 18;
    case Chara::kTank:         return 17;
    case Chara::kGormMachine:
    case Chara::kGormMachine2: return 19;
    // Any other character keeps the row in use, so an ordinary enemy that turns up during a fight
    // does not recolour the boss's gauge.
    default:                   return current;
  }
  // clang-format on
}

int objectPriority(int chara) {
  if (chara == Chara::kPressBlock1 || chara == Chara::kPressBlock2) return DrawPri::kEffect;
  return chara == Chara::kStar ? DrawPri::kStar : DrawPri::kObject;
}

GENERAL_TASK* enterEnemy(GT_MANAGER& pool, int group, int chara, int x, int y) {
  // A character without a row in the enemy table makes nothing, and the caller gets the same null
  // as from a full pool.
  const EnemyRow* row = enemyRow(chara);
  return row ? pool.Entry(group, chara, x, y, row->imageSet, row->firstAnim, row->kind, 0)
             : nullptr;
}

}  // namespace

GENERAL_TASK* APPLET::PlayerCreate(int imageSet, int x, int y, int dir) {
  GENERAL_TASK* player = gtManager.Entry(Group::kPlayer, Chara::kPlayer, x, y, imageSet,
                                         HeroAnim::kBeam, Kind::kPlayerAppear, 0);
  if (!player) return nullptr;
  player->Initialize(DrawPri::kPlayer, dir, kFullLife, kNoLink);
  player->param->keep = 1;

  // The carrier is asked for only once there is a hero. If the pool has no room for it, the hero
  // is still returned, without one.
  GENERAL_TASK* carrier = gtManager.Entry(Group::kCompanion, Chara::kNone, 0, 0, ImageSet::kNone,
                                          -1, Kind::kPlayerCarrier, 0);
  if (carrier) carrier->param->keep = 1;
  return player;
}

GENERAL_TASK* APPLET::EnemyCreate(int link, int chara, int x, int y, int dir) {
  // Set before the pool is asked, so the gauge can change its row even when null is returned.
  bossGaugeKind = gaugeKindOf(chara, bossGaugeKind);
  GENERAL_TASK* enemy = enterEnemy(gtManager, Group::kEnemy, chara, x, y);
  if (enemy) enemy->Initialize(DrawPri::kEnemy, dir, kEnemyLife, link);
  return enemy;
}

GENERAL_TASK* APPLET::EnemyShotCreate(int chara, int x, int y, int dir) {
  GENERAL_TASK* shot = enterEnemy(gtManager, Group::kShot, chara, x, y);
  if (shot) shot->Initialize(DrawPri::kEnemyShot, dir, 0, kNoLink);
  return shot;
}

GENERAL_TASK* APPLET::ItemCreate(int link, int type, int x, int y) {
  // The type goes in as the animation number, which is where collect() looks for it.
  GENERAL_TASK* item =
      gtManager.Entry(Group::kItem, Chara::kItem, x, y, ImageSet::kItems, type, Kind::kItem, 0);
  if (item) item->Initialize(DrawPri::kItem, Dir::kRight, 0, link);
  return item;
}

GENERAL_TASK* APPLET::ItemCreate2(int type, int x, int y) {
  // kNone asks for no item and gives null, just as a refusal by the pool does.
  GENERAL_TASK* item = type == ItemType::kNone ? nullptr : ItemCreate(kNoLink, type, x, y);
  if (!item) return nullptr;
  // Negative is upwards: the item starts by hopping up at 24 pixels a frame.
  item->param->vy = kDroppedItemHop;
  item->param->set(StateBit::kDropped);
  return item;
}

GENERAL_TASK* APPLET::ObjCreate(int kind, int chara, int imageSet, int x, int y, int anim) {
  GENERAL_TASK* object = gtManager.Entry(Group::kObject, chara, x, y, imageSet, anim, kind, 0);
  if (object) object->Initialize(objectPriority(chara), Dir::kRight, 0, kNoLink);
  return object;
}

// The hero forgets his shots after a frame, except a charge he is holding and the sled.
void APPLET::ClearTask() {
  if (flameCharging) return;
  // The walk stops at the sled and leaves it and the later slots alone: of a shot, the sled and
  // another shot, only the first is forgotten. A slot whose actor has been freed reads as null and
  // is simply cleared.
  for (ActorRef& shot : lastShot) {
    if (shot && shot->param->chara == Chara::kItem2) return;
    // Only the reference goes; the shot itself is not removed.
    shot = nullptr;
  }
}
