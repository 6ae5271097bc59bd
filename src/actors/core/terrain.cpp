// Keeps actors on, under and beside the chips of the map.
#include <cstdlib>
#include <optional>

#include "actors/core/chip_probe.h"
#include "actors/core/numbers.h"
#include "actors/player/hero.h"
#include "data/boss_rooms.h"

namespace {

constexpr fix8 kBubbleHalfWidth = px(3);
constexpr fix8 kGroundPull = px(1);  // Keeps a standing hero pressed to the floor.
constexpr fix8 kSlipPastSpeed = px(14) + 1;
constexpr int kMostSweptRows = 3;
constexpr fix8 kArmourHeadroom = px(20);

// Limits of the hero's x.
constexpr int kStageLeftLimit = 9;
constexpr int kViewLeftLimit = 7;
constexpr int kHeldLeftLimit = 16;
constexpr int kHeldRightLimit = 248;

// Places with rules of their own.
constexpr int kShaftBlock = 5, kShaftLeft = 1301, kShaftRight = 1459;  // The second fortress.
constexpr int kSkyEndBlock = 22, kSkyEndX = 249;
constexpr int kBlastTurnColumn = 1, kBlastTurnRow = 8;
constexpr int kLastArenaFloorY = kArenaFloorY + kChipSize;

bool isHero(const GT_PARAM& p) { return p.chara == Chara::kPlayer; }

bool isFloor(int chip) {
  return chip == Chip::kSolid || chip == Chip::kConveyorLeft || chip == Chip::kConveyorRight ||
         chip == Chip::kIce || chip == Chip::kSolidUnderWater;
}

bool isWater(int chip) {
  return chip == Chip::kWaterTop || chip == Chip::kSolidUnderWater || chip == Chip::kDeepWater;
}

bool isPit(const APPLET& game, int block, int column) {
  return game.hasBlock(block) && column >= 0 && game.pitMap[block][column % kBlockColumns] == 1;
}

fix8 halfWidth(const GT_PARAM& p) { return px(p.hitSize().w) / 2; }
fix8 height(const GT_PARAM& p) { return px(p.hitSize().h); }

// The chip columns that an actor's feet or head cover.
struct Span {
  Span(const GT_PARAM& p, fix8 half)
      : edge(p.x - half),
        inset(isHero(p) ? px(1) : 0),
        first(toChips(edge + inset)),
        last(toChips(p.x + half - inset)) {}

  int footBlock(APPLET& game, int column) const {
    return blockAt(game, edge + inset + chips(column - first));
  }
  int headBlock(APPLET& game, int column) const {
    const fix8 x = edge + chips(column - first);
    return inset ? blockPast(game, x) : blockAt(game, x);
  }

