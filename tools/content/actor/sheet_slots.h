#pragma once

#include <array>
#include <cstdint>

#include "data/actor_data.h"

namespace content {

// The picture slot of each sheet. The slot after it is kept for its mirrored copy, except for the
// pick-ups and the scenery (image sets 64 to 69 and 71 to 73), which are never mirrored.
// clang-format off
inline constexpr std::array<int16_t, actor_data::kSheetCount> kSheetSlots = {
          12,  14,  16,  18,  20,  22,  24,  26,  28,  // 11
     30,  32,  34,  36,  38,  40,  42,  44,  46,  48,  // 20
     50,  52,  54,  56,  58,  60,  62,  65, 119,  67,  // 30
     69,  71,  73,  75,  77,  79,  81,  83,  85,  87,  // 40
     89,  91,  93,  95,  97,  99, 101, 103, 105, 107,  // 50
    109, 111, 113, 115, 117, 118,  64, 121, 122, 162,  // 60
    123, 125, 126, 127,                                // 70
};
// clang-format on

}  // namespace content
