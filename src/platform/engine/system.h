#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The length of all the frames run so far, so that a headless run reads the same times as a real
// one.
int64_t clockMilliseconds();

// The shared MT19937 engine: its next 32-bit value, and its next value below 2^31.
uint32_t randomWord();
int32_t randomNumber();
void seedRandom(uint32_t seed);

// One line on standard error. Debug lines show only when VOLTBOY_DEBUG is set.
void logError(std::string_view message);
void logDebug(std::string_view tag, std::string_view message);

}  // namespace engine
