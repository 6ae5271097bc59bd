/*
 * Turns a compiled stage or a tile set into one PNG picture for a person to look at. For a stage,
 * the request's words become a View, which decides between the map of the route, a run of chosen
 * screens and the chip sheet in its palettes. The map and the run are both pasted together from
 * single screens that are already zoomed and marked. For a tile set, each material is painted as a
 * sample shape and shown, captioned, beside the file's parts.
 */
#include <algorithm>
#include <iostream>

#include "picture/image.h"
#include "stage/compiled_stage.h"

namespace content::stages {
namespace {

constexpr Color kPaper = rgb(0x30303a);
constexpr Color kWhite = rgb(0xffffff);
constexpr Color kShade{0, 0, 0, 170};
constexpr Color kEnemyMark = rgb(0xff5050);
constexpr Color kHarmlessMark = rgb(0xffe040);
constexpr Color kFootingMark = rgb(0x50ff70);
constexpr int kGap = 8;
constexpr int kScreensAcross = 4;

// The shade goes down before the text, so that letters stay readable on any chips. It starts one
// pixel up and to the left of `corner`, and its size follows the zoom.
void label(Image& image, Point corner, const std::string& text, Color color, int zoom) {
  const int width = static_cast<int>(text.size()) * Image::kLetterWidth;
  image.fill({corner.x - 1, corner.y - 1, width * zoom + 1, Image::kLetterHeight * zoom}, kShade);
  image.text(corner, text, color, zoom);
}

// Goes through all the plan's footings and actors, not just this screen's. Those of other screens
// get coordinates outside the picture, so Image has to cope with such boxes.
void markScreen(Image& image, const Plan& plan, const Screen& screen, int zoom) {
  const Point origin{screen.cell.x * kBlockWidth, screen.cell.y * kBlockHeight};
  const auto scaled = [&](Point at, int w, int h) {
    return Box{(at.x - origin.x) * zoom, (at.y - origin.y) * zoom, w * zoom, h * zoom};
  };
  for (int chip = 0; chip < kBlockChips; ++chip) {
    const Point place = screen.place(chip % kBlockColumns, chip / kBlockColumns);
    const Point corner{place.x * kChipSize, place.y * kChipSize};
    if (plan.isPit(place)) image.fill(scaled(corner + Point{2, 14}, 12, 2), kEnemyMark);
    if (plan.cell(place).nature == Nature::kBarrier) {
      image.frame(scaled(corner, kChipSize, kChipSize), kWhite);
    }
  }
  for (const Footing& footing : plan.facts.footings) {
    // The box reaches 6 pixels to either side of the feet and ends on the pixel row just above
    // feet.y.
    image.frame(scaled(footing.feet - Point{6, 22}, 13, 22),
                footing.restart ? kFootingMark : kWhite);
  }
  for (const Actor& actor : plan.actors) {
    if (actor.role == &kSpikes) continue;
    const Color color = actor.role->is(Role::kHarmless) ? kHarmlessMark : kEnemyMark;
    const Box box = scaled(actor.corner, kChipSize, kChipSize);
    std::string name(actor.role->name);
    if (actor.parameter != 0) name += " " + std::to_string(actor.parameter);
    image.frame(box, color);
    label(image, {box.x, box.y - Image::kLetterHeight * zoom}, name, color, zoom);
  }
  std::string title = std::to_string(screen.order);
  for (const Swarm& swarm : plan.swarms) {
    // `from` and `to` count half screens: a swarm from 3 to 6 is named on the screens in cell
    // columns 1, 2 and 3.
    if (swarm.row == screen.cell.y && swarm.from / 2 <= screen.cell.x &&
        screen.cell.x <= swarm.to / 2) {
      title += " " + std::string(swarm.role->name);
    }
  }
  label(image, {2, 2}, title, kWhite, 2);
}

// The pointers lead into the stage's own route, so a View must not outlive the stage. No screens
// at all means the whole map.
struct View {
  std::vector<const Screen*> screens;
  size_t layer = 0;
  bool marks = true;
  bool sheet = false;
};

View chooseView(const CompiledStage& stage, const std::vector<std::string>& names) {
  View view;
  for (const std::string& name : names) {
    if (name == "bare") {
      view.marks = false;
    } else if (name == "sheet") {
      view.sheet = true;
    } else if (name.starts_with("layer=")) {
      // The remainder keeps the index in range: with 4 palettes, "layer=5" picks palette 1.
      view.layer = std::stoul(name.substr(name.find('=') + 1)) % stage.tiles.palettes.size();
    } else {
      // For "3-6", stoi stops at the dash and gives 3, and the rest gives 6. Without a dash, find
      // returns npos, npos + 1 wraps to 0, and the whole word is read again, so "4" means 4 to 4.
      // A word that is no number makes stoi throw.
      const int first = std::stoi(name), last = std::stoi(name.substr(name.find('-') + 1));
      for (const Screen& screen : stage.plan.facts.route.screens) {
        if (screen.order >= first && screen.order <= last) view.screens.push_back(&screen);
      }
    }
  }
  return view;
}

Image drawScreen(const CompiledStage& stage, const Screen& screen, const View& view, int zoom) {
  Image image(kBlockWidth * zoom, kBlockHeight * zoom, kPaper);
  image.draw(stage.chips.picture(screen), stage.tiles.palettes[view.layer], {}, zoom);
  if (view.marks) markScreen(image, stage.plan, screen, zoom);
  return image;
}

// Cells that the route never enters, and its spare columns, stay paper.
Image drawMap(const CompiledStage& stage, const View& view, int zoom) {
  const Route& route = stage.plan.facts.route;
  const int width = kBlockWidth * zoom, height = kBlockHeight * zoom;
  Image image(route.size().x * width, route.size().y * height, kPaper);
  for (const Screen& screen : route.screens) {
    image.draw(drawScreen(stage, screen, view, zoom),
               {screen.cell.x * width, screen.cell.y * height});
  }
  return image;
}

// Needs at least one screen. Six make two rows, (6 - 1) / 4 + 1, four screens wide. The gap lies
// only between rows, so it is taken off again after the last; neighbours in a row touch.
Image drawRun(const CompiledStage& stage, const View& view, int zoom) {
  const int count = static_cast<int>(view.screens.size());
  const int width = kBlockWidth * zoom, height = kBlockHeight * zoom + kGap;
  Image image(std::min(count, kScreensAcross) * width,
              ((count - 1) / kScreensAcross + 1) * height - kGap, kPaper);
  for (int i = 0; i < count; ++i) {
    image.draw(drawScreen(stage, *view.screens[i], view, zoom),
               {i % kScreensAcross * width, i / kScreensAcross * height});
  }
  return image;
}

Image drawSheets(const CompiledStage& stage, int zoom) {
  const int width = stage.chips.size().x * zoom + kGap;
  const int count = static_cast<int>(stage.tiles.palettes.size());
  Image image(count * width - kGap, stage.chips.size().y * zoom, kPaper);
  for (int i = 0; i < count; ++i) {
    image.draw(stage.chips.sheet(), stage.tiles.palettes[i], {i * width, 0}, zoom);
  }
  return image;
}

// A shape with every kind of edge and corner.
Canvas swatch(const Material& material) {
  constexpr std::string_view kShape[] = {"###..#", "#####.", "#####.",
                                         "###..#", ".....#", "###..#"};
  constexpr int kSide = std::ssize(kShape);
  Layer layer({0, 0, kSide, kSide}, {});
  // One chip more than the shape on each side: 8 x 8 chips around 6 x 6.
  layer.addStretch({-1, -1, kSide + 2, kSide + 2});
  for (int i = 0; i < kSide * kSide; ++i) {
    if (kShape[i / kSide][i % kSide] == '#') layer.set({i % kSide, i / kSide}, &material);
  }
  Canvas canvas;
  for (int i = 0; i < kSide * kSide; ++i) {
    const Pixels pixels = layer.paint({i % kSide, i / kSide});
    for (int p = 0; p < std::ssize(pixels); ++p) {
      // Both indexes run row by row. Chip 8 is column 2 of row 1, and pixel p is split into column
      // and row in the same way within its chip.
      canvas.set(i % kSide * kChipSize + p % kChipSize, i / kSide * kChipSize + p / kChipSize,
                 pixels[p]);
    }
  }
  return canvas;
}

}  // namespace

void previewStage(const CompiledStage& stage, const PreviewRequest& request) {
  const View view = chooseView(stage, request.names);
  // Each kind of picture has its own usual zoom, which a request above 0 replaces.
  const auto zoom = [&](int usual) { return request.zoom > 0 ? request.zoom : usual; };
  // "sheet" wins even if screens were named too.
  const Image image = view.sheet             ? drawSheets(stage, zoom(3))
                      : view.screens.empty() ? drawMap(stage, view, zoom(1))
                                             : drawRun(stage, view, zoom(2));
  writeFile(request.output, image.encodePng());
  // Problems are printed only after the picture is written, so a stage that breaks rules can still
  // be looked at.
  for (const std::string& problem : stage.plan.problems) std::cout << problem << '\n';
  std::cout << stage.chips.costs() << '\n';
}

void previewTiles(const PictureFile& source, const PreviewRequest& request) {
  constexpr int kPageWidth = 1600;
  // Captions are drawn at zoom 2 whatever the zoom of the samples, and two pixels part them from
  // the sample below.
  constexpr int kCaption = 2 * Image::kLetterHeight + 2;
  const int zoom = request.zoom > 0 ? request.zoom : 3;
  const TileSet tiles(source);
  std::vector<std::pair<std::string, Canvas>> samples;
  for (const auto& [name, material] : tiles.materials())
    samples.emplace_back(name, swatch(material));
  for (const Part& part : source.parts)
    samples.emplace_back(part.name, part.canvas.cut(part.box()));
  std::erase_if(samples, [&](const auto& sample) {
    return !request.names.empty() && std::ranges::count(request.names, sample.first) == 0;
  });

  // Corners are worked out before anything is drawn, because the picture's height is known only
  // once the last sample has its place. `corners` and `samples` share their indexes.
  std::vector<Point> corners;
  Point next{kGap, kGap};
  int bottom = 0;
  for (const auto& [name, canvas] : samples) {
    const int width = std::max(canvas.bounds().right() * zoom,
                               static_cast<int>(name.size()) * 2 * Image::kLetterWidth);
    // `bottom` is the lowest edge of all samples so far with a gap added, so a new row clears even
    // the tallest one.
    if (next.x + width > kPageWidth) next = {kGap, bottom};
    corners.push_back(next);
    next.x += width + kGap;
    bottom = std::max(bottom, next.y + kCaption + canvas.bounds().bottom() * zoom + kGap);
  }
  Image image(kPageWidth, bottom + kGap, kPaper);
  for (size_t i = 0; i < samples.size(); ++i) {
    image.text(corners[i], samples[i].first, kWhite, 2);
    image.draw(samples[i].second, tiles.palettes[0], corners[i] + Point{0, kCaption}, zoom);
  }
  writeFile(request.output, image.encodePng());
}

}  // namespace content::stages
