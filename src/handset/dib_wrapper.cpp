/*
 * Recolours paletted PNG pictures by rewriting the palette chunk inside their bytes and decoding
 * them again. _IDIB_FlushPalette writes the new colours and a matching CRC, then gets a texture
 * from RecentTextures if one is given, or else by a fresh decode. RecentTextures compares the
 * whole PNG, so one picture in two palettes takes two entries.
 */
#include "handset/dib_wrapper.h"

#include <algorithm>
#include <array>

#include "platform/engine/run_loop.h"
#include "platform/engine/texture.h"

namespace {

// A chunk is four bytes each of length and type, its data, and four bytes of CRC.
constexpr size_t kWordSize = 4;
constexpr size_t kChunkFrame = 3 * kWordSize;
// 8 bytes of signature, then a header chunk with 13 bytes of data in a 12-byte frame: 8 + 13 + 12
// = 33.
constexpr size_t kFirstChunk = 33;  // after the signature and the header chunk
constexpr std::array<uint8_t, kWordSize> kPaletteType = {'P', 'L', 'T', 'E'};
constexpr uint32_t kCrcPolynomial = 0xEDB88320;

uint32_t readBigEndian(std::span<const uint8_t> bytes) {
  uint32_t word = 0;
  for (const uint8_t byte : bytes) word = word << 8 | byte;
  return word;
}

/// Fills `bytes` with the low bytes of `word`.
void writeBigEndian(std::span<uint8_t> bytes, uint32_t word) {
  // Runs from the last byte back: 0x123456 into three bytes gives 12 34 56, and higher bits are
  // dropped.
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, word >>= 8) {
    *byte = static_cast<uint8_t>(word);
  }
}

uint32_t crc32(std::span<const uint8_t> bytes) {
  uint32_t crc = ~0U;
  for (const uint8_t byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) != 0 ? kCrcPolynomial ^ crc >> 1 : crc >> 1;
  }
  return ~crc;
}

/// The whole palette chunk, from its length to its CRC, or nothing.
std::span<uint8_t> findPaletteChunk(std::span<uint8_t> png) {
  std::span<uint8_t> rest = png.subspan(std::min(kFirstChunk, png.size()));
  while (rest.size() >= kChunkFrame) {
    const size_t length = readBigEndian(rest.first(kWordSize));
    // The loop condition keeps this subtraction from wrapping. A length that runs past the end
    // stops the search.
    if (length > rest.size() - kChunkFrame) break;
    const std::span<uint8_t> chunk = rest.first(length + kChunkFrame);
    if (std::ranges::equal(chunk.subspan(kWordSize, kWordSize), kPaletteType)) return chunk;
    rest = rest.subspan(chunk.size());
  }
  return {};
}

std::span<uint8_t> dataOf(std::span<uint8_t> chunk) {
  return chunk.empty() ? chunk : chunk.subspan(2 * kWordSize, chunk.size() - kChunkFrame);
}

void rewritePalette(std::span<uint8_t> png, const PALETTE_WORD* palette) {
  const std::span<uint8_t> chunk = findPaletteChunk(png);
  if (chunk.empty()) return;
  const std::span<uint8_t> data = dataOf(chunk);
  const size_t colors = std::min<size_t>(data.size() / kBytesPerColor, kPaletteColors);
  for (size_t i = 0; i < colors; ++i) {
    writeBigEndian(data.subspan(i * kBytesPerColor, kBytesPerColor), palette[i]);
  }
  // The CRC covers the type and the data but not the length, and comes last because it depends on
  // the new colours.
  writeBigEndian(chunk.last(kWordSize), crc32(chunk.subspan(kWordSize, kWordSize + data.size())));
}

}  // namespace

std::shared_ptr<engine::Texture> RecentTextures::decode(const std::vector<uint8_t>& png) {
  if (const auto known = std::ranges::find(recent, png, &Decoded::png); known != recent.end()) {
    // The latest use is at the back: a hit on A in A B C leaves B C A, so a full list drops the
    // one unused longest.
    std::rotate(known, known + 1, recent.end());
  } else {
    if (recent.size() == kCount) recent.erase(recent.begin());
    recent.push_back({png, engine::Texture::fromPng(png)});
  }
  return recent.back().texture;
}

std::span<uint8_t> IDIB_WRapper::_IDIB_GetPalette(std::span<uint8_t> png) {
  return dataOf(findPaletteChunk(png));
}

void IDIB_WRapper::_IDIB_FlushPalette(_IDIB* picture, RecentTextures* recent) {
  if (!engine::isDrawing()) return;
  if (picture->palette != nullptr) rewritePalette(picture->pngData, picture->palette);
  auto texture = recent != nullptr ? recent->decode(picture->pngData)
                                   : engine::Texture::fromPng(picture->pngData);
  // Without a new texture the picture keeps its old one and its size.
  if (!texture) return;
  picture->width = static_cast<int>(texture->size().width);
  picture->height = static_cast<int>(texture->size().height);
  picture->texture = std::move(texture);
}
