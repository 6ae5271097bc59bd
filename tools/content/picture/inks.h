#pragma once

#include <array>

#include "picture/library.h"

namespace content {

// Pixels of a stroke that change what is below them. They never reach a finished part.
inline constexpr uint8_t kDarken = 253, kLighten = 254, kErase = 255;

// Turns the keys of the palette in use into the indices of the part being drawn. The two are the
// same, except that a true-colour part collects its colours as they are used.
class Inks {
 public:
  explicit Inks(Part& part) : part_(part), keys_(part.palette) {}

  void use(const Palette& palette, const Line& line);
  uint8_t index(char key, const Line& line);
  std::vector<uint8_t> indices(const std::string& keys, const Line& line);

  // Another part's pixels in our indices. `swaps` is "abc:def" or empty, `wearing` may be null.
  Canvas adopt(const Part& other, const std::string& swaps, const Palette* wearing,
               const Line& line);
  Canvas swapped(const Canvas& canvas, const std::string& swaps, const Line& line);

  // What comes of painting `ink` over `below`.
  uint8_t over(uint8_t ink, uint8_t below, const Line& line);

 private:
  uint8_t collect(Color color, const Line& line);
  uint8_t alongRamp(uint8_t from, int step, const Line& line);

  Part& part_;
  Palette keys_;
};

}  // namespace content
