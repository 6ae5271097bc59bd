// Rerive Duro: a flame that grows in the hero's hand for as long as he holds the shot key.

#include <array>

#include "actors/player/weapons/weapon.h"

namespace {

struct Level {
  // The exact value of charge at which this level is tried, not a minimum.
  int chargeFrames;
  int cost;
  int sound;
};
constexpr std::array<Level, 3> kLevels = {
    {{0, 8, Sound::kChargeLow}, {10, 48, Sound::kChargeMid}, {20, 80, Sound::kChargeFull}}};
// One past the last threshold. Were charge to stop at 20, grow() would test the full level again
// on every later frame.
constexpr int kLongestCharge = 21;

struct ChargedFlame : WeaponShot {
  int32_t& phase = p.work[Work::kFlamePhase];  // PlayerShot releases or cancels it.
  int32_t& charge = p.work[2];
  int32_t& level = p.work[Work::kFlameLevel];
  int32_t& deflected = p.work[Work::kFlameDeflected];
  int32_t& leftHand = p.work[5];
  int16_t& energy = game.WeaponEnergy[Weapon::kFlame];

  uint16_t frame() {
    // While play is held nothing below runs, so the charge, the phase and the position all stay as
    // they are.
    if (playIsHeld()) return kStay;
    if (deflected) return finish();
    // A hero who could not let go of it, being frozen or hurt, may have changed weapon meanwhile.
    if (phase == FlamePhase::kCharging && game.curWeapon != Weapon::kFlame)
      phase = FlamePhase::kCancelled;
    if (step == 0) {
      step = 1;
    } else if (phase == FlamePhase::kCharging) {
      grow();
    } else if (phase == FlamePhase::kCancelled) {
      game.flameCancel = true;
      endCharge();
      stopHumming();
      // Not finish(): playerShotCount goes up in release(), which a cancelled charge never
      // reached, so there is nothing to uncount.
      return kRemove;
    } else {
      if (phase == FlamePhase::kReleased) release();
      // On the first frame after the charge it is put in the hand once more, so that its flight
      // starts from where the hero is now.
      if (!leftHand) holdInHand();
      leftHand = 1;
      p.Move();
    }
    if (phase == FlamePhase::kCharging) hum();
    animateAndAttack();
    return finishIfOutside(Edge::kSides);
  }

  bool playIsHeld() const {
    return game.refillOn || game.udScrollFlag != Flip::kNone || game.doorMoving() ||
           game.doorState != 0 || game.bossIntroOn || game.middleScroll;
  }

  void holdInHand() {
    p.x = hero().x;
    p.y = hero().y - px(9);
  }

  void grow() {
    holdInHand();
    for (const int next : {1, 2}) {
      if (charge != kLevels[next].chargeFrames) continue;
      // A level that the gauge can't pay for cancels the whole charge. At charge 10, an energy of
      // 48 gives level 1, while 47 sets kCancelled and the next frame removes the flame.
      if (energy >= kLevels[next].cost) {
        level = next;
      } else {
        phase = FlamePhase::kCancelled;
      }
    }
    if (charge < kLongestCharge) ++charge;
    game.flameChargeLevel = level;
  }

  void release() {
    p.reqAnim = level + 1;
    p.dir = hero().dir;
    p.vx = p.forward(px(16));
    p.keep = 0;
    if (!game.stageClearState) {
      stopHumming();
      self.playSound(Sound::kFlame);
    }
    // Held at 0, since the energy may be less than the cost by now. At level 1, 50 leaves 2 and 30
    // leaves 0.
    energy = energy > kLevels[level].cost ? energy - kLevels[level].cost : 0;
    ++game.playerShotCount;
    endCharge();
    phase = FlamePhase::kFlying;
  }

  void endCharge() {
    game.flameCharging = false;
    game.flameChargeLevel = 0;
  }

  void hum() {
    // charge is still 0 in the frame it is fired, so that frame is silent.
    if (!game.flameCharging || game.stageClearState || heroDying() || charge == 0) return;
    if (level > 0) game.media.StopRequest(kLevels[level - 1].sound);
    self.playSound(kLevels[level].sound);
  }

  void stopHumming() {
    // Stops the sounds of all levels, so the caller need not know which one is playing.
    for (const Level& each : kLevels) game.media.StopRequest(each.sound);
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_S_Charged_Flame() { return ChargedFlame{*this}.frame(); }
