#pragma once

#include <span>
#include <vector>

#include "picture/canvas.h"

namespace content {

struct PackedSheet {
  struct Cut {
    Box source;
    Point hotspot;
  };

  Canvas picture;
  std::vector<Cut> cuts;
  std::vector<std::vector<int>> patterns;  // The cuts of each figure, in drawing order.
};

// Cuts whole figures, none of them blank, into `cutCount` pieces and lays those out below what
// `fixed` holds. Equal figures share their cuts. When there are still more figures than cuts, one
// that is two others laid over each other shares theirs. The result has another number of cuts only
// when that is not enough, or when there are fewer pixels than cuts.
PackedSheet packSheet(std::span<const Canvas> figures, int cutCount, const Canvas& fixed = {});

}  // namespace content
