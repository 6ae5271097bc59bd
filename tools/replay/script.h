#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "desktop/keys.h"

// A script is recorded play, one step a line:
//
//   12 right jump          hold exactly these keys for 12 frames
//   until GameMainCtrl     hold the keys, here none, until the step slot holds this scene function
//   # a comment
//
// Keys: left right up down jump shot weapon menu ok back.
namespace replay {

struct Step {
  int line = 0;
  int frames = 0;
  std::string until;  // A scene's name, in place of a number of frames.
  desktop::Keys keys = desktop::Key::kNone;
  bool operator==(const Step&) const = default;
};

using Script = std::vector<Step>;

// what() reads "line 3: ...".
struct ScriptError : std::runtime_error {
  ScriptError(int line, const std::string& complaint)
      : std::runtime_error("line " + std::to_string(line) + ": " + complaint) {}
};

// Throws ScriptError.
Script parseScript(std::istream& text);

// The keys as a script names them, each after a space.
std::string keyNames(desktop::Keys keys);

}  // namespace replay
