// The mortar fires six flat shells, raises its barrel, fires six steep ones, and lowers it again.

#include "actors/core/shared_words.h"
#include "actors/enemies/enemy.h"

namespace {

// Runs a loop of four poses in which the action point either fires a shell or ends the move of the
// barrel. Six shells end a volley, and the pose fired in decides which way the barrel moves next.
constexpr int kShellsPerVolley = 6;

struct Mortar : Enemy {
  using Enemy::Enemy;

  enum Pose { kFiringFlat, kFiringSteep, kRaising, kLowering };
  int32_t& started = p.work[0];
  int32_t& shells = p.work[1];

  void start() override {
    if (placement() == 1) p.dir = Dir::kRight;
  }

  void act() {
    if (p.takeActionPoint()) {
      if (p.reqAnim == kRaising) {
        p.reqAnim = kFiringSteep;
      } else if (p.reqAnim == kLowering) {
        p.reqAnim = kFiringFlat;
      } else {
        fire(p.reqAnim == kFiringSteep);
      }
    }
    p.Move();
    self.Common03();
  }

  void fire(bool steep) {
    if (GENERAL_TASK* shell = makeShot(Chara::kMortarShot, p.forward(steep ? 8 : -1), 2)) {
      // The shell learns its path through this word.
      shell->param->work[Work::kMortarShellSteep] = steep;
    }
    self.playSound(Sound::kEnemyShot);
    // Counts tries, so a shell that could not be made does not prolong the volley.
    if (++shells < kShellsPerVolley) return;
    shells = 0;
    p.reqAnim = steep ? kLowering : kRaising;
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Mortar() { return enemyFrame(Mortar{*this}); }
