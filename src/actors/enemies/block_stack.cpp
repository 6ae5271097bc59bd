// The block stack creeps left. A hit that it survives flings its blocks at the hero, and new ones
// come up from below.

#include <array>

#include "actors/enemies/enemy.h"

namespace {

constexpr fix8 kGravity = px(4);
constexpr int kShards = 3;

struct Shard : Enemy {
  using Enemy::Enemy;

  int32_t& started = p.work[0];
  // Must be set before the first frame, because start() chooses by it between a leap and a place
  // 256 px further down.
  int32_t& returning = p.work[1];
  int32_t& bounced = p.work[2];
  int32_t& delay = p.work[3];
  bool finished = false;

  void start() override {
    p.guard = 1;
    if (returning) {
      p.y += px(256);
    } else {
      p.vy = px(-13);
    }
  }
  // A returning shard begins far below the view, so the edges count only for one that was flung.
  bool outside() override { return finished || (!returning && Enemy::outside()); }
  void gone() override;

  void act() {
    returning ? comeBack() : tumble();
    if (!finished) self.Common03();
  }

  void tumble() {
    // The first landing stops it and gives a small hop of 6 px a frame; the second blows it up.
    if (!p.onGround()) {
      fall(kGravity);
    } else if (!bounced) {
      p.vx = 0;
      p.vy = px(-6);
      bounced = 1;
    } else {
      self.Common01(0, 0);
      finished = true;
      return;
    }
    moveThroughTerrain();
  }

  void comeBack() {
    // With a delay of 10 it waits ten frames and then climbs 19 px a frame, until the next step
    // would take it above the head or the head is gone.
    if (delay >= 1) {
      --delay;
    } else {
      p.vy = px(-19);
      finished = !self.parent || p.y + p.vy < self.parent->param->y;
    }
    if (!finished) p.Move();
  }
};

struct Head : Enemy {
  using Enemy::Enemy;

  enum Pose { kWhole, kBroken };
  int32_t& started = p.work[0];
  // Counts the shards of the current round that are finished or could not be made. At three, act()
  // goes on to the next stage.
  int32_t& shardsDone = p.work[1];
  int32_t& recalled = p.work[2];

  void start() override { makeBlocks(); }
  // Slots 0 and 1 hold blocks while the stack is whole and shards while it is broken; slot 2 only
  // ever holds a shard.
  void gone() override {
    removeBlocks();
    if (game.timeStopOn) removeActor(self.child[2]);
  }

  void die() override {
    self.Common01(0, -32);
    self.dropItem();
  }

  void hurt() override {
    constexpr std::array<int, kShards> kHeights = {0, -16, -48};
    constexpr std::array<fix8, kShards> kSpeeds = {1072, 2256, 3232};
    Enemy::hurt();
    p.reqAnim = kBroken;
    p.vx = 0;
    p.y -= px(32);
    // Guarded until rebuild(), so a second hit cannot start another break while shards are still
    // out.
    p.guard = 1;
    recalled = 0;
    // The blocks must go before the loop, which puts shards in the same slots.
    removeBlocks();
    for (int i = 0; i < kShards; ++i) {
      if (GENERAL_TASK* shard = makeShard(i, kHeights[i]))
        shard->param->vx = towardsHero(kSpeeds[i]);
    }
  }

  void act() {
    fallUnlessGrounded(kGravity);
    if (p.reqAnim == kWhole) {
      p.vx = px(-1);
    } else if (shardsDone >= kShards) {
      // Cleared before the next stage, since makeShard() may raise it at once for a shard that
      // fails. The first full count calls the shards back, the second rebuilds the stack.
      shardsDone = 0;
      recalled ? rebuild() : recall();
    }
    moveThroughTerrain();
    self.Common03();
  }

  void recall() {
    constexpr std::array<int, kShards> kHeights = {0, -4, -5};
    recalled = 1;
    for (int i = 0; i < kShards; ++i) {
      if (GENERAL_TASK* task = makeShard(i, kHeights[i])) {
        Shard shard{*task};
        shard.returning = 1;
        // Delays of 10, 11 and 12 frames make the shards come up one after another.
        shard.delay = 10 + i;
      }
    }
  }

  void rebuild() {
    p.reqAnim = kWhole;
    p.guard = 0;
    makeBlocks();
  }

  // A shard that cannot be made is not waited for.
  GENERAL_TASK* makeShard(int slot, int dy) {
    self.child[slot] = makePart(Chara::kBlockStackShard, 0, 0, dy);
    if (!self.child[slot]) ++shardsDone;
    return self.child[slot];
  }

  void makeBlocks() {
    for (const int i : {0, 1}) self.child[i] = makePart(Chara::kBlockStackBody, i);
  }

  void removeBlocks() {
    for (const int i : {0, 1}) removeActor(self.child[i]);
  }
};

// Stands after Head because it needs the full type. It runs for a shard that dies as well as for
// one that leaves, so neither holds up the count.
void Shard::gone() {
  if (self.parent) ++Head{*self.parent}.shardsDone;
}

struct Block : Enemy {
  using Enemy::Enemy;

  int32_t& started = p.work[0];

  void start() override { p.guard = 1; }
  // A block lasts as long as its head and ignores the edges of the screen.
  bool outside() override { return !self.parent; }
  void act() {
    if (self.parent) placeOn(*self.parent);
    self.Common03();
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_BlockStack() { return enemyFrame(Head{*this}); }
uint16_t GENERAL_TASK::GTS_E_BlockStack_Body() { return enemyFrame(Block{*this}); }
uint16_t GENERAL_TASK::GTS_E_BlockStack_Hahen() { return enemyFrame(Shard{*this}); }
