#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

struct Frame {
  double seconds = 0;  // Of CPU time. With drawing on, composing the window's picture is in it.
  size_t script = 0;
  int number = 0;
  std::string_view scene;
};

// Plays each script from power-on, with the save file that the one before it left. Throws when a
// script goes astray.
//
// A virtual machine bills its neighbours' time to whichever frame is running. So all is played
// several times, and as every pass does the same work, each frame is given its least time.
std::vector<Frame> timeFrames(std::span<const std::string> scripts, bool drawing);

}  // namespace bench
