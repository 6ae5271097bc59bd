#pragma once

#include <iosfwd>
#include <string>

#include "replay/runner.h"

namespace route {

// Plays the real game through the pad, and keeps what it pressed as a replay script.
class Pilot {
 public:
  Pilot(desktop::HeadlessGame& game, uint32_t seed, bool verbose)
      : game_(game), seed_(seed), verbose_(verbose) {}

  // From power-on, with whatever progress the save file holds.
  void startGame(int mode);
  // From the stage select until the hero takes keys.
  void enterStage(int stage);
  // These answer false when the search got stuck; the hero is then left at that place.
  bool clearStage();
  bool winRushRound();
  // From the knock-out to the screen on which the progress has been saved.
  void leaveStage();
  // Blunders towards the bosses until the game is over and the title is back.
  void loseRush();

  void hold(desktop::Keys keys, int frames);
  void waitForPlay();
  void writeScript(std::ostream& out) const;

  int framesPlayed() const { return framesPlayed_; }
  int damageTaken() const { return damageTaken_; }

 private:
  APPLET& applet() const { return game_.applet(); }
  void tap(desktop::Keys keys, int times = 1);
  void until(const std::string& scene);
  bool isAt(const std::string& scene) const;
  void tapUntil(const std::string& scene);
  void moveCursorTo(int item, desktop::Keys forward);
  bool playLeg();

  desktop::HeadlessGame& game_;
  uint32_t seed_;
  bool verbose_;
  replay::Script script_;
  int framesPlayed_ = 0;
  int damageTaken_ = 0;
};

}  // namespace route
