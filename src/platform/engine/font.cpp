/*
 * Finds the system font and turns text into cached textures. typeset screens out empty text and
 * sizes below 1, then asks a single Typesetter, built on first use, which looks in its cache
 * before it renders. Fonts are opened once for each size and stay open; textures are shared with
 * the callers, so emptying the cache does not take away one that is still in use.
 */
#include "platform/engine/font.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>

#include "platform/engine/quad.h"

namespace engine {
namespace {

constexpr const char* kFontFolders[] = {
    "/usr/share/fonts/truetype/liberation/", "/usr/share/fonts/truetype/liberation2/",
    "/usr/share/fonts/liberation-sans/",     "/usr/share/fonts/liberation-sans-fonts/",
    "/usr/share/fonts/liberation/",          "/usr/share/fonts/truetype/",
    "/usr/local/share/fonts/Liberation/",
};
constexpr const char* kFontFile = "LiberationSans-Regular.ttf";
// Several screens' worth of text, in pixels.
constexpr size_t kCacheLimit = 1 << 20;

class Typesetter {
 public:
  Typesetter() { TTF_Init(); }
  Typesetter(const Typesetter&) = delete;
  Typesetter& operator=(const Typesetter&) = delete;
  ~Typesetter() {
    // Members are destroyed only after this body, but the fonts must be closed while SDL_ttf is
    // still running.
    fonts_.clear();
    TTF_Quit();
  }

  std::shared_ptr<const Texture> typeset(const std::string& text, int size) {
    std::pair key{size, text};
    if (const auto known = cache_.find(key); known != cache_.end()) return known->second;
    // The whole cache goes at once, and only on a miss. Textures of 200 by 50 count 10000 pixels
    // each, so the limit of 1048576 is passed after 105 of them and the next new text empties it.
    if (cachedPixels_ > kCacheLimit) {
      cache_.clear();
      cachedPixels_ = 0;
    }
    auto texture = render(text, size);
    if (texture) cachedPixels_ += texture->bitmap().width() * texture->bitmap().height();
    // A null result is stored as well, so text that failed to render is not tried again until the
    // cache is emptied.
    return cache_[std::move(key)] = std::move(texture);
  }

 private:
  using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

  TTF_Font* font(int size) {
    // A font that failed to open stays in the map as null, so the disk is not searched again for
    // every text.
    if (!fonts_.contains(size)) {
      fonts_.try_emplace(size, TTF_OpenFont(systemFontPath().c_str(), size), TTF_CloseFont);
    }
    return fonts_.at(size).get();
  }

  std::shared_ptr<const Texture> render(const std::string& text, int size) {
    if (!font(size)) return nullptr;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> glyphs(
        TTF_RenderUTF8_Blended_Wrapped(font(size), text.c_str(), {255, 255, 255, 255}, 0),
        SDL_FreeSurface);
    if (!glyphs) return nullptr;
    Bitmap bitmap(glyphs->w, glyphs->h);
    for (int y = 0; y < bitmap.height(); ++y) {
      // The pitch is in bytes and may exceed the width, so rows are found through it.
      const Pixel* in = static_cast<const Pixel*>(glyphs->pixels) + y * glyphs->pitch / sizeof *in;
      // Only the alpha of the glyph is used. Pixels hold colours already multiplied by alpha, so
      // an alpha of 128 becomes 128 in all four channels.
      for (int x = 0; x < bitmap.width(); ++x) bitmap.row(y)[x] = faded(kOpaqueWhite, in[x] >> 24);
    }
    bitmap.touch(bitmap.bounds());
    return std::make_shared<Texture>(std::move(bitmap));
  }

  std::map<int, Font> fonts_;
  std::map<std::pair<int, std::string>, std::shared_ptr<const Texture>> cache_;
  size_t cachedPixels_ = 0;
};

}  // namespace

std::string systemFontPath() {
  for (const std::string folder : kFontFolders) {
    // The error is swallowed so that a folder that cannot be examined is passed over like one
    // without the font.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(folder + kFontFile, ignored)) return folder + kFontFile;
  }
  return {};
}

std::shared_ptr<const Texture> typeset(const std::string& text, int size) {
  if (text.empty() || size <= 0) return nullptr;
  static Typesetter typesetter;
  return typesetter.typeset(text, size);
}

}  // namespace engine
