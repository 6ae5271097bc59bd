// Rovi Devavuv: stops every enemy until its gauge is empty, while sparkles fill the view.

#include <span>

#include "actors/player/weapons/weapon.h"

namespace {

enum Pose { kKeeper, kSparkle };

// Also the length of one payment period: Keeper pays once in every wave.
constexpr int kFramesPerWave = 3;
constexpr int kBossEffectFrames = 10;

// Points in the view.
constexpr PixelOffset kFirstWave[] = {{115, 35},  {215, 38},  {190, 70}, {70, 120},
                                      {205, 160}, {100, 185}, {30, 205}, {230, 220}};
constexpr PixelOffset kSecondWave[] = {{50, 60},  {215, 70},  {228, 78}, {125, 95}, {30, 115},
                                       {78, 140}, {210, 165}, {60, 210}, {150, 218}};
constexpr PixelOffset kThirdWave[] = {{60, 25},   {190, 50}, {90, 55},   {189, 90},
                                      {128, 125}, {25, 140}, {210, 195}, {40, 224}};
constexpr std::span<const PixelOffset> kWaves[] = {kFirstWave, kSecondWave, kThirdWave};

struct Sparkle : ActorView {
  int32_t& viewX = p.work[0];
  int32_t& viewY = p.work[1];

  uint16_t frame() {
    // Worked out again from the view each frame, so a sparkle keeps its place on the screen while
    // the stage scrolls.
    p.x = px(viewX) - game.scrollX;
    p.y = px(viewY + game.viewTop());
    if (p.takeActionPoint()) return kRemove;
    self.ActionSub();
    return kStay;
  }
};

struct Keeper : WeaponShot {
  int32_t& clock = p.work[0];
  // Set by the Prism boss, which borrows the sparkles alone (prism.cpp).
  int32_t& ownedByBoss = p.work[1];

  uint16_t frame() {
    // For the boss, waves start at clock 0, 3, 6 and 9, and the keeper goes at 10.
    if (ownedByBoss && clock >= kBossEffectFrames) return kRemove;
    if (clock % kFramesPerWave == 0) {
      // Clock 0 gives the first wave, 3 the second, 6 the third, and 9 the first again.
      for (const auto [x, y] : kWaves[clock / kFramesPerWave % std::size(kWaves)]) {
        self.TimeFreezeSub(x, y);
      }
    }
    // Taken before the clock moves on, so payments fall on clock 2, 5, 8 and so on. A payment that
    // falls during a screen flip is skipped, not put off.
    const bool payday = clock % kFramesPerWave == 2 && game.udScrollFlag == Flip::kNone;
    clock = (clock + 1) % 256;
    // A keeper owned by the boss never gets to keepTimeStopped(), so it neither spends energy nor
    // touches timeStopOn.
    if (!ownedByBoss && !keepTimeStopped(payday)) return finish();
    self.ActionSub();
    return kStay;
  }

  bool keepTimeStopped(bool payday) {
    int16_t& energy = game.WeaponEnergy[game.curWeapon];
    if (payday) energy -= kEnergyPerTick;
    if (energy <= 0) game.timeStopOn = false;
    // Also false when something else has cleared timeStopOn, which ends the weapon with energy
    // left.
    return game.timeStopOn;
  }
};

}  // namespace

void GENERAL_TASK::TimeFreezeSub(int x, int y) {
  GENERAL_TASK* task = PShotCreate(Kind::kTimeFreeze, Chara::kTimeFreeze, applet->viewLeft() + x,
                                   applet->viewTop() + y, 0, 0, Dir::kLeft, kSparkle, false);
  // Without a free task this sparkle is left out, and the rest of the wave goes on.
  if (!task) return;
  const Sparkle sparkle{*task};
  // Sparkle::frame() places itself from these two words, so the position passed at creation does
  // not last.
  sparkle.viewX = x;
  sparkle.viewY = y;
  sparkle.p.keep = 1;
}

uint16_t GENERAL_TASK::GTS_S_Time_Freeze() {
  // The two kinds use the same work words for different things, so the pose must be right before
  // the first frame.
  return param->reqAnim == kKeeper ? Keeper{*this}.frame() : Sparkle{*this}.frame();
}
