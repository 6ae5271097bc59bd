// ZozezOro, the wrecking crab, paces until the hero fires. From then on it answers every shot with
// a leap, and a sticky charge thrown from the top of it.

#include <algorithm>

#include "actors/bosses/boss.h"

namespace {

constexpr fix8 kPaceSpeed = px(6);
constexpr fix8 kLeftTurn = px(56);  // from the room's left edge
constexpr fix8 kRightTurn = px(200);
constexpr fix8 kGravity = px(6);
constexpr int kPatienceFrames = 35;
constexpr int kThrowFrame = 3;

constexpr int kBursts = 8;
// One row of offsets for each burst, in pixels from the bomb. Eight bursts go through the four
// rows twice.
constexpr PixelOffset kBlasts[4][4] = {{{16, -12}, {10, -5}, {-10, 7}, {-11, -16}},
                                       {{12, 11}, {-12, 11}, {-6, -5}, {-6, -22}},
                                       {{8, -5}, {16, -12}, {-10, -12}, {-17, 4}},
                                       {{11, -4}, {4, -20}, {-12, -13}, {-5, 3}}};

struct Blast : StageBoss {
  using StageBoss::StageBoss;

  // Animations 1 and 2 are left to present(), which goes from 0 to the landing and then to the
  // pose. A fight begins in kJumping if the animation is still 0, and the first landing starts the
  // pacing.
  enum Pose { kJumping, kPacing = 3, kThrowing };
  int framesBeforePose() const override { return 10; }
  // These refer to words of the actor, so the Blast built anew for each frame keeps its state
  // there and holds none itself.
  int32_t& started = p.work[0];
  int32_t& headingRight = p.work[2];
  int32_t& roomLeft = p.work[3];
  int32_t& provoked = p.work[4];
  int32_t& timer = p.work[7];
  ActorRef& bomb = self.child[0];

  void start() override {
    // The column found is left in game.queryCol. Its left edge is what the two turning points are
    // measured from.
    game.GetBlockPos(p.pixelX() + 1, game.viewTop());
    roomLeft = px(game.queryCol * kBlockWidth);
  }

  void act() override {
    if (p.reqAnim == kPacing) {
      pace();
      if (heroFires()) provoked = 1;
      // Provocation is noted first, so the very shot that provokes it also sets off the first
      // leap. After that it leaps at the next shot, or on the 36th frame of waiting.
      if (provoked && (++timer > kPatienceFrames || heroFires())) jump();
    } else {
      self.faceHero();
      p.reqAnim == kThrowing ? throwBomb() : soar();
    }
  }

  void pace() {
    const fix8 next = p.x + p.vx - roomLeft;
    // Keeps its heading until the next step would cross the turning point ahead. At 60 pixels
    // going left, the next step gives 54, below 56, so it turns and its speed becomes 6 to the
    // right.
    headingRight = headingRight ? next <= kRightTurn : next < kLeftTurn;
    p.dir = headingRight ? Dir::kRight : Dir::kLeft;
    p.vx = p.forward(kPaceSpeed);
  }

  void jump() {
    p.reqAnim = kJumping;
    timer = 0;
    // The lead of 32 pixels either way makes it land beyond the hero or short of him. With the
    // hero 100 pixels off and a lead of 32, the length is 132 and the speed 11 pixels a frame.
    const fix8 length = leadDistance(p.x, hero().x, self.randomBelow(2) ? px(-32) : px(32));
    self.faceHero();
    // A hero nearer than a negative lead gives a length below 0; the limit turns that into a leap
    // straight up instead of one backwards.
    p.vx = p.forward(std::max(length / 12, 0));
    p.vy = px(-31);
  }

  void soar() {
    if (timer == kThrowFrame) {
      // Steps past kThrowFrame, so that soaring on after the throw does not start a second one in
      // the same leap.
      ++timer;
      p.reqAnim = kThrowing;
    }
    fallUnlessGrounded(kGravity);
    ++timer;
    if (!p.onGround()) return;
    p.reqAnim = kPacing;
    timer = 0;
    // Replaces the leap's speed with the walking speed before this frame's move.
    pace();
  }

  void throwBomb() {
    fall(kGravity);
    // One bomb at a time: the slot stays taken until the bomb's gone() clears it through its
    // parent link.
    if (p.takeActionPoint() && !bomb) {
      bomb = makeShot(Chara::kBlastShot, 0, -12);
      if (bomb) bomb->parent = &self;
    }
    if (p.animEnded()) p.reqAnim = kJumping;
  }
};

struct Bomb : AimedShot<px(26)> {
  using AimedShot::AimedShot;

  enum Pose { kFlying, kStuck };
  int32_t& bursts = p.work[1];

  void gone() override {
    if (self.parent) Blast{* self.parent}.bomb = nullptr;
  }

  void act() override {
    if (p.reqAnim == kStuck) {
      if (p.takeActionPoint() && bursts < kBursts) burst();
      spent = p.animEnded();
      // Ends before the move and the attack, so the bomb does no more harm in its last frame.
      if (spent) return;
    } else if (p.onGround() || p.touchingWall()) {
      p.StopMove();
      p.reqAnim = kStuck;
      self.playSound(Sound::kBombStick);
    }
    moveThroughTerrain();
    animateAndAttack();
  }

  void burst() {
    for (const auto [dx, dy] : kBlasts[bursts % std::size(kBlasts)]) {
      game.EnemyShotCreate(Chara::kBlastExplosion, p.pixelX() + dx, p.pixelY() + dy, Dir::kLeft);
    }
    // The last of the eight bursts makes no sound, nor do any once the stage is cleared.
    if (++bursts < kBursts && !game.stageClearState) self.playSound(Sound::kBombBlast);
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_ZozezOro() { return bossFrame(Blast{*this}); }
uint16_t GENERAL_TASK::GTS_S_Blast_Tama() { return shotFrame(Bomb{*this}); }
uint16_t GENERAL_TASK::GTS_S_Blast_Exprosion() {
  return BossActor{*this}.rematchOver() ? kRemove : GTS_E_Exprosion();
}
