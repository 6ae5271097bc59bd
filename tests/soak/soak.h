#pragma once

#include <iosfwd>
#include <optional>
#include <set>

#include "desktop/headless_game.h"
#include "soak/explorer.h"
#include "soak/lock_watch.h"
#include "soak/monkey.h"

namespace soak {

// Random play from power-on, through the real menus. Whichever stage the monkey picks is exchanged
// for the next of a shuffled tour of every restart point of every stage.
class Soak {
 public:
  explicit Soak(const engine::HostOptions& options);

  // Throws when the game has locked up, or has grown in memory.
  void run(int frames);
  // What was played, and where the game is now.
  void writeCoverage(std::ostream& out) const;
  void writePosition(std::ostream& out) const;
  desktop::HeadlessGame& game() { return game_; }

 private:
  struct Start {
    int stage;
    int savePoint;
  };
  struct Tally {
    int visits = 0;
    int frames = 0;
    int fightFrames = 0;
    int clears = 0;
  };

  void step();
  void steer(APPLET& game);
  void beginVisit(APPLET& game);
  void interrupt(APPLET& game);
  void count(APPLET& game);
  void checkMemory() const;

  desktop::HeadlessGame game_;
  Monkey monkey_;
  LockWatch watch_;
  std::vector<Start> tour_;
  int savePointDue_ = 0;
  int framesToStay_ = 0;
  std::optional<Explorer> explorer_;
  int strayFinger_ = -1;

  std::vector<size_t> heapAtVisits_;
  std::array<Tally, kStageCount> stages_{};
  std::array<int, 3> framesInMode_{};
  std::array<int, kWeaponSlots> framesWithShots_{};
  std::set<SCENE_FUNC> scenes_;
  int backgroundTrips_ = 0;
  bool cleared_ = false;
};

}  // namespace soak
