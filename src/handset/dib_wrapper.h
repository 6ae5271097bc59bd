#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "applib/object_2d.h"
#include "handset/types.h"

/// A loaded picture. It keeps its PNG bytes, because a change of palette is made in them.
struct _IDIB {
  enum PaletteState { kJustLoaded = -1, kDefaultPalette, kOtherPalette };

  int width = 0, height = 0;
  bool flipX = false, flipY = false;  // of the blit in progress
  bool dirty = false;                 // the texture lags behind the palette
  std::shared_ptr<engine::Texture> texture;
  std::vector<uint8_t> pngData;
  /// Sixteen colours owned by the slot or by a caller; null for a picture without a palette.
  const PALETTE_WORD* palette = nullptr;
  PaletteState paletteState = kJustLoaded;
};

/// The last few textures decoded, by the PNG bytes they came from, because a chip sheet goes
/// through all its colourings every frame.
class RecentTextures {
 public:
  /// A texture decoded from `png` now or a short while ago; null when the bytes do not decode.
  std::shared_ptr<engine::Texture> decode(const std::vector<uint8_t>& png);
  void clear() { recent.clear(); }

 private:
  static constexpr size_t kCount = 12;
  struct Decoded {
    std::vector<uint8_t> png;
    std::shared_ptr<engine::Texture> texture;
  };
  std::vector<Decoded> recent;  // The one used last is at the back.
};

/// The handset's bitmap calls.
class IDIB_WRapper {
 public:
  /// The data of a PNG's palette chunk; empty unless a whole one lies within the bytes.
  static std::span<uint8_t> _IDIB_GetPalette(std::span<uint8_t> png);
  /// Writes the current palette into the PNG bytes and decodes them into a new texture, taken from
  /// `recent` when it has decoded the same bytes lately. Blits already queued keep the old texture,
  /// and so does the picture when decoding fails.
  static void _IDIB_FlushPalette(_IDIB* picture, RecentTextures* recent = nullptr);
  /// The same for a picture's first texture.
  static void _IDIB_FlushPaletteTexture(_IDIB* picture, RecentTextures* recent = nullptr) {
    _IDIB_FlushPalette(picture, recent);
  }
};
