// Five wall turrets fire at the hero all at once. Only sticky bombs break them, or the barriers
// that screen them.

#include <algorithm>
#include <array>

#include "actors/bosses/boss.h"

namespace {

// Spreads one boss over five turrets and a Room that holds its life. The Room sets up the bomb
// blocks on its first frame and the turrets once the intro is over, then works out its life from
// the empty slots in game.trapTurret. Each turret counts, fires and breaks by itself, and reports
// its end by clearing its slot.
constexpr std::array<WorldPoint, 5> sTurretBlockInitPos = {
    {{1336, -128}, {1400, -176}, {1480, -112}, {1416, -80}, {1464, -48}}};
constexpr std::array<WorldPoint, 5> sTurretInitPos = {
    {{1304, -128}, {1352, -176}, {1448, -160}, {1512, -112}, {1512, -48}}};
constexpr int kTurretsFacingRight = 2;
constexpr int kIdleFrames = 51;
constexpr int kLifePerTurret = 6;

struct Turret : BossActor {
  enum Pose { kIdle, kFiring };
  int32_t& started = p.work[0];
  int32_t& index = p.work[1];
  int32_t& timer = p.work[2];

  uint16_t frame() {
    self.firstFrame(started);
    // Tested before the freeze, so a turret can break while time stands still.
    if (p.hp < 1) {
      game.trapTurret[index] = nullptr;
      self.Common01();
      return kRemove;
    }
    if (self.FreezeEnemy()) return kStay;
    if (p.reqAnim == kIdle) {
      // arm() makes the turrets in one go, so their timers start together and they fire together.
      if (waited(timer, kIdleFrames)) p.reqAnim = kFiring;
    } else if (p.takeActionPoint()) {
      makeShot(Chara::kTurretShot, 0, -6);
      p.reqAnim = kIdle;
    }
    self.Common03();
    return kStay;
  }
};

// The unseen holder of the gauge.
struct Room : BossActor {
  int32_t& started = p.work[0];
  int32_t& deathCount = p.work[1];
  int32_t& armed = p.work[4];

  uint16_t frame() {
    if (self.firstFrame(started)) {
      for (const auto [x, y] : sTurretBlockInitPos) {
        game.EnemyCreate(kNoLink, Chara::kBombBlock, x, y, Dir::kLeft);
      }
    } else if (!armed && !game.bossIntroOn) {
      arm();
    }
    // Before arm() has filled the slots they could pass for fallen turrets, so no life is counted
    // until then.
    if (self.FreezeEnemy() || !armed) return kStay;

    const auto fallen = [](const ActorRef& turret) { return !turret; };
    // Life is worked out afresh each frame: two fallen turrets take 12 off. A turret that could
    // not be created counts as fallen.
    p.hp = kFullLife - kLifePerTurret * std::ranges::count_if(game.trapTurret, fallen);
    if (p.hp >= 1) return kStay;
    if (deathCount == 1) game.gtManager.BossKnockDown();
    shudder(deathCount);
    return kStay;
  }

  void arm() {
    armed = 1;
    for (int i = 0; i < std::ssize(sTurretInitPos); ++i) {
      const auto [x, y] = sTurretInitPos[i];
      const int dir = i < kTurretsFacingRight ? Dir::kRight : Dir::kLeft;
      GENERAL_TASK* task = game.EnemyCreate(kNoLink, Chara::kTurret, x, y, dir);
      game.trapTurret[i] = task;
      if (!task) continue;
      Turret turret{*task};
      turret.index = i;
      // Sets it 4 pixels back from the way it faces: 1304 becomes 1300 for one facing right, 1448
      // becomes 1452 for one facing left.
      turret.p.x -= turret.p.forward(px(4));
      turret.p.y -= px(8);
    }
  }
};

}  // namespace

uint16_t GENERAL_TASK::GTS_E_Turret() { return Turret{*this}.frame(); }
uint16_t GENERAL_TASK::GTS_PR_Turret() { return Room{*this}.frame(); }
uint16_t GENERAL_TASK::GTS_S_Turret_Tama() { return shotFrame(AimedShot<px(22)>{*this}); }
