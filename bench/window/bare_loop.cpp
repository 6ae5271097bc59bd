// The yardstick: the least that shows the game's three layers at 20 frames a second without a
// graphics card. It has no game, no pad and no sound.
#include <SDL.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kScreenSize = 240;
// A square as high as the window, centred: (1280 - 720) / 2 = 280 pixels from the left. The
// 240-pixel screen is enlarged three times to fill it.
constexpr SDL_Rect kMiddle{(kWidth - kHeight) / 2, 0, kHeight, kHeight};
constexpr Uint32 kFrameMilliseconds = 50;
constexpr Uint32 kGrey = 0xFF404040;

void fill(SDL_Texture* layer, int width, int height, Uint32 colour) {
  const std::vector<Uint32> pixels(static_cast<size_t>(width) * height, colour);
  // The pitch is in bytes: a row of 240 pixels is 960.
  SDL_UpdateTexture(layer, nullptr, pixels.data(), width * static_cast<int>(sizeof colour));
}

// Colour 0 asks for a see-through layer with alpha and blending; any other colour gives an opaque
// one that is copied without blending. Both formats take 4 bytes a pixel, so fill() serves either.
SDL_Texture* makeLayer(SDL_Renderer* renderer, int width, int height, Uint32 colour) {
  const bool opaque = colour != 0;
  SDL_Texture* layer =
      SDL_CreateTexture(renderer, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                        SDL_TEXTUREACCESS_STREAMING, width, height);
  SDL_SetTextureBlendMode(layer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  fill(layer, width, height, colour);
  return layer;
}

}  // namespace

int main() {
  // Has to be set before the window gets its framebuffer, or SDL may present the software picture
  // through the graphics card.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("Bare loop", 0, 0, kWidth, kHeight, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    SDL_Log("%s", SDL_GetError());
    return EXIT_FAILURE;
  }
  SDL_Texture* background = makeLayer(renderer, kWidth, kHeight, kGrey);
  SDL_Texture* screen = makeLayer(renderer, kScreenSize, kScreenSize, kGrey);
  SDL_Texture* overlay = makeLayer(renderer, kMiddle.w, kMiddle.h, 0);

  for (Uint32 frame = 0; !SDL_QuitRequested(); ++frame) {
    // The colour changes with every frame, so the whole screen layer gets new pixels each time.
    fill(screen, kScreenSize, kScreenSize, kGrey + frame);
    SDL_RenderCopy(renderer, background, nullptr, nullptr);
    SDL_RenderCopy(renderer, screen, nullptr, &kMiddle);
    SDL_RenderCopy(renderer, overlay, nullptr, &kMiddle);
    SDL_RenderPresent(renderer);
    // Sleeps until the next multiple of 50 ms, so drawing time does not add up: at tick 1234 it
    // waits 16 ms, until 1250. Exactly on a multiple it waits the full 50.
    SDL_Delay(kFrameMilliseconds - SDL_GetTicks() % kFrameMilliseconds);
  }
  SDL_Quit();
}
