// The game from power-on, steered through its screens with keys.
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "fixture/game_test.h"

class ScreensTest : public GameTest {
 protected:
  using Words = std::map<int, int32_t>;

  // Plays a route such as "down ok OptionCtrl": a key is tapped, a scene is waited for.
  void walk(const std::string& route);
  void bootToTitle();
  // From the title: CONTINUE if the mode has a saved game, else START.
  void beginGame(int mode);
  void awaitHero();
  // Runs blindly ahead, into the first pit or the first enemies.
  void loseLife();

  // The save file, as the words in which it differs from a new one. The sign-in is left out.
  void writeSave(const Words& words);
  Words savedWords() const;
  // The words of a mode with stages 0 to `count` - 1 cleared and, after the eighth, its intro seen.
  static Words cleared(int count, int mode = Mode::kNormal);

  static std::vector<std::string> unlocksSent();
  static int serviceCalls(std::string_view method);
  static int fps();
};
