// The files of platform/audio/formats.h.
#pragma once

#include <vector>

#include "core/project.h"
#include "sound/synth.h"

namespace content::sound {

Bytes encodeStream(const Stereo& sound);
// Whether `stream` was encoded from this very sound. Encoding is the slow part of a build.
bool isStreamOf(const Bytes& stream, const Stereo& sound);

Bytes encodeBank(const std::vector<Samples>& effects);

}  // namespace content::sound
