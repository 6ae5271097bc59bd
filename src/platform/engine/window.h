#pragma once

#include <SDL.h>

#include <memory>
#include <span>

#include "platform/engine/bitmap.h"
#include "platform/engine/geometry.h"

namespace engine {

// The desktop window. It shows the whole canvas, as large as fits.
class Window {
 public:
  // Throws std::runtime_error when there is no display.
  Window(const char* title, Size size);

  void show(const Bitmap& canvas, std::span<const Area> damage);
  // The next show() repaints everything.
  void invalidate() { stale_ = true; }

  // From a share of the window's width and height, y down, to the canvas, y up.
  Vec2 toCanvas(Vec2 share) const;
  Size size() const;

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
  };

  void showOnCard(const Bitmap& canvas, std::span<const Area> damage);
  void showInFrameBuffer(const Bitmap& canvas, std::span<const Area> damage);
  // Places the canvas in the output.
  void fit(const Bitmap& canvas);

  Video video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
  // Null without a graphics card.
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_{nullptr,
                                                                          SDL_DestroyRenderer};
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture_{nullptr, SDL_DestroyTexture};
  bool stale_ = true;
  bool smooth_ = false;
  SDL_Point output_{1, 1};
  SDL_Point canvas_{1, 1};
  SDL_Rect viewport_{0, 0, 1, 1};
};

}  // namespace engine
