/*
 * Draws a contact sheet of a picture source as one PNG. The source is compiled for its animations,
 * the parts are chosen and a zoom is found to suit them; then the drawings, their palette variants
 * and the animation strips are added to a Page in that order. The page only records places until
 * render(), because its size is not known before the last tile.
 */
#include "picture/preview.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "actor/actors.h"
#include "data/actor_tables.h"
#include "picture/image.h"

namespace content {
namespace {

constexpr int kPageWidth = 1400;
constexpr int kGap = 6;
constexpr int kTextZoom = 2;
constexpr int kCaptionHeight = (Image::kLetterHeight + 1) * kTextZoom;
constexpr int kLargestZoom = 8;
constexpr double kDrawingsArea = 600'000;  // What the enlarged drawings may cover together.
constexpr Color kPage = rgb(0x1b1d26);
constexpr Color kBackdrop = rgb(0x4a5873);
constexpr Color kCaption = rgb(0xe8e8d8);
constexpr Color kOrigin = rgb(0x50ff90);
constexpr Color kHitRect = {255, 60, 90, 190};

// Captioned tiles that flow like the words on a page.
class Page {
 public:
  void add(Image tile, const std::string& caption) {
    const int width = std::max<int>(tile.width(), caption.size() * Image::kLetterWidth * kTextZoom);
    // A tile wider than the page still gets a place, alone at the start of a row.
    if (at_.x + width > kPageWidth) newRow();
    // Must come before the tile is moved away below, as it needs its height.
    size_ = {std::max(size_.x, at_.x + width + kGap),
             std::max(size_.y, at_.y + kCaptionHeight + tile.height() + kGap)};
    tiles_.push_back({std::move(tile), caption, at_});
    at_.x += width + 2 * kGap;
  }

  // Starts below the lowest tile so far, so rows of mixed heights do not overlap. A second call in
  // a row changes nothing.
  void newRow() { at_ = {kGap, size_.y}; }

  Image render() const {
    Image page(size_.x, size_.y, kPage);
    for (const auto& [image, caption, at] : tiles_) {
      page.text(at, caption, kCaption, kTextZoom);
      page.draw(image, at + Point{0, kCaptionHeight});
    }
    return page;
  }

 private:
  struct Tile {
    Image image;
    std::string caption;
    Point at;
  };

