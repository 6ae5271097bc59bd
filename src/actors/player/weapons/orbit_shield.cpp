// Ride Dirade: a ring that guards the hero while he stands, and flies off the way he first moves.

#include "actors/player/weapons/weapon.h"

namespace {

constexpr fix8 kThrowSpeed = px(20);

struct OrbitShield : WeaponShot {
  using enum ShieldAnim::Pose;
  int32_t& usedUp = p.work[Work::kShieldUsedUp];      // Set by the collision pass.
  int32_t& heroLeft = p.work[Work::kShieldHeroLeft];  // Set when he beams out of the stage.

  uint16_t frame() {
    // A dying hero who still has hp above 0 keeps his ring.
    if (game.ShotDie() || (heroDying() && hero().hp <= 0)) return kRemove;
    if (step == ShieldStep::kFired) {
      step = ShieldStep::kWhole;
    } else if (step == ShieldStep::kDeflected) {
      flutterDown();
    } else {
      follow();
      if (p.reqAnim == kCircling) {
        // Being used up removes the ring only while it circles. Once thrown it flies on to the
        // edge, but asks for no more attacks.
        if (usedUp) return finish();
        circle();
      }
      p.Move();
    }
    self.ActionSub();
    if (!usedUp) game.gtManager.AttackRequest(&self);
    return finishIfOutside();
  }

  void follow() {
    if (p.reqAnim == kThrown) {
      game.lastShot[0] = nullptr;
    } else if (!heroLeft) {
      // Once heroLeft is set the ring is no longer moved to the hero, and stays where he left it.
      p.x = hero().x;
      p.y = hero().y + px(12);
    }
    if (p.reqAnim == kForming && p.takeActionPoint()) p.reqAnim = kCircling;
  }

  void circle() {
    if (game.sceneCount % 3 == 0 && !game.stageClearState) self.playSound(Sound::kShield);
    // One key decides, in the order right, left, up, down, so a throw is never diagonal.
    if (game.held(Action::kRight)) {
      p.vx = kThrowSpeed;
    } else if (game.held(Action::kLeft)) {
      p.vx = -kThrowSpeed;
    } else if (game.held(Action::kUp)) {
      p.vy = -kThrowSpeed;
    } else if (game.held(Action::kDown)) {
      p.vy = kThrowSpeed;
    } else {
      return;
    }
    // A throw straight up or down doesn't touch vx, so with vx at 0 the ring faces left.
    p.dir = p.vx > 0 ? Dir::kRight : Dir::kLeft;
    p.reqAnim = kThrown;
  }

  void flutterDown() {
    p.vx += p.forward(px(8));
    // From rest, the forward speed runs 8, 16, 24. The next step would make 32, so it drops to 0
    // and the ring turns, which gives a swing of four frames each way.
    if (p.forward(p.vx) > px(24)) {
      p.vx = 0;
      p.turnRound();
    }
    p.vy = px(6);
    p.Move();
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_S_Orbit_Shield() { return OrbitShield{*this}.frame(); }
