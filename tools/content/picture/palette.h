#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/project.h"

namespace content {

struct Color {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Color&) const = default;
};

constexpr Color rgb(uint32_t value) {
  return {static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
          static_cast<uint8_t>(value)};
}

inline constexpr size_t kPaletteSize = 16;

// Colours with one-character keys. Index 0, key '.', is transparent.
struct Palette {
  std::string name;
  std::string keys = ".";
  std::vector<Color> colors = {Color{0, 0, 0, 0}};
  std::map<std::string, std::string> ramps;  // Names for runs of keys, dark to light.

  int indexOf(char key) const { return static_cast<int>(keys.find(key)); }  // -1 for none.
  Bytes fileBytes() const;  // The 48 bytes of a palette file.
};

}  // namespace content
