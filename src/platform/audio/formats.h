// What the audio kit and the sound compiler agree on.
//
// A stream (.cks) is Ogg Vorbis in stereo. A bank (.ckb) is little-endian throughout:
//   "VBNK", uint32 effect count, one uint32 sample count per effect, then each effect's samples
//   (int16, mono).
#pragma once

#include <string_view>

namespace audio {

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;
inline constexpr std::string_view kBankMagic = "VBNK";

}  // namespace audio
