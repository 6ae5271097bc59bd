// The tank rolls in and shells the hero. If he climbs past its gun it opens a hatch and lets hard
// hats out. Its head can be hurt; deck, hull and hatch are guarded actors of their own.

#include <array>

#include "actors/bosses/boss.h"
#include "data/resources.h"

namespace {

// Runs the tank and its three parts through one entry function: GTS_E_Tank() takes the poses kDeck
// to kHatch for a part and the others for the tank, so neither may take a pose from the other's
// range. The tank creates the parts, hands them its speed and opens the hatch, while each part
// moves itself. It rolls in, then patrols and attacks until its life is gone, and last it fades
// and removes the parts. Shells and hard hats look after themselves once made.
enum Pose { kIdle, kFiring, kDeck, kHull, kHatch, kRollingIn };

constexpr fix8 kTrackSpeed = px(2);
constexpr fix8 kRollInDistance = px(116);
constexpr fix8 kNearLimit = px(140);  // left of where it starts
constexpr fix8 kFarLimit = px(218);
constexpr int kPauseFrames = 16;
constexpr int kFramesPerAttack = 14;
constexpr int kDeathFrames = 30;
constexpr int kFramesPerFade = 4;
// The tank darkens through its own three palettes and ends in the dragon's burnt-out one: near
// black on any sheet, so it needs no fourth of its own.
constexpr std::array<int, 4> kFadePalettes = {pal::kTank1, pal::kTank2, pal::kTank3, pal::kDragon3};

struct Part : BossActor {
  int32_t& started = p.work[0];
  int32_t& stopped = p.work[1];
  int32_t& open = p.work[2];
  int32_t& shutY = p.work[3];

  uint16_t frame() {
    if (self.firstFrame(started)) {
      p.guard = 1;
      shutY = p.y;
    }
    const bool frozen = self.FreezeEnemy();
    if (frozen) p.vx = 0;
    // Stands before the return for frozen and stopped parts, so the deck still carries the hero
    // while time is stopped and while the tank collapses.
    if (p.reqAnim == kDeck && !game.tankEntering) {
      self.RideOnCheck(p.x - px(86), p.y - px(48), 170, GENERAL_TASK::kRideStrict);
    }
    if (frozen || stopped) return kStay;
    if (p.reqAnim == kHatch) slide();
    p.Move();
    self.Common03();
    return kStay;
  }

  void slide() {
    const fix8 goal = open ? shutY - px(25) : shutY;
    p.vy = open ? px(-3) : px(3);
    // Goes on while the next step stays short of the goal, then snaps to it. Opening takes eight
    // steps of 3 pixels, and the ninth frame closes the last one of the 25.
    if (open ? p.y + p.vy >= goal : p.y + p.vy <= goal) return;
    p.y = goal;
    p.vy = 0;
  }
};

struct Tank : BossActor {
  int32_t& started = p.work[0];
  int32_t& deathCount = p.work[1];
  int32_t& startX = p.work[2];
  int32_t& headingRight = p.work[4];
  int32_t& pause = p.work[5];
  int32_t& attackTimer = p.work[6];
  ActorRef& hatch = self.child[2];

  // A Part only refers to the actor's own data, so a visitor that gets it by value still changes
  // the actor. Parts that could not be created are skipped.
  template <class Visitor>
  void forEachPart(Visitor visit) {
    for (GENERAL_TASK* part : self.child) {
      if (part) visit(Part{*part});
    }
  }

  uint16_t frame() {
    if (!started) start();
    if (self.FreezeEnemy()) {
      p.vx = 0;
      return kStay;
    }
    if (p.reqAnim == kRollingIn) {
      rollIn();
    } else if (p.hp < 1) {
      collapse();
      return kStay;
    } else {
      flashIfHit();
      patrol();
      attack();
    }
    forEachPart([&](Part part) { part.p.vx = p.vx; });
    p.Move();
    self.Common03();
    return kStay;
  }

  void start() {
    started = 1;
    p.reqAnim = kRollingIn;
    p.guard = 1;
    startX = p.x;
    for (const int pose : {kDeck, kHull, kHatch}) {
      // Deck, hull and hatch land in child 0, 1 and 2; the hatch reference above relies on this
      // order.
      self.child[pose - kDeck] = makePart(Chara::kTank, pose);
    }
    showIfFrozen();
  }

