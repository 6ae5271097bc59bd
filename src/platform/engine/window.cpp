/*
 * Shows the canvas in an SDL window, through a renderer where there is a graphics card and through
 * the window's frame buffer otherwise. show() picks the path and passes on the changed areas, or
 * the whole canvas when the picture is stale. A stale picture makes either path measure its output
 * and call fit(), whose viewport then serves both drawing and toCanvas(). SDL failures that leave
 * nothing to show end in an exception.
 */
#include "platform/engine/window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;
// This format ignores the top byte, so the canvas's alpha plays no part on screen.
constexpr Uint32 kCanvasFormat = SDL_PIXELFORMAT_RGB888;

[[noreturn]] void fail(const std::string& reason) {
  throw std::runtime_error("cannot open a window: " + reason);
}

// Asking GL would load its software emulation, which is what costs the time and the memory.
bool hasGraphicsCard() {
#ifdef __linux__
  return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidiactl", "/dev/dxg"},
                             [](const char* device) {
                               // The error code keeps exists() from throwing; a device that cannot
                               // be examined counts as absent.
                               std::error_code ignored;
                               return std::filesystem::exists(device, ignored);
                             });
#else
  return true;
#endif
}

// SDL's video has to be running, since there is no driver name before that.
bool videoDriverIs(std::string_view name) { return name == SDL_GetCurrentVideoDriver(); }

SDL_Rect toRect(const Area& area) { return {area.left, area.first, area.width(), area.height()}; }

int pitchOf(const Bitmap& bitmap) { return bitmap.width() * static_cast<int>(sizeof(Pixel)); }

}  // namespace

// Hints come before SDL_Init() because the choice of driver is made there.
Window::Video::Video() {
  // The mouse and the touch screen are fingers in their own right; neither may mimic the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#ifdef __linux__
  // Wayland cannot work then, and would say so in a line of its own.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,dummy");
#endif
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail(std::string("there is no display: ") + SDL_GetError());
}