  fix8 edge, inset;
  int first, last;
};

// In the fortress boss rooms, actors too large for the room ignore its chips.
struct RoomRules {
  bool ceilings = true;
  bool walls = true;
  bool floors = true;
  std::optional<int> floorLine;  // Stands in for the floors.
};

bool inGormRoom(APPLET& game) {
  return game.stageNo == Stage::kFortress5 && game.viewOrder() == kGormRoomOrder;
}

// No chip of the room stops it; it stands on the line, if it has one.
RoomRules chipsIgnored(std::optional<int> floorLine = {}) {
  return {.ceilings = false, .walls = false, .floors = false, .floorLine = floorLine};
}

RoomRules roomRules(APPLET& game, const GT_PARAM& p) {
  const bool fighter = !isHero(p) && game.bossFightOn;
  if (inGormRoom(game)) {
    if (fighter) return chipsIgnored(kArenaFloorY);
    return {.ceilings = false, .walls = isHero(p) && p.vx > 0, .floors = true, .floorLine = {}};
  }
  if (!fighter) return {};
  if (game.stageNo == Stage::kFortress1) return chipsIgnored();
  if (game.stageNo == Stage::kFortress3) return chipsIgnored(kArenaFloorY);
  if (game.stageNo == Stage::kFortress6) return chipsIgnored(kLastArenaFloorY);
  return {};
}

bool liftToLine(const APPLET& game, GT_PARAM& p, int line) {
  if (p.pixelY() <= game.viewTop() + line) return false;
  p.y = px(game.viewTop() + line + 1);
  return true;
}

// Elsewhere the top row of chips reaches up without end; this shaft is open above.
bool inOpenShaft(const APPLET& game, const GT_PARAM& p, int block) {
  return game.stageNo == Stage::kFortress2 && isHero(p) && block == kShaftBlock &&
         p.pixelX() >= kShaftLeft && p.pixelX() <= kShaftRight;
}

bool terrainIsOff(const GENERAL_TASK& task) {
  return task.applet->stageNo == Stage::kFortress3 && task.applet->playerTask &&
         task.hero().hp == 0;
}

int blockBelow(APPLET& game, fix8 x) {
  game.GetBlockPos(toPixels(x) + 1, game.viewTop());
  const int order = game.orderGrid.at(game.queryCol, game.queryRow + 1);
  return order == kNoOrder ? kNoBlock : game.OtoB(order);
}

struct Cell {
  int block, row;
};

// A row under the screen is the first of the screen below, or failing that the last of this one.
Cell reachBelow(APPLET& game, fix8 x, int block, int row) {
  if (row <= kLastRow) return {block, std::max(row, 0)};
  const int below = blockBelow(game, x);
  return below == kNoBlock ? Cell{block, kLastRow} : Cell{below, 0};
}

// ---- Up and down --------------------------------------------------------------------------------

void hitCeiling(GENERAL_TASK& task, const Span& span) {
  APPLET& game = *task.applet;
  GT_PARAM& p = *task.param;
  const bool ceilings = roomRules(game, p).ceilings;
  const fix8 reach = height(p) + (p.chara == Chara::kArmour ? kArmourHeadroom : 0);

  for (int column = span.first; column <= span.last; ++column) {
    const int block = span.headBlock(game, column);
    if (block == kNoBlock && (p.chara == Chara::kItem1 || p.chara == Chara::kItem2)) {
      p.set(StateBit::kCeiling);
    }
    if (!ceilings) continue;
    for (int worldRow = toChips(p.oldY - height(p)); worldRow >= toChips(p.y - reach); --worldRow) {
      const int row = screenRow(game, worldRow);
      if (row < 0 && inOpenShaft(game, p, block)) continue;
      const int chip = chipAt(game, block, column, clampRow(row));
      if (!isFloor(chip) && chip != Chip::kShutter) continue;
      p.vy = 0;
      p.y = chips(worldRow + 1) + reach;
      p.set(StateBit::kCeiling);
      // The hero's next column may have a lower ceiling, which must not end up inside his head.
      if (!isHero(p)) return;
      break;
    }
  }
}

void land(const APPLET& game, GT_PARAM& p, int worldRow) {
  p.y = chips(worldRow);
  if (game.bossIntroOn) {
    p.vy = 0;
  } else if (isHero(p)) {
    p.vy = kGroundPull;
  }
  p.set(StateBit::kOnGround);
  p.clear(StateBit::kRiding);
}

// Whether the ladder chip in `cell` is a ladder's top and carries this actor.
bool standsOnLadder(GENERAL_TASK& task, Cell cell, int column) {
  APPLET& game = *task.applet;
  const GT_PARAM& p = *task.param;
  const bool pickUp =
      task.inState<&GENERAL_TASK::GTS_Item>() || task.inState<&GENERAL_TASK::GTS_ItemBoss>();
  const bool climbing = p.reqAnim == HeroAnim::kClimb || p.reqAnim == HeroAnim::kLadderTop;
  if (cell.row == 0 || pickUp || climbing) return false;

  if (p.chara == Chara::kHardHat || p.chara == Chara::kRollingBubble ||
      (isHero(p) && game.ladderJumpOff)) {
    game.ladderJumpOff = false;
    return false;
  }
  return chipAt(game, cell.block, column, cell.row - 1) == Chip::kEmpty;
}

bool landOnChip(GENERAL_TASK& task, Cell cell, int column, int worldRow) {
  APPLET& game = *task.applet;
  GT_PARAM& p = *task.param;
  const int chip = chipAt(game, cell.block, column, cell.row);
  const bool jumping = task.inState<&GENERAL_TASK::GTS_P_Jump>();

  if (isFloor(chip)) {
    if (jumping) game.landedFlag = true;
  } else if (chip == Chip::kLadder && standsOnLadder(task, cell, column)) {
    if (jumping) task.playSound(Sound::kLand);
  } else {
    if (isHero(p) && (chip == Chip::kEmpty || chip == Chip::kWaterTop)) game.splashDone = false;
    return false;
  }
  land(game, p, worldRow);
  return true;
}

void hitFloor(GENERAL_TASK& task, const Span& span) {
  APPLET& game = *task.applet;
  GT_PARAM& p = *task.param;
  const RoomRules rules = roomRules(game, p);

  for (int worldRow = toChips(p.oldY); worldRow <= toChips(p.y); ++worldRow) {
    const int row = screenRow(game, worldRow);
    for (int column = span.first; column <= span.last; ++column) {
      const int block = span.footBlock(game, column);
      if (block == kNoBlock && (p.chara == Chara::kItem2 || p.chara == Chara::kItem3)) return;
      if (!rules.floors) {
        if (rules.floorLine && liftToLine(game, p, *rules.floorLine)) p.set(StateBit::kOnGround);
        return;
      }
      if (block == kNoBlock) continue;
      if (row < 0 && inOpenShaft(game, p, block)) break;

      Cell cell = {block, clampRow(row)};
      if (isHero(p)) {
        if (row == kLastRow && isPit(game, block, column)) return;
        cell = reachBelow(game, span.edge + span.inset + chips(column - span.first), block, row);
      }
      if (landOnChip(task, cell, column, worldRow)) return;
    }
  }
}

// ---- Left and right -----------------------------------------------------------------------------

// The tower's path turns left on one screen, where the view follows the hero.
bool viewEdgeBlocks(APPLET& game) {
  if (game.stageNo != Stage::kBlast) return true;
  const int blockToLeft = game.GetBlockNo(game.viewLeft() - kBlockWidth, game.viewTop());
  if (game.queryCol != kBlastTurnColumn || game.queryRow != kBlastTurnRow) return true;
  return blockToLeft == kNoBlock && game.BackScrollLimitCorrection(false);
}

void keepHeroInBounds(APPLET& game, GT_PARAM& p) {
  if (game.keepInView) {
    p.x = std::clamp(p.x, px(kHeldLeftLimit) - game.scrollX, px(kHeldRightLimit) - game.scrollX);
  }
  if (toPixels(p.x + p.vx) < kStageLeftLimit) p.x = px(kStageLeftLimit);
  if (viewEdgeBlocks(game)) {
    const fix8 limit = px(game.viewLeft() + kViewLeftLimit);
    if (p.x + p.vx < limit) p.x = limit;
  }
}

void placeBeside(GT_PARAM& p, int column) {
  p.x = p.vx > 0 ? chips(column) - halfWidth(p) - 1 : chips(column + 1) + halfWidth(p) + px(1) + 1;
}

void reachEndOfMap(GENERAL_TASK& task, int column) {
  GT_PARAM& p = *task.param;
  if (isHero(p)) return placeBeside(p, column);
  const bool vanishes =
      p.chara == Chara::kRollingBubble || p.chara == Chara::kItem1 || p.chara == Chara::kItem3;
  if (vanishes && !(task.flags & TaskFlag::kDelete)) {
    task.markForRemoval();
    task.uncountShot();
  }
}

void meetShutter(GENERAL_TASK& task, int block, int column) {
  GT_PARAM& p = *task.param;
  const bool opens = isHero(p) && !task.heroDying();
  if (opens && !task.applet->doorMoving()) task.applet->Door_Open();
  p.x = chips(column) - halfWidth(p) - 1;
  if (opens) {
    // The door is about to carry him forwards, so a jump must not leave his head above its frame.
    const int headRow = clampRow(screenRow(*task.applet, toChips(p.y - height(p))));
    if (isFloor(chipAt(*task.applet, block, column, headRow))) p.y = std::max(p.y, p.oldY);
    task.LandHit();
  } else {
    p.set(StateBit::kWallRight);
  }
  p.vy = 0;
}

// Tests one column beside the actor, at the height he had before this frame's move.
bool stopAtColumn(GENERAL_TASK& task, fix8 probeX, int block) {
  APPLET& game = *task.applet;
  GT_PARAM& p = *task.param;
  const int column = toChips(probeX);

  for (int worldRow = toChips(p.oldY - height(p)); worldRow <= toChips(p.oldY - px(1));
       ++worldRow) {
    const int row = screenRow(game, worldRow);
    if (row < -1 && inOpenShaft(game, p, block)) continue;
    const Cell cell = reachBelow(game, probeX, block, row);
    const int chip = chipAt(game, cell.block, column, cell.row);

    if (chip == Chip::kShutter && p.vx > 0) {
      meetShutter(task, block, column);
      return true;
    }
    const bool wall =
        isFloor(chip) || chip == Chip::kShutter || (chip == Chip::kPlayerWall && isHero(p));
    if (!wall || (isHero(p) && task.WallPassCheck(column % kBlockColumns, height(p), block))) {
      continue;
    }
    placeBeside(p, column);
    p.set(p.vx > 0 ? StateBit::kWallRight : StateBit::kWallLeft);
    return true;
  }
  return false;
}

// ---- Water, ice and conveyors -------------------------------------------------------------------

void splash(GENERAL_TASK& task, int row) {
  APPLET& game = *task.applet;
  task.createEffect(Chara::kWater, task.param->pixelX(), game.viewTop() + (row - 1) * kChipSize,
                    ImageSet::kWater, WaterAnim::kSplash, Kind::kWater, DrawPri::kEffect);
  task.playSound(Sound::kSplash);
  game.splashDone = true;
}

void feelUnderfoot(GENERAL_TASK& task, int chip, int row) {
  APPLET& game = *task.applet;
  if (game.playerTerrainPass) {
    if (chip == Chip::kIce) game.onIce = true;
    if (isWater(chip)) task.param->inWater = 1;
    if (chip == Chip::kDeepWater && !game.splashDone) splash(task, row);
  }
  if (game.timeStopOn) return;
  if (chip == Chip::kConveyorLeft) game.conveyorLeft = true;
  if (chip == Chip::kConveyorRight) game.conveyorRight = true;
}

bool headInWater(APPLET& game, const GT_PARAM& p, const Span& span) {
  for (int worldRow = toChips(p.oldY - height(p)); worldRow >= toChips(p.y - height(p));
       --worldRow) {
    const int row = clampRow(screenRow(game, worldRow));
    for (int column = span.first; column <= span.last; ++column) {
      if (isWater(chipAt(game, span.headBlock(game, column), column, row))) return true;
    }
  }
  return false;
}

bool fallsIntoPit(APPLET& game, const GT_PARAM& p) {
  if (p.vy <= 0 || screenRow(game, toChips(p.y)) < kLastRow) return false;
  const Span span(p, halfWidth(p));
  for (int column = span.first; column <= span.last; ++column) {
    if (isPit(game, span.headBlock(game, column), column)) return true;
  }
  return false;
}

// Squeezed through a wall, he would walk or fall for ever where nothing can reach him.
bool isOutOfTheStage(const APPLET& game, const GT_PARAM& p) {
  constexpr int kMargin = 4 * kChipSize;
  const int x = p.pixelX() - game.viewLeft();
  const int y = p.pixelY() - game.viewTop();
  return !game.stageClearState && (x > kBlockWidth + kMargin || y > kBlockHeight + kMargin);
}

}  // namespace