  void rollIn() {
    if (game.bossIntroOn) return;
    p.vx = -kTrackSpeed;
    if (p.x + p.vx >= startX - kRollInDistance) return;
    // Leaving this pose opens the way to the life test in frame(). The guard comes off and the
    // deck starts to carry the hero in the same frame.
    p.reqAnim = kIdle;
    p.guard = 0;
    game.tankEntering = false;
  }

  void patrol() {
    if (pause > 0) {
      // pause is flag and count in one. It starts at 1, since 0 means the tank is moving, and the
      // sixteenth call resets it and turns the tank round.
      if (waited(pause, kPauseFrames)) headingRight = !headingRight;
      return;
    }
    p.vx = headingRight ? kTrackSpeed : -kTrackSpeed;
    const fix8 next = p.x + p.vx;
    if (headingRight ? next <= startX - kNearLimit : next >= startX - kFarLimit) return;
    p.vx = 0;
    pause = 1;
  }

  void attack() {
    const fix8 dx = hero().x - p.x;
    const bool heroInFront = dx > px(-224) && dx < px(32);
    const bool due = attackTimer == 0;
    // Counts 0 to 13, so an attack is due every 14 frames, whichever kind it turns out to be. The
    // hatch follows the hero on every frame.
    attackTimer = (attackTimer + 1) % kFramesPerAttack;

    if (hatch) Part{* hatch}.open = !heroInFront;
    p.reqAnim = heroInFront && due ? kFiring : kIdle;
    if (!due) return;
    if (heroInFront) {
      makeShot(Chara::kTankShot, -30, -90);
    } else {
      makeEnemy(Chara::kTankHelmet, -26, -55);
    }
  }

  void collapse() {
    if (deathCount == 1) {
      p.vx = 0;
      forEachPart([&](Part part) {
        // Stopped parts return before their own move, so they are first lined up with the tank's
        // x.
        part.stopped = 1;
        part.p.x = p.x;
        part.p.vx = 0;
      });
      game.gtManager.BossKnockDown();
    }
    // Counts 4, 8, 12 and 16 give fades 0 to 3. Count 0 gives -1 and count 20 gives 4, and the
    // range test drops both.
    const int fade = deathCount / kFramesPerFade - 1;
    if (deathCount % kFramesPerFade == 0 && fade >= 0 && fade < std::ssize(kFadePalettes)) {
      game.SetPaletteEx(slot::kTank, kFadePalettes[fade]);
    }
    shudder(deathCount, kDeathFrames);
    if (deathCount == kDeathFrames) forEachPart([](Part part) { part.self.markForRemoval(); });
  }
};

struct Shell : BossShot {
  using BossShot::BossShot;

  void start() override {
    // Covers the distance in 12 frames, give or take the random 10 pixels. By then -21 pixels of
    // lift and 4 of gravity have brought it 60 pixels below the muzzle.
    p.vx = towardsHero(leadDistance(p.x, hero().x, px(self.randomBelow(21) - 10)) / 12);
    p.vy = px(-21);
  }
  void act() override {
    fall(px(4));
    fly();
  }
};

// Hops from the hatch to the deck, from the deck to the floor, and walks off.
struct Helmet : BossShot {
  using BossShot::BossShot;

  static constexpr fix8 kHop = px(-24);
  static constexpr int kWalkingAnim = 1;
  int32_t& hatchY = p.work[1];
  int32_t& bounced = p.work[2];

  void start() override {
    hatchY = p.y;
    p.vx = px(-6);
    p.vy = kHop;
  }

  void act() override {
    fall(px(7));
    if (!bounced && p.y + p.vy > hatchY + px(8)) {
      // Move() below adds the hop at once, so the start is set 24 pixels too low and the hard hat
      // ends the frame exactly on the deck.
      p.y = hatchY + px(8) - kHop;
      p.vy = kHop;
      bounced = 1;
    } else if (p.y + p.vy > hatchY + px(56)) {
      p.y = hatchY + px(56);
      p.vy = 0;
    }
    if (p.animEnded()) p.reqAnim = kWalkingAnim;
    p.Move();
    self.Common03();
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Tank() {
  const bool isPart = param->reqAnim >= kDeck && param->reqAnim <= kHatch;
  return isPart ? Part{*this}.frame() : Tank{*this}.frame();
}

uint16_t GENERAL_TASK::GTS_S_Tank_Tama() { return shotFrame(Shell{*this}); }

uint16_t GENERAL_TASK::GTF_S_Tank_Helmet() {
  if (param->hp < 1) {
    Common01();
    return kRemove;
  }
  if (param->wasHit()) param->invTimer = 1;
  return shotFrame(Helmet{*this});
}
