// The steps that all enemies share.
#include "applet/core/applet.h"

namespace {

// The angler's lamp is small, but belongs to a large body.
constexpr int kAnglerExtraLeft = 64;
constexpr int kAnglerExtraRight = 48;

constexpr int kLowLife = 9;

}  // namespace

// The plain form also drops a pick-up. The forms that take an offset or a point only explode, so
// their callers drop one themselves if they want it.
void GENERAL_TASK::Common01() {
  Common01(0, 0);
  dropItem();
}

void GENERAL_TASK::Common01(int dx, int dy) {
  Common01Ex(param->pixelX() + dx, param->pixelY() + dy);
}

void GENERAL_TASK::Common01Ex(int x, int y) {
  createEffect(Chara::kExplosion, x, y, ImageSet::kExplosion, 0, Kind::kExplosion,
               DrawPri::kEffect);
}

GENERAL_TASK* GENERAL_TASK::createHitSpark() {
  GENERAL_TASK* spark = createEffect(Chara::kSpark, param->pixelX(), param->pixelY(),
                                     ImageSet::kPlayer, 0, Kind::kSpark1, DrawPri::kFrontEffect);
  // The parent is what GTS_E_Spark1() follows. The spark may be null, and callers get that null
  // back.
  if (spark) spark->parent = this;
  return spark;
}

void GENERAL_TASK::dropItem() {
  // The position is at the feet, so half the hit height puts the pick-up in the middle of the
  // body.
  applet->ItemCreate2(GetDropItemNo(), param->pixelX(), param->pixelY() - param->hitSize().h / 2);
}

// A hero who is low on life finds large capsules more often than small ones.
int GENERAL_TASK::GetDropItemNo() {
  // Of a hundred rolls, 10 give the likelier capsule, 3 the other, 30 small weapon energy, 5
  // large, and the remaining 52 nothing. Low life swaps only the two capsules.
  const int roll = randomBelow(100);
  const bool low = hero().hp <= kLowLife;
  if (roll < 10) return low ? ItemType::kLargeLife : ItemType::kSmallLife;
  if (roll < 13) return low ? ItemType::kSmallLife : ItemType::kLargeLife;
  if (roll < 43) return ItemType::kSmallWeapon;
  if (roll < 48) return ItemType::kLargeWeapon;
  return ItemType::kNone;
}

// The usual end of an enemy's frame: animate, then enter it both as one that hurts and as one that
// can be hurt.
void GENERAL_TASK::Common03() {
  ActionSub();
  applet->gtManager.AttackRequest(this);
  applet->gtManager.BeingRequest(this);
}

// True once for each flag. Under a time stop it still runs ActionSub() that one time.
bool GENERAL_TASK::firstFrame(int32_t& flag) {
  if (flag != 0) return false;
  flag = 1;
  if (applet->timeStopOn) ActionSub();
  return true;
}

// A frozen enemy skips its animation but still makes both collision requests, so it can hurt and
// be hurt while time stands still.
bool GENERAL_TASK::FreezeEnemy() {
  if (!applet->timeStopOn) return false;
  applet->gtManager.AttackRequest(this);
  applet->gtManager.BeingRequest(this);
  return true;
}

// Only asks, and makes no collision requests.
bool GENERAL_TASK::FreezeEnemy2() { return applet->timeStopOn; }

bool GENERAL_TASK::GTF_Shot_Die() { return applet->ShotDie(); }

int GENERAL_TASK::ScreenOutCheck(int sides) {
  const GT_PARAM& p = *param;
  const auto [w, h] = p.hitSize();
  const fix8 x = p.x + applet->scrollX;
  // scrollX is already in fixed point while scrollY is in whole pixels, hence px() on this line
  // alone.
  const fix8 y = p.y + px(applet->scrollY);
  const bool angler = p.chara == Chara::kAngler;
  // The margin is the whole hit size, not half. An enemy 32 px wide is out on the left below -32,
  // and the angler with the same width only below -96.
  const fix8 left = px(-w - (angler ? kAnglerExtraLeft : 0));
  const fix8 right = px(kBlockWidth + w + (angler ? kAnglerExtraRight : 0));

  return ((sides & Edge::kSides) && (x < left || x > right)) ||
         ((sides & Edge::kTop) && y < px(-h)) ||
         ((sides & Edge::kBottom) && y > px(kBlockHeight + h));
}

// What the player cannot see, he cannot hit.
int GENERAL_TASK::ScreenOutHitCheck() {
  const GT_PARAM& p = *param;
  if (p.chara == Chara::kAngler) return 0;
  const fix8 x = p.x + applet->scrollX;
  // Here half the width is used: the answer is true only when the whole hit rectangle lies beyond
  // the margin on one side. Height is not looked at.
  const fix8 halfWidth = px(p.hitSize().w) / 2;
  return x + halfWidth < px(kViewMargin) || x - halfWidth > px(kBlockWidth - kViewMargin);
}

void GENERAL_TASK::releaseSpawnEntry() {
  // Clearing the flag lets the map place the enemy anew; an actor without a linked entry is passed
  // over.
  if (MAP_ENTRY* entry = linkedEntry(applet->enemyList, param->spawnLink)) entry->flag = 0;
}
