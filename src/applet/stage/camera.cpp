// The view's sideways movement. It follows the hero, and passes from one screen to the next only
// along the stage's path.
#include <algorithm>

#include "actors/core/shared_words.h"
#include "applet/core/applet.h"
#include "data/boss_rooms.h"

namespace {

constexpr int kFollowPoint = 132;  // from the view's left edge
constexpr int kHeroEdgeMargin = 7;

constexpr int kGateMargin = 12;
constexpr int kSlideSpeed = 24;
constexpr fix8 kMarineSlideWalk = px(3);
constexpr fix8 kSlideWalk = 880;

constexpr int kChaseSpeed = 5;
constexpr int kChaseEndX = 3688;

// Where the demolition tower pulls the view left ahead of the hero.
constexpr int kPullCeilingY = -1248;
constexpr int kPullColumn = 1;
constexpr int kPullRow = 8;
constexpr int kPullReach = 48;
constexpr int kPullEndX = 304;
constexpr int kPullAcceleration = 3;
constexpr int kPullTopSpeed = 9;

// The lower part of this screen of the second fortress stage holds the view still.
constexpr int kStillScreen = 14;
constexpr int kStillFromY = 1112;

// Whether the screen beside the hero's, `step` columns away, comes next or before on the path.
bool pathContinues(const APPLET& applet, int step) {
  const int column = applet.queryCol;
  const int row = applet.queryRow;
  return applet.blockGrid.at(column + step, row) != kNoBlock &&
         applet.orderGrid.at(column + step, row) == applet.orderGrid.at(column, row) + step;
}

}  // namespace

void APPLET::MapScrollMove_W() {
  if (stageNo == Stage::kBlast) Map_AutoScroll_C();
  if (stageNo == Stage::kFortress2 && Map_G2_ScrollStop()) return;
  if (stageNo == Stage::kFortress1 && dragonFight) {
    if (bossFightOn || timeStopOn) return;
    moveView(kChaseSpeed);
    Map_G1_ScrollStop();
    return;
  }

  const GT_PARAM& p = hero();
  const fix8 step = p.x - p.oldX;
  const int inView = toPixels(p.x + scrollX);
  if ((step < 0 && inView < kFollowPoint) || (step > 0 && inView > kFollowPoint)) scrollX -= step;
  BackScrollLimitCorrection(true);
  DoorCheck();
}

// Answers 1 when the view has met the end of the path, and with `apply` holds it there.
int APPLET::BackScrollLimitCorrection(bool apply) {
  if (BackScrollMiddleCorrection()) return 1;

  const auto holdAt = [&](int column) {
    if (apply) setViewLeft(column * kBlockWidth);
    return 1;
  };
  heroOrder();
  const int column = queryCol;
  const int lastColumn = gridW - 1;
  const int viewColumn = viewLeft() >> 8;
  if (viewLeft() > lastColumn * kBlockWidth) return holdAt(lastColumn);
  if (viewLeft() < 0) return holdAt(0);
  if (column == 0) return pathContinues(*this, 1) ? 0 : holdAt(0);

  const bool emptyOnLeft = blockGrid.at(column - 1, queryRow) == kNoBlock;
  const bool viewReachesLeft = viewColumn == column - 1;
  if (column == lastColumn) return emptyOnLeft && viewReachesLeft ? holdAt(column) : 0;

  if (!emptyOnLeft) {
    if (viewReachesLeft && !pathContinues(*this, -1)) return holdAt(column);
  } else if (!apply) {
    if (viewLeft() == column * kBlockWidth) return 1;
  } else if (viewReachesLeft) {
    hero().x = std::max(hero().x, px(column * kBlockWidth + kHeroEdgeMargin));
    return holdAt(column);
  }
  return viewColumn >= column && !pathContinues(*this, 1) ? holdAt(column) : 0;
}

int APPLET::BackScrollMiddleCorrection() {
  const int order = heroOrder();
  for (const ScrollGate& gate : kScrollGates) {
    if (gate.stage != stageNo || gate.order != order) continue;
    return (gate.slidesRight && BackScrollMiddleMoveSet(gate.column)) ||
           (gate.barsLeft && BackScrollMiddleStopSet(gate.column));
  }
  return 0;
}

bool APPLET::BackScrollMiddleMoveSet(int column) {
  const int left = column * kBlockWidth;
  const fix8 exitX = px(left + kBlockWidth - kGateMargin);
  GT_PARAM& p = hero();
  if (p.x + p.vx > exitX) {
    p.StopMove();
    p.x = exitX;
    middleScroll = scrollHold = true;
    middleScrollCount = 0;
    ObjectInit();
  }
  if (viewLeft() <= left) return false;
  setViewLeft(left);
  return true;
}

bool APPLET::BackScrollMiddleStopSet(int column) {
  const int left = column * kBlockWidth;
  GT_PARAM& p = hero();
  if (p.x + p.vx < px(left + kGateMargin)) {
    p.vx = 0;
    p.x = px(left + kGateMargin);
  }
  if (viewLeft() >= left) return false;
  setViewLeft(left);
  return true;
}

// One frame of the slide through a gate. Nothing else queries the map meanwhile, so queryCol
// remembers the screen that it started from.
void APPLET::WMiddleScroll() {
  if (middleScrollCount == 0) {
    heroOrder();
    ++middleScrollCount;
    moveView(kSlideSpeed / 2);
    updateMapLayers();
    moveView(kSlideSpeed / 2);
  } else {
    moveView(kSlideSpeed);
  }
  hero().x += stageNo == Stage::kMarine ? kMarineSlideWalk : kSlideWalk;

  const int endX = (queryCol + 1) * kBlockWidth;
  if (viewLeft() <= endX) return;
  setViewLeft(endX);
  middleScroll = false;
  spawnWholeView = true;
  hero().clear(StateBit::kRiding);
}

void APPLET::Map_AutoScroll_C() {
  const GT_PARAM& p = hero();
  if (p.pixelY() <= kPullCeilingY) return;
  heroOrder();
  if (queryCol != kPullColumn || queryRow != kPullRow) {
    autoScrollSpeed = 0;
  } else if (p.x + scrollX < px(kPullReach) && p.pixelX() < kPullEndX) {
    moveView(-autoScrollSpeed);
    autoScrollSpeed = std::min(autoScrollSpeed + kPullAcceleration, kPullTopSpeed);
  }
}

// The end of the chase: the dragon turns to fight.
void APPLET::Map_G1_ScrollStop() {
  if (bossFightOn || !dragonFight || viewLeft() <= kChaseEndX) return;
  setViewLeft(kChaseEndX);
  boss().work[Work::kDragonIntro] = DragonIntro::kStopRequested;
  bossFightOn = true;
  media.playAsStock(Music::kBoss, kPlayLooping);
}

bool APPLET::Map_G2_ScrollStop() {
  return viewOrder() == kStillScreen && hero().pixelY() >= kStillFromY;
}
