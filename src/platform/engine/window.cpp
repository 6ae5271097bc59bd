#include "platform/engine/window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;

[[noreturn]] void fail(const std::string& reason) {
  throw std::runtime_error("cannot open a window: " + reason);
}

// Asking GL would load its software emulation, which is what costs the time and the memory.
bool hasGraphicsCard() {
#ifdef __linux__
  return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidiactl", "/dev/dxg"},
                             [](const char* device) {
                               std::error_code ignored;
                               return std::filesystem::exists(device, ignored);
                             });
#else
  return true;
#endif
}

bool videoDriverIs(std::string_view name) { return name == SDL_GetCurrentVideoDriver(); }

SDL_Rect toRect(const Area& area) { return {area.left, area.first, area.width(), area.height()}; }

}  // namespace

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
  if (!accelerated && videoDriverIs("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

  window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 static_cast<int>(size.width), static_cast<int>(size.height),
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) fail(SDL_GetError());
  SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
  SDL_StopTextInput();

  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, accelerated ? 0 : SDL_RENDERER_SOFTWARE));
  SDL_RendererInfo info;
  if (!renderer_ || SDL_GetRendererInfo(renderer_.get(), &info) != 0) fail(SDL_GetError());
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Window::show(const Bitmap& canvas, std::span<const Area> damage) {
  const Area whole = canvas.bounds();
  const bool fresh = !texture_ || canvas_.x != canvas.width() || canvas_.y != canvas.height();
  if (fresh) {
    makeTexture(canvas);
    damage = {&whole, 1};
  }
  if (damage.empty()) return;

  // A software renderer's frame buffer keeps its pixels, so only the changes need copying.
  const bool patch = software_ && !fresh && viewport_.w == canvas_.x && viewport_.h == canvas_.y;
  for (const Area& area : damage) {
    const SDL_Rect from = toRect(area);
    SDL_UpdateTexture(texture_.get(), &from, canvas.row(area.first) + area.left,
                      canvas.width() * static_cast<int>(sizeof(Pixel)));
    const SDL_Rect to{viewport_.x + from.x, viewport_.y + from.y, from.w, from.h};
    if (patch) SDL_RenderCopy(renderer_.get(), texture_.get(), &from, &to);
  }
  if (!patch) {
    if (fresh || !software_) SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &viewport_);
  }
  SDL_RenderPresent(renderer_.get());
}

void Window::makeTexture(const Bitmap& canvas) {
  canvas_ = {canvas.width(), canvas.height()};
  SDL_GetRendererOutputSize(renderer_.get(), &output_.x, &output_.y);
  const double scale = std::min(static_cast<double>(output_.x) / canvas_.x,
                                static_cast<double>(output_.y) / canvas_.y);
  viewport_.w = std::max(1, static_cast<int>(std::lround(canvas_.x * scale)));
  viewport_.h = std::max(1, static_cast<int>(std::lround(canvas_.y * scale)));
  viewport_.x = (output_.x - viewport_.w) / 2;
  viewport_.y = (output_.y - viewport_.h) / 2;

  texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888,
                                   SDL_TEXTUREACCESS_STREAMING, canvas_.x, canvas_.y));
  if (!texture_) fail(SDL_GetError());
  // Handset pixels are already blocks on the canvas. At small, uneven scales, smoothing their seams
  // keeps them all one size without blurring them.
  const bool crisp = scale == 1 || scale >= 2;
  SDL_SetTextureScaleMode(texture_.get(), crisp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

Vec2 Window::toCanvas(Vec2 share) const {
  const auto along = [](float part, int output, int start, int length, int canvas) {
    return (part * static_cast<float>(output) - static_cast<float>(start)) *
           static_cast<float>(canvas) / static_cast<float>(length);
  };
  return {along(share.x, output_.x, viewport_.x, viewport_.w, canvas_.x),
          static_cast<float>(canvas_.y) -
              along(share.y, output_.y, viewport_.y, viewport_.h, canvas_.y)};
}

Size Window::size() const {
  SDL_Point size{};
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

}  // namespace engine
