// Pick-ups. The collision pass gives the hero what they hold, and marks them taken.
#include "applet/core/applet.h"
#include "data/boss_rooms.h"

namespace {

// Runs items placed in the map, items dropped by enemies and the boss item, until they are taken,
// time out or leave the screen.
constexpr int kDroppedLifetime = 70;
constexpr fix8 kItemGravity = px(6);

void setEntryFlag(std::vector<MAP_LIST<MAP_ENTRY>>& lists, const GT_PARAM& p, uint8_t flag) {
  // A dropped item did not come from a map entry, so there is no flag to set.
  if (p.has(StateBit::kDropped)) return;
  if (MAP_ENTRY* entry = linkedEntry(lists, p.spawnLink)) entry->flag = flag;
}

}  // namespace

uint16_t GENERAL_TASK::GTS_Item() {
  GT_PARAM& p = *param;
  int32_t& age = p.work[0];
  int32_t& started = p.work[1];
  firstFrame(started);
  if (p.has(StateBit::kTaken)) {
    setEntryFlag(applet->itemTakenCopy, p, 1);  // Not even a restart brings it back.
    return kRemove;
  }

  if (!FreezeEnemy2()) {
    if (p.has(StateBit::kDropped)) {
      // The age stands still during a freeze, so frozen time does not shorten its life.
      if (age++ >= kDroppedLifetime) return kRemove;
      p.vy += kItemGravity;
    }
    p.Move();
    TikeiCheck();
    ActionSub();
  }
  applet->gtManager.AttackRequest(this);

  if (!ScreenOutCheck(Edge::kAny)) return kStay;
  setEntryFlag(applet->itemList, p, 0);
  return kRemove;
}

uint16_t GENERAL_TASK::GTS_ItemBoss() {
  GT_PARAM& p = *param;
  if (p.has(StateBit::kTaken)) return kRemove;

  const int floor = applet->viewTop() + kArenaFloorY;
  // Tests the next position, so the item stops on the floor instead of sinking in. It has no time
  // limit and stays until taken.
  if (p.pixelY() + toPixels(p.vy) > floor) {
    p.vy = 0;
    p.y = px(floor);
  }
  p.Move();
  ActionSub();
  applet->gtManager.AttackRequest(this);
  return kStay;
}
