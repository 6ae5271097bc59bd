#pragma once

#include "picture/image.h"
#include "sound/tune.h"

namespace content::sound {

// Eight bars to a row under their chords, a colour to each voice, clashes framed in red.
Image drawPianoRoll(const Tune& tune, int zoom);

}  // namespace content::sound
