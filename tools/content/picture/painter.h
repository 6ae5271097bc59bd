#pragma once

#include "picture/library.h"

namespace content {

// Runs drawing commands on a part whose palette and size are set. They may use what `file` holds.
void paint(Part& part, const std::vector<Line>& commands, const PictureFile& file);

}  // namespace content
