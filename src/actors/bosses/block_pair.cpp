// The room itself is the boss: fourteen pairs of blocks leave its walls, one pair at a time, and
// join into a drone that hunts the hero.

#include <array>

#include "actors/bosses/boss.h"

namespace {

// Where each block and its partner sleep, in the order they wake.
constexpr int kPairs = 14;
// clang-format off
constexpr std::array<WorldPoint, kPairs> sBlockPairInitPos = {{
    {2600, 1775}, {2600, 1823}, {2600, 1871}, {2648, 1727}, {2728, 1887},
    {2600, 1807}, {2600, 1743}, {2712, 1887}, {2616, 1727}, {2600, 1855},
    {2648, 1887}, {2744, 1887}, {2600, 1839}, {2616, 1887}}};
// Entry for entry the partners of the list above. Sideways pairs share a height; the others stand
// on opposite walls, the partner 16 pixels further right.
constexpr std::array<WorldPoint, kPairs> sBlockPairChildInitPos = {{
    {2776, 1775}, {2776, 1823}, {2776, 1871}, {2664, 1887}, {2744, 1727},
    {2776, 1807}, {2776, 1743}, {2728, 1727}, {2632, 1887}, {2776, 1855},
    {2664, 1727}, {2760, 1727}, {2776, 1839}, {2632, 1727}}};
// clang-format on

enum Heading { kRightwards, kUpwards, kDownwards };

// A block heads for its partner's wall.
constexpr Heading headingOf(int pair) {
  // Pair 0 has both blocks at 1775, so it heads right. Pair 3 goes from 1727 to 1887, a drop of
  // 160, so it heads down; pair 4 goes the other way, so it heads up.
  const int drop = sBlockPairChildInitPos[pair].y - sBlockPairInitPos[pair].y;
  if (drop == 0) return kRightwards;
  return drop > 0 ? kDownwards : kUpwards;
}

constexpr fix8 kClosingSpeed = px(5);
constexpr int kStartDelay = 50;
constexpr int kLifePerBlock = 2;
constexpr int kFlightFrames = 10;
constexpr int kPauseFrames = 10;

struct Block : BossActor {
  // frame() sends kAsleep to sleep(); act() treats the two closing poses alike, and close() tells
  // the partner apart by isPartner.
  enum Pose { kAsleep, kClosing, kPartnerClosing, kAssembling, kHunting };
  int32_t& started = p.work[0];
  int32_t& index = p.work[1];
  int32_t& isPartner = p.work[2];
  int32_t& woken = p.work[3];
  int32_t& pause = p.work[5];
  int32_t& flightTimer = p.work[6];
  ActorRef& partner = self.child[0];

  static GENERAL_TASK* make(APPLET& game, int pair, WorldPoint at) {
    GENERAL_TASK* task = game.EnemyCreate(kNoLink, Chara::kBlockPair, at.x, at.y, Dir::kLeft);
    if (!task) return nullptr;
    // Stored before the block's first frame, because start() looks up the partner's place by it.
    // The partner gets the same index, so both work out the same heading.
    Block{* task}.index = pair;
    task->drawPri = DrawPri::kObject;
    return task;
  }

  uint16_t frame();

  void start() {
    // Guarded until the drone is assembled, so neither a sleeping nor a closing block can be hurt.
    p.guard = 1;
    if (isPartner) return;
    partner = make(game, index, sBlockPairChildInitPos[index]);
    // Marked at once, before its own first frame, or the partner would go on to make a partner
    // too.
    if (partner) Block{* partner}.isPartner = 1;
  }

  void sleep() {
    if (woken) {
      p.reqAnim = kClosing;
      // The room wakes only the first block of a pair; this passes the call on.
      if (partner) partner->param->reqAnim = kPartnerClosing;
    }
    self.ActionSub();
  }

  void act() {
    if (p.reqAnim == kHunting) {
      hunt();
    } else if (p.reqAnim != kAssembling) {
      close();
    } else if (p.animEnded()) {
      p.reqAnim = kHunting;
      p.guard = 0;
      // Full life is given here, when the guard drops, so each drone starts its hunt unhurt.
      p.hp = kFullLife;
    }
    p.Move();
    self.Common03();
  }