  std::vector<Tile> tiles_;
  Point at_{kGap, kGap};
  Point size_{kGap, kGap};
};

// A part without a size is shown with the pixel just above the origin and a margin of 1, so the
// origin mark has a place in the view even if the drawing is far from it.
Box viewOf(const Part& part) {
  return part.size ? *part.size : part.box().united({0, -1, 1, 1}).grown(1);
}

// Without a part this is an empty backdrop, as for animation frames that show no pattern. The
// origin is marked only when enlarged, and not for parts with a size. A view from x -8 at zoom 3
// has its origin 24 pixels from the left.
Image tileOf(const Part* part, const Palette* palette, const Box& view, int zoom) {
  Image tile(view.w * zoom, view.h * zoom, kBackdrop);
  const Point origin{-view.x * zoom, -view.y * zoom};
  if (part) tile.draw(part->canvas, palette ? *palette : part->palette, origin, zoom);
  if (zoom > 1 && !(part && part->size)) {
    tile.fill({origin.x - 3, origin.y, 6, 1}, kOrigin);
    tile.fill({origin.x, origin.y - 3, 1, 6}, kOrigin);
  }
  return tile;
}

// The offset is the middle of the rectangle's bottom edge. An odd width has its extra pixel on the
// left: 7 wide at offset 0 covers x from -4 to 2.
Box hitBoxOf(const Animation::Frame& frame) {
  const auto [w, h] = RectDataTbl[frame.rect];
  return {frame.rectOffset.x - (w + 1) / 2, frame.rectOffset.y - h, w, h};
}

// The step count, then a letter for each of the listed bits that is set: 6 steps with events 0x6
// read `6HV`.
std::string captionOf(const Animation::Frame& frame) {
  std::string caption = std::to_string(frame.steps);
  for (const auto& [bit, letter] : {std::pair{0x2, 'H'}, {0x4, 'V'}, {0x10, '!'}, {0x1, '.'}}) {
    if (frame.events & bit) caption += letter;
  }
  return caption;
}

Image stripOf(const Animation& animation, const ActorSource& source, int zoom) {
  const auto patternOf = [&](const Animation::Frame& frame) {
    return frame.pattern < 0 ? nullptr : source.patterns[frame.pattern];
  };
  // One view is shared by all frames, so the figure does not jump about between them. It takes in
  // the hit boxes and the patterns, even of frames that are cut off below.
  Box view{-8, -8, 16, 9};
  for (const auto& frame : animation.frames) {
    view = view.united(hitBoxOf(frame));
    if (const Part* pattern = patternOf(frame)) view = view.united(viewOf(*pattern));
  }
  const int pitch = view.w * zoom + 1;
  // Frames past the page's width are left out, but one is shown however wide it is. A view 32 wide
  // at zoom 3 has a pitch of 97, which leaves room for 14 frames.
  const int count = std::min<int>(animation.frames.size(), std::max(kPageWidth / pitch, 1));
  Image strip(count * pitch, view.h * zoom + kCaptionHeight);
  for (int i = 0; i < count; ++i) {
    const auto& frame = animation.frames[i];
    const Box hit = hitBoxOf(frame);
    Image tile = tileOf(patternOf(frame), nullptr, view, zoom);
    tile.frame({(hit.x - view.x) * zoom, (hit.y - view.y) * zoom, hit.w * zoom, hit.h * zoom},
               kHitRect);
    strip.draw(tile, {i * pitch, 0});
    strip.text({i * pitch, tile.height() + 2}, captionOf(frame), kOrigin, kTextZoom);
  }
  return strip;
}

// Without names, this takes all that is not of kind `part`, or the parts if there is nothing else.
// `patterns` and `parts` each select their whole side, and a name ending in `*` matches by its
// beginning. Blank drawings are dropped even when named.
std::vector<const Part*> chooseParts(const PictureFile& file,
                                     const std::vector<std::string>& names) {
  const auto isProduct = [](const Part& part) { return part.kind() != "part"; };
  const bool everything = std::ranges::count(names, "parts") ||
                          (names.empty() && std::ranges::none_of(file.parts, isProduct));
  std::vector<const Part*> chosen;
  for (const Part& part : file.parts) {
    const bool named = std::ranges::any_of(names, [&](const std::string& name) {
      return name.ends_with('*') ? part.name.starts_with(name.substr(0, name.size() - 1))
                                 : part.name == name;
    });
    const bool wanted =
        named ||
        (isProduct(part) ? names.empty() || std::ranges::count(names, "patterns") : everything);
    if (wanted && !part.canvas.blank()) chosen.push_back(&part);
  }
  return chosen;
}

int fittingZoom(const std::vector<const Part*>& parts) {
  // Starting at 1 keeps both divisions below valid when there is nothing to measure.
  int area = 1, widest = 1;
  for (const Part* part : parts) {
    const Box view = viewOf(*part);
    area += view.w * view.h;
    widest = std::max(widest, view.w);
  }
  // Zoom enlarges the area by its square, hence the root. With a total area of 10000 the root
  // allows 7, but a drawing 300 wide allows only 1400 / 300 = 4, so 4 is used.
  return std::clamp(
      std::min(static_cast<int>(std::sqrt(kDrawingsArea / area)), kPageWidth / widest), 1,
      kLargestZoom);
}

// The palettes that the game may show the file's drawings in.
std::vector<const Palette*> palettesOf(const PictureFile& file) {
  std::vector<const Palette*> palettes;
  for (const Palette& palette : file.palettes) palettes.push_back(&palette);
  for (const Line& line : file.others) {
    for (size_t i = 1; line.words[0] == "wears" && i < line.words.size(); ++i) {
      palettes.push_back(&file.palette(line.words[i], line));
    }
  }
  return palettes;
}

// A row of every part that can wear the palette in place of its own.
void addVariant(Page& page, const Palette& palette, const std::vector<const Part*>& parts,
                int zoom) {
  std::string caption = palette.name;
  for (const Part* part : parts) {
    const Palette& own = part->palette;
    // Pixels hold indices, so another palette fits only if its keys are the same and in the same
    // order.
    if (part->trueColor || own.name == palette.name || own.keys != palette.keys) continue;
    // The first tile takes the caption and leaves it empty for the rest of the row.
    page.add(tileOf(part, &palette, viewOf(*part), zoom), std::exchange(caption, ""));
  }
  // With a single part, the variants follow each other on one row instead of taking a row each.
  if (parts.size() > 1) page.newRow();
}

}  // namespace

void previewPictures(const PictureFile& file, const PreviewRequest& request) {
  const ActorSource actors = compileActors(file);
  const std::vector<const Part*> parts = chooseParts(file, request.names);
  const bool animations = request.names.empty() || std::ranges::count(request.names, "anims");
  if (parts.empty() && !animations)
    throw std::runtime_error("nothing of that name is drawn in the source");
  // A requested zoom of 0 means to choose one. With no parts to measure, as when only animations
  // are asked for, it is 3.
  const int zoom = request.zoom ? request.zoom : parts.empty() ? 3 : fittingZoom(parts);
  // Variants and strips are drawn at half the zoom, from 1 to 3, unless there are no parts, when
  // the strips get the full zoom.
  const int smallZoom = parts.empty() ? zoom : std::clamp(zoom / 2, 1, 3);

  Page page;
  for (const Part* part : parts) {
    const std::string number = part->kind() == "pattern" ? part->definition.words[1] + " " : "";
    page.add(tileOf(part, nullptr, viewOf(*part), zoom), number + part->name);
  }
  page.newRow();
  for (const Palette* palette : palettesOf(file)) addVariant(page, *palette, parts, smallZoom);
  page.newRow();
  for (const Character& chara : actors.charas) {
    for (size_t i = 0; animations && i < chara.animations.size(); ++i) {
      const Animation& animation = chara.animations[i];
      page.add(stripOf(animation, actors, smallZoom),
               std::to_string(chara.number) + "." + std::to_string(i) + " " + animation.name);
    }
  }
  writeFile(request.output, page.render().encodePng());
}

}  // namespace content
