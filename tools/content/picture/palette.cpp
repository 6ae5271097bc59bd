/*
 * Builds a palette from the lines of its body and packs it for a palette file. A line either gives
 * colours to keys or, as `mix`, blends keys defined so far towards a target. Keys and colours grow
 * in step, since a key's position is its colour index.
 */
#include "picture/palette.h"

#include <algorithm>
#include <charconv>

namespace content {
namespace {

constexpr std::string_view kReservedKeys = "._+-=,$/";
constexpr size_t kWidePaletteSize = 80;

Color parseColor(const Line& line, const std::string& text) {
  uint32_t value = 0;
  const char* end = text.data() + text.size();
  if ((text.size() != 6 && text.size() != 8) ||
      std::from_chars(text.data(), end, value, 16).ptr != end) {
    line.fail("'" + text + "' is not a colour rrggbb or rrggbbaa");
  }
  // With eight digits the last two are the alpha: ff800040 is the colour ff8000 with alpha 64.
  if (text.size() == 6) return rgb(value);
  Color color = rgb(value >> 8);
  color.a = static_cast<uint8_t>(value);
  return color;
}

// mix COLOUR PERCENT [KEYS]
void mix(Palette& palette, const Line& line) {
  const Color target = parseColor(line, line.word(1));
  const int percent = std::clamp(line.integer(2), 0, 100);
  // Without keys, all but the transparent first colour are mixed. At 25 percent, a channel of 100
  // moves towards 200 to reach 125; alpha is kept.
  for (const char key : line.words.size() > 3 ? line.words[3] : palette.keys.substr(1)) {
    if (palette.indexOf(key) < 1) line.fail(std::string("there is no colour '") + key + "'");
    Color& color = palette.colors[palette.indexOf(key)];
    for (const auto channel : {&Color::r, &Color::g, &Color::b}) {
      color.*channel = static_cast<uint8_t>(
          (color.*channel * (100 - percent) + target.*channel * percent) / 100);
    }
  }
}

}  // namespace

Bytes Palette::fileBytes() const {
  Bytes bytes;
  for (const Color& color : colors) bytes.insert(bytes.end(), {color.r, color.g, color.b});
  // Missing colours become zero bytes and those past the sixteenth are cut off.
  bytes.resize(kPaletteSize * 3);
  return bytes;
}

void Palette::read(const Line& line, bool wide) {
  if (line.words[0] == "mix") return mix(*this, line);
  for (size_t next = 0; next < line.words.size();) {
    const std::string& run = line.words[next++];
    // This must be tested before the loop adds the keys. A run whose first key is known changes
    // colours without adding a ramp.
    if (run.size() > 1 && indexOf(run[0]) < 0) ramps.push_back(run);
    for (const char key : run) {
      if (kReservedKeys.find(key) != kReservedKeys.npos) {
        line.fail(std::string("'") + key + "' cannot be a colour's key");
      }
      if (indexOf(key) < 0) {
        // The transparent key counts, which leaves 15 keys in a normal palette.
        if (keys.size() == (wide ? kWidePaletteSize : kPaletteSize)) {
          line.fail(std::string("'") + key + "' is a colour too many for the palette");
        }
        keys += key;
        colors.emplace_back();
      }
      colors[indexOf(key)] = parseColor(line, line.word(next++));
    }
  }
}

}  // namespace content
