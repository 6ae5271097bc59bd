// What the fuzz targets share. Each of them defines fuzz(), and run.sh starts them.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "desktop/headless_game.h"

using Bytes = std::span<const uint8_t>;

// Tries one input. A fault shows as a crash, a sanitizer's report or a failed require().
void fuzz(Bytes input);
void require(bool condition, const char* promise);

// A scratch copy of the built assets, without the sounds.
const std::string& scratchAssets();
// A relative path lies in that copy.
void putFile(const std::string& path, Bytes bytes);

// The game on those assets, put back to the frame after its loading scenes. It draws when
// `drawing`, which the first call decides.
desktop::HeadlessGame& freshGame(bool drawing);

uint32_t checksum(Bytes bytes);
