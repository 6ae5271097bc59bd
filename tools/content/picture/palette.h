#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/project.h"
#include "core/source.h"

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
  Line definition;  // Without its body.
  std::string keys = ".";
  std::vector<Color> colors = {Color{0, 0, 0, 0}};
  std::vector<std::string> ramps;  // The keys that were given together, dark to light.
  std::string file;                // The palette file that it is written as, if any.

  int indexOf(char key) const { return static_cast<int>(keys.find(key)); }  // -1 for none.
  Bytes fileBytes() const;  // The 48 bytes of a palette file.

  // Applies a line of a palette's body. Only a `wide` palette may outgrow 16 colours.
  void read(const Line& line, bool wide);
};

}  // namespace content
