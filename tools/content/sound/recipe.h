// Effects and drums: a few layers of gliding, fading waves.
#pragma once

#include "core/source.h"
#include "sound/oscillator.h"

namespace content::sound {

// Renders the layers indented below `recipe`, with its loudest sample at the recipe's level.
Samples renderRecipe(const Line& recipe);

}  // namespace content::sound
