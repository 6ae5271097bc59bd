#pragma once

#include <array>

#include "sound/tune.h"

namespace content::sound {

using Stereo = std::array<Samples, audio::kChannels>;

// Every tune comes out equally loud. What rings on past the end of a loop sounds at its start.
Stereo renderTune(const Tune& tune);

}  // namespace content::sound