void GENERAL_TASK::LandHit() {
  if (terrainIsOff(*this)) return;
  GT_PARAM& p = *param;
  p.clear(StateBit::kOnGround | StateBit::kCeiling);
  const Span span(p, p.chara == Chara::kRollingBubble ? kBubbleHalfWidth : halfWidth(p));
  if (p.vy < 0) {
    hitCeiling(*this, span);
  } else {
    hitFloor(*this, span);
  }
}

void GENERAL_TASK::WallHit() {
  if (terrainIsOff(*this)) return;
  APPLET& game = *applet;
  GT_PARAM& p = *param;
  if (isHero(p)) {
    keepHeroInBounds(game, p);
  } else if (p.pixelX() < kStageLeftLimit - 1) {
    return;
  }
  p.clear(StateBit::kWall);
  if (p.vx == 0) return;

  const int step = p.vx > 0 ? 1 : -1;
  const int columns = step * (toChips(p.x + step * halfWidth(p)) - toChips(p.oldX));
  const bool heroGoingRight = isHero(p) && step > 0;
  const bool walls = roomRules(game, p).walls;

  for (int k = 0; k <= columns; ++k) {
    if (heroGoingRight && game.stageNo == Stage::kSky && blockAt(game, p.x) == kSkyEndBlock) {
      p.x = px(kSkyEndX) - game.scrollX;
      return;
    }
    const fix8 probeX = p.oldX + chips(step * k);
    const int block = blockAt(game, probeX);
    if (block == kNoBlock) return reachEndOfMap(*this, toChips(probeX));
    if (heroGoingRight && inGormRoom(game) && liftToLine(game, p, kArenaFloorY)) return;
    if (walls && stopAtColumn(*this, probeX, block)) return;
  }
}

