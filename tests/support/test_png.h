// Small PNG files, put together chunk by chunk so that a test can also get them wrong.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace test_png {

using Bytes = std::vector<uint8_t>;

inline Bytes join(const std::vector<Bytes>& pieces) {
  Bytes all;
  for (const Bytes& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
  return all;
}

inline Bytes word(uint64_t value) {
  return {uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
}

inline Bytes text(std::string_view characters) { return {characters.begin(), characters.end()}; }

inline Bytes chunk(std::string_view type, const Bytes& data) {
  const Bytes body = join({text(type), data});
  return join({word(data.size()), body, word(crc32(0, body.data(), body.size()))});
}

/// Colours 0xRRGGBB as the bytes of a palette, filled up with black to `count` colours.
inline Bytes rgb(const std::vector<uint32_t>& colors, size_t count = 16) {
  Bytes bytes;
  for (const uint32_t color : colors) {
    for (const int shift : {16, 8, 0}) bytes.push_back(uint8_t(color >> shift));
  }
  bytes.resize(count * 3);
  return bytes;
}

/// The signature and the header chunk of a picture with eight bits a pixel.
inline Bytes header(size_t width, size_t height, bool indexed = true) {
  const Bytes format = {8, uint8_t(indexed ? 3 : 0), 0, 0, 0};
  return join(
      {text("\x89PNG\r\n\x1a\n"), chunk("IHDR", join({word(width), word(height), format}))});
}

/// The pixels, one digit each, and the end of the file.
inline Bytes pixels(const std::vector<std::string>& rows) {
  Bytes raw;
  for (const std::string& row : rows) {
    raw.push_back(0);
    for (const char digit : row) raw.push_back(digit - '0');
  }
  uLongf size = compressBound(raw.size());
  Bytes packed(size);
  compress(packed.data(), &size, raw.data(), raw.size());
  packed.resize(size);
  return join({chunk("IDAT", packed), chunk("IEND", {})});
}

/// An indexed picture whose colour 0 is transparent. Another chunk comes before its palette.
inline Bytes picture(const std::vector<std::string>& rows, const Bytes& palette) {
  return join({header(rows[0].size(), rows.size()), chunk("tEXt", text({"Title\0PLTE", 10})),
               chunk("PLTE", palette), chunk("tRNS", {0}), pixels(rows)});
}

}  // namespace test_png
