// Finds sheets that only repeat another one.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "picture/canvas.h"

namespace content {

// The figures of each sheet, by its name: an actor's patterns, a stage's chips, or one picture.
using Figures = std::map<std::string, std::vector<Canvas>>;

// One line for each sheet whose every figure is also on one other sheet, though it be moved,
// mirrored or in other colours.
std::vector<std::string> findCopies(const Figures& sheets);

}  // namespace content
