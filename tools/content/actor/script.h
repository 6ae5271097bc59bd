#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/source.h"
#include "picture/canvas.h"

namespace content {

struct Animation {
  // What is in force while one frame shows; for previews.
  struct Frame {
    int pattern, steps, events, rect;
    Point rectOffset;
  };

  std::string name;
  std::vector<int16_t> words;  // The script as the game reads it.
  std::vector<Frame> frames;
};

struct Character {
  int number = 0;
  Line definition;
  std::vector<Animation> animations;
};

// Compiles a "chara" block against the names of its sheet's patterns.
Character compileCharacter(const Line& line, int charaNumber,
                           std::span<const std::string> patternNames);

}  // namespace content
