// The pilot and the lid of Gorm's craft in the castle intro.
#pragma once

namespace craft_part {

// A work word: 1 while the part goes wherever the craft goes.
inline constexpr int kFollows = 1;

}  // namespace craft_part