// A hero who falls fast would otherwise drop past an opening of his own size in a wall.
int GENERAL_TASK::WallPassCheck(int column, fix8 height, int block) {
  APPLET& game = *applet;
  const GT_PARAM& p = *param;
  if (p.oldY >= p.y || p.onGroundOrPlatform() || std::abs(p.vy) <= kSlipPastSpeed) return 0;

  const int headRow = screenRow(game, toChips(p.oldY - height));
  if (headRow <= 0) return 0;
  const int sweptRows =
      std::min(DivPlus(toPixels(p.y - p.oldY + height), kChipSize), kMostSweptRows);

  int gap = 0;
  for (int i = 0; i < sweptRows; ++i) {
    Cell cell = {block, clampRow(headRow) + i};
    if (cell.row > kLastRow) cell = {blockBelow(game, p.x), cell.row - kBlockRows};
    if (cell.block == kNoBlock) return 0;
    gap = chipAt(game, cell.block, column, cell.row) == Chip::kEmpty ? gap + 1 : 0;
    if (gap == 2) return 1;
  }
  return 0;
}

void GENERAL_TASK::TikeiCheck() {
  if (applet->doorMoving()) return hero().StopMove();
  GT_PARAM& p = *param;
  const fix8 wantedX = p.x;
  WallHit();
  LandHit();
  if (isHero(p)) {
    p.x = wantedX;
    WallHit();
  }
  if (p.touchingWall()) p.vx = 0;
}

