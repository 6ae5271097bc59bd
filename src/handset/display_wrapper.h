#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "applib/object_2d.h"
#include "handset/types.h"

struct _IDIB;

/// The handset's display calls, in handset pixels. They add to the render queue; while a back
/// buffer is bound, blits go straight into that instead. The blits' last argument, a raster
/// operation, is not used. While the engine's drawing is off they all return at once.
class IDISPLAY_WRapper {
 public:
  using TexturePtr = std::shared_ptr<engine::Texture>;

  /// Modes of the rectangle calls. Both fill the rectangle: they only pick the colour.
  static constexpr uint32_t kRectFill = 6;
  static constexpr uint32_t kRectFrame = 7;

  /// Sets the colour of texts and of _IDISPLAY_ClearScreen.
  static void _IDISPLAY_SetColor(_IDisplay*, int mode, COLOR_WORD color);
  static void _IDISPLAY_ClearScreen(_IDisplay*);
  static void _IDISPLAY_SetDestination(_IDisplay*, const engine::RenderTarget* target);

  /// A rectangle of a picture, mirrored as its flags say unless a back buffer is bound.
  static void _IDISPLAY_BitBlt_TexCache(_IDisplay*, int x, int y, int w, int h,
                                        const _IDIB* picture, int sx, int sy, int = 0);
  /// The same, decoding the picture anew.
  static void _IDISPLAY_BitBlt(_IDisplay*, int x, int y, int w, int h, const _IDIB* picture, int sx,
                               int sy, int = 0);
  /// A rectangle of a back buffer. Pictures drawn into it show upright.
  static void _IDISPLAY_BitBlt2(_IDisplay*, int x, int y, int w, int h, const TexturePtr& buffer,
                                int sx, int sy, int = 0);
  /// The same upside down, and always queued. Fills made in the buffer show where they were put.
  static void _IDISPLAY_BitBlt3(_IDisplay*, int x, int y, int w, int h, const TexturePtr& buffer,
                                int sx, int sy, int = 0);
  /// A whole picture file on the overlay, at full resolution.
  static void _IDISPLAY_BitBlt_High(const std::string& path, int x, int y);

  static void _IDISPLAY_DrawRect(_IDisplay*, _AEERect rect, COLOR_WORD frame, COLOR_WORD fill,
                                 uint32_t mode);
  /// `alpha` runs from 0 to 255.
  static void _IDISPLAY_DrawRectAlpha(_IDisplay*, _AEERect rect, COLOR_WORD, COLOR_WORD color,
                                      int alpha, uint32_t = 0);
  /// Fills at once in the bound back buffer.
  static void _IDISPLAY_DrawRectTest(_IDisplay*, _AEERect rect, COLOR_WORD frame, COLOR_WORD fill,
                                     uint32_t mode);

  /// System-font text `h` high, above every picture and fill of the frame.
  static void _IDISPLAY_DrawText(std::string_view text, int x, int y, int w, int h,
                                 engine::Vec2 anchor);
  /// The same in a box that stands on the screen's bottom row; `x` counts from its left edge.
  static void _IDISPLAY_DrawClipText(std::string_view text, int x, int y, int w, int h,
                                     engine::Vec2 anchor, int clipX, int clipY, int clipW,
                                     int clipH);
};
