#pragma once

#include <span>
#include <string>
#include <string_view>

namespace bench {

// Seconds of CPU time. With drawing on, a frame includes composing the window's picture.
struct PlayTimes {
  struct Frame {
    double seconds = 0;
    size_t script = 0;
    int number = 0;
    std::string_view scene;
  };

  int frames = 0;
  double total = 0;
  Frame slowest;
  double slowestStageLoad = 0;
};

// Plays each script from power-on, with the save file that the one before it left. The frames
// before the first picture count only towards the total. Throws when a script goes astray.
PlayTimes playThrough(std::span<const std::string> scripts, bool drawing);

}  // namespace bench
