/*
 * Serves random numbers from one shared sequence and writes messages to standard error.
 */
#include "platform/engine/system.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace engine {
namespace {

// Until seeded it starts from the standard's default seed, so runs repeat.
std::mt19937 sharedEngine;

void printLine(std::string_view source, std::string_view message) {
  std::fputs(std::string(source).append(": ").append(message).append("\n").c_str(), stderr);
}

}  // namespace

uint32_t randomWord() { return static_cast<uint32_t>(sharedEngine()); }

int32_t randomNumber() {
  // Larger words are thrown away, so one call may advance the shared sequence by several steps.
  uint32_t word = randomWord();
  while (word > INT32_MAX) word = randomWord();
  return static_cast<int32_t>(word);
}

void seedRandom(uint32_t seed) { sharedEngine.seed(seed); }

void logError(std::string_view message) { printLine("voltboy", message); }

void logDebug(std::string_view tag, std::string_view message) {
  if (std::getenv("VOLTBOY_DEBUG")) printLine(tag, message);
}

}  // namespace engine