void GENERAL_TASK::WaterCheck() {
  APPLET& game = *applet;
  GT_PARAM& p = *param;
  p.inWater = 0;
  if (isHero(p)) game.onIce = game.conveyorLeft = game.conveyorRight = false;

  const Span span(p, halfWidth(p));
  for (int worldRow = toChips(p.oldY); worldRow <= toChips(p.y); ++worldRow) {
    const int row = clampRow(screenRow(game, worldRow));
    for (int column = span.first; column <= span.last; ++column) {
      const int chip = chipAt(game, span.footBlock(game, column), column, row);
      if (isHero(p)) {
        feelUnderfoot(*this, chip, row);
      } else if (isWater(chip) && !(p.chara == Chara::kWater && chip == Chip::kWaterTop)) {
        p.inWater = 1;
      }
    }
  }

  if (!isHero(p)) return;
  if (headInWater(game, p, span)) p.inWater = 1;
  game.playerInWater = p.inWater;
}

// Puts the hero in the state that suits what he stands on, and lets pits take him.
void GENERAL_TASK::LandCheck() {
  APPLET& game = *applet;
  GT_PARAM& p = *param;
  if (!isHero(p) || inState<&GENERAL_TASK::GTS_P_Die>()) return;

  if (!p.onGroundOrPlatform()) {
    const bool helpless = p.reqAnim == HeroAnim::kHurt || p.reqAnim == HeroAnim::kBeam;
    if (!p.has(StateBit::kOnLadder) && !helpless) hero::fall(*this);
  } else if (p.reqAnim == HeroAnim::kJump) {
    if (!game.pressed(Action::kJump) || game.bossIntroOn) hero::run(*this);
  } else if (p.reqAnim == HeroAnim::kClimb) {
    p.clear(StateBit::kOnLadder);
    hero::stand(*this);
  }

  if (fallsIntoPit(game, p) || isOutOfTheStage(game, p)) {
    hero::announceDeath(game);
    changeState(state<&GENERAL_TASK::GTS_P_Die>);
    p.StopMove();
  }
}