Window::Window(const char* title, Size size) {
  // Without a display SDL settles for a driver that shows nothing.
  if (!SDL_getenv("SDL_VIDEODRIVER") && (videoDriverIs("offscreen") || videoDriverIs("dummy"))) {
    fail("there is no display");
  }
  const bool accelerated = hasGraphicsCard();
  // Otherwise SDL may build the frame buffer on a GL texture. It has to be set before the window's
  // surface is first asked for.
  if (!accelerated && videoDriverIs("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

  window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 static_cast<int>(size.width), static_cast<int>(size.height),
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) fail(SDL_GetError());
  SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
  // Desktop SDL starts with text input on, which lets an input method take key presses first.
  SDL_StopTextInput();

  if (accelerated) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
  // A renderer that cannot be made also leads to the frame buffer. The surface is not asked for
  // otherwise, as SDL allows a window only one of the two.
  if (!renderer_ && !SDL_GetWindowSurface(window_.get())) fail(SDL_GetError());
}

void Window::show(const Bitmap& canvas, std::span<const Area> damage) {
  const Area whole = canvas.bounds();
  // The viewport and the card's texture are made for one canvas size. This comes before the test
  // for empty damage, so a new size is shown even if nothing is reported as changed.
  if (canvas_.x != canvas.width() || canvas_.y != canvas.height()) invalidate();
  if (stale_) damage = {&whole, 1};
  if (damage.empty()) return;
  renderer_ ? showOnCard(canvas, damage) : showInFrameBuffer(canvas, damage);
  // Cleared last, so a call that throws leaves the repaint owed.
  stale_ = false;
}

void Window::showOnCard(const Bitmap& canvas, std::span<const Area> damage) {
  if (stale_) {
    SDL_GetRendererOutputSize(renderer_.get(), &output_.x, &output_.y);
    fit(canvas);
    texture_.reset(SDL_CreateTexture(renderer_.get(), kCanvasFormat, SDL_TEXTUREACCESS_STREAMING,
                                     canvas_.x, canvas_.y));
    if (!texture_) fail(SDL_GetError());
    SDL_SetTextureScaleMode(texture_.get(), smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  }
  for (const Area& area : damage) {
    const SDL_Rect rect = toRect(area);
    // The pitch is that of the whole canvas, so SDL steps from one row of the area to the next
    // across the pixels beside it.
    SDL_UpdateTexture(texture_.get(), &rect, canvas.row(area.first) + area.left, pitchOf(canvas));
  }
  // What the back buffer holds after a present is undefined, so the bars and the whole picture are
  // drawn again even for a small change.
  SDL_RenderClear(renderer_.get());
  SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &viewport_);
  SDL_RenderPresent(renderer_.get());
}

// The frame buffer keeps its pixels, so at the canvas's own size only the changes need copying.
void Window::showInFrameBuffer(const Bitmap& canvas, std::span<const Area> damage) {
  SDL_Surface* buffer = SDL_GetWindowSurface(window_.get());
  // The surface borrows the canvas's pixels and is only read from, which is why const may be cast
  // away. Freeing it leaves them alone.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(canvas.row(0)), canvas.width(),
                                         canvas.height(), 0, pitchOf(canvas), kCanvasFormat),
      SDL_FreeSurface);
  if (!buffer || !picture) fail(SDL_GetError());
  // A new size can arrive before the event that tells of it.
  const Area whole = canvas.bounds();
  if (stale_ || output_.x != buffer->w || output_.y != buffer->h) {
    // Set here too, so that the last step sends the bars along with the picture.
    stale_ = true;
    damage = {&whole, 1};
    output_ = {buffer->w, buffer->h};
    fit(canvas);
    SDL_FillRect(buffer, nullptr, SDL_MapRGB(buffer->format, 0, 0, 0));
  }

  std::vector<SDL_Rect> changed;
  if (viewport_.w == canvas_.x && viewport_.h == canvas_.y) {
    for (const Area& area : damage) {
      const SDL_Rect from = toRect(area);
      changed.push_back({viewport_.x + from.x, viewport_.y + from.y, from.w, from.h});
      // SDL clips the target rectangle in place, so the list ends up with what was really drawn.
      SDL_BlitSurface(picture.get(), &from, buffer, &changed.back());
    }
  } else {
    SDL_Rect& to = changed.emplace_back(viewport_);
    // Smoothing refuses a frame buffer of another format.
    if (!smooth_ || SDL_SoftStretchLinear(picture.get(), nullptr, buffer, &to) != 0) {
      SDL_BlitScaled(picture.get(), nullptr, buffer, &to);
    }
  }
  if (stale_) changed = {buffer->clip_rect};
  SDL_UpdateWindowSurfaceRects(window_.get(), changed.data(), static_cast<int>(changed.size()));
}

void Window::fit(const Bitmap& canvas) {
  canvas_ = {canvas.width(), canvas.height()};
  // The smaller ratio lets both sides fit. A canvas of 320 x 240 in an output of 1280 x 720 gets
  // min(4, 3) = 3, so the viewport is 960 x 720 with bars of 160 at the left and right,
  // unsmoothed.
  const double scale = std::min(static_cast<double>(output_.x) / canvas_.x,
                                static_cast<double>(output_.y) / canvas_.y);
  // At least one pixel, because toCanvas() divides by these.
  viewport_.w = std::max(1, static_cast<int>(std::lround(canvas_.x * scale)));
  viewport_.h = std::max(1, static_cast<int>(std::lround(canvas_.y * scale)));
  viewport_.x = (output_.x - viewport_.w) / 2;
  viewport_.y = (output_.y - viewport_.h) / 2;
  // Handset pixels are already blocks on the canvas. At small, uneven scales, smoothing their seams
  // keeps them all one size without blurring them.
  smooth_ = scale != 1 && scale < 2;
}

// With that viewport, a share of (0.5, 0.25) gives x = (640 - 160) * 320 / 960 = 160 and y = 240 -
// 180 * 240 / 720 = 180. Points on the bars land outside the canvas.
Vec2 Window::toCanvas(Vec2 share) const {
  const auto along = [](float part, int output, int start, int length, int canvas) {
    return (part * static_cast<float>(output) - static_cast<float>(start)) *
           static_cast<float>(canvas) / static_cast<float>(length);
  };
  return {along(share.x, output_.x, viewport_.x, viewport_.w, canvas_.x),
          static_cast<float>(canvas_.y) -
              along(share.y, output_.y, viewport_.y, viewport_.h, canvas_.y)};
}

// In the units of mouse events, which on dense displays differ from the output's pixels.
Size Window::size() const {
  SDL_Point size{};
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

}  // namespace engine
