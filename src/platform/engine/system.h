#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The shared MT19937 engine: its next 32-bit value, and its next value below 2^31.
uint32_t randomWord();
int32_t randomNumber();
void seedRandom(uint32_t seed);

// One line on standard error. Debug lines show only when VOLTBOY_DEBUG is set.
void logError(std::string_view message);
void logDebug(std::string_view tag, std::string_view message);

}  // namespace engine