  void close() {
    const Heading heading = headingOf(index);
    const fix8 speed = isPartner ? -kClosingSpeed : kClosingSpeed;
    if (heading == kRightwards) {
      p.vx = speed;
    } else {
      p.vy = heading == kDownwards ? speed : -speed;
    }
    // The partner only flies; the first block decides when they have met. If the partner could not
    // be made, the block assembles on the spot.
    if (isPartner || (partner && !meets(*partner->param, heading))) return;

    removeActor(partner);
    // Moves the drone to the middle of the pair. Upright pairs stand 16 pixels apart sideways, so
    // 8 is halfway; sideways pairs join with a gap of under 28 left, and 11 comes close to half.
    p.x += heading == kRightwards ? px(11) : px(8);
    if (heading != kRightwards) p.y += heading == kDownwards ? px(4) : px(-4);
    p.StopMove();
    p.reqAnim = kAssembling;
    self.drawPri = DrawPri::kEnemy;
  }

  bool meets(const GT_PARAM& other, Heading heading) const {
    // Compares where both will be after this frame's move. At 5 pixels a frame each, the gap
    // shrinks by 10, so they meet once it is below 28. Upright pairs meet when they would pass
    // each other.
    if (heading == kRightwards) return other.x + other.vx - (p.x + p.vx) < px(18);
    const fix8 gap = other.y + other.vy - (p.y + p.vy);
    return heading == kDownwards ? gap < 0 : gap > 0;
  }

  // Later drones are faster.
  void hunt() {
    if (pause >= 1) {
      --pause;
      return;
    }
    // Aims once per flight, so the drone goes straight for where the hero was. Pairs 0 to 3 fly at
    // 6 pixels a frame, 4 to 7 at 7, 8 to 11 at 8, and the last two at 9.
    if (flightTimer == 0) self.aimAtHero(px(6 + index / 4), px(-4));
    if (!waited(flightTimer, kFlightFrames)) return;
    pause = kPauseFrames;
    p.StopMove();
  }
};

// The unseen holder of the gauge.
struct Room : BossActor {
  int32_t& started = p.work[0];
  int32_t& current = p.work[1];
  int32_t& blockDestroyed = p.work[2];
  int32_t& startDelay = p.work[3];
  // Shares its word with startDelay. The delay is not read once life has run out, and frame()
  // clears the word before the collapse begins to count in it.
  int32_t& deathCount = p.work[3];

  uint16_t frame() {
    if (self.firstFrame(started)) build();
    if (self.FreezeEnemy()) return kStay;
    // One loss is handled per frame. If wake() finds no block it raises the flag again, and the
    // next frame takes another 2 from the gauge and tries the following pair.
    if (blockDestroyed) {
      blockDestroyed = 0;
      p.hp -= kLifePerBlock;
      if (p.hp >= 1) {
        wake(++current);
      } else {
        deathCount = 0;
      }
    }
    if (p.hp < 1) {
      collapse();
    } else if (startDelay > 0 && --startDelay == 0) {
      wake(0);
    }
    return kStay;
  }

  // The room goes down in its second frame of shaking.
  void collapse() {
    // Read before markKnockOut() changes the bits. In the first frame begun is false and shudder()
    // raises the count to 1; the second frame finds both conditions met and ends the stage, and
    // later counts no longer match.
    const bool begun = p.has(StateBit::kDeathBegun | StateBit::kDeathDone);
    markKnockOut();
    if (begun && deathCount == 1) game.gtManager.BossKnockDown();
    shudder(deathCount);
  }

  void build() {
    startDelay = kStartDelay;
    for (int i = 0; i < kPairs; ++i) {
      game.pairBlock[i] = Block::make(game, i, sBlockPairInitPos[i]);
      // The way a destroyed block reports back. Partners get no parent and so report nothing.
      if (game.pairBlock[i]) game.pairBlock[i]->parent = &self;
    }
  }

  // A block that could not be made counts as destroyed.
  void wake(int pair) {
    if (pair < kPairs && game.pairBlock[pair]) {
      Block{*game.pairBlock[pair]}.woken = 1;
    } else {
      blockDestroyed = 1;
    }
  }
};

uint16_t Block::frame() {
  if (self.firstFrame(started)) start();
  if (p.hp < 1) {
    if (self.parent) Room{* self.parent}.blockDestroyed = 1;
    self.Common01();
    return kRemove;
  }
  if (p.wasHit()) p.invTimer = 1;
  if (!self.FreezeEnemy()) p.reqAnim == kAsleep ? sleep() : act();
  return kStay;
}

}  // namespace

uint16_t GENERAL_TASK::GTS_E_BlockPair() { return Block{*this}.frame(); }
uint16_t GENERAL_TASK::GTS_PR_BlockPair() { return Room{*this}.frame(); }
