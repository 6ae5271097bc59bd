/*
 * Gathers what the picture sources define, checks it, and writes it out as the game's pictures,
 * palettes, pad project and actor tables. Building a Gallery loads the sources and sorts their
 * parts into maps keyed by asset name, so a clash between two definitions shows up while they are
 * being added. Writing and checking then only read what was gathered. Faults of a single
 * definition are reported through its own line during the build, while gaps in the whole set come
 * back from problems() as a list.
 */
#include "core/section.h"

#include <algorithm>

#include "actor/actors.h"
#include "data/font.h"
#include "data/resources.h"
#include "data/screen_cuts.h"
#include "pad/pad_project.h"
#include "picture/image.h"
#include "picture/likeness.h"
#include "picture/preview.h"
#include "picture/transforms.h"

namespace content {
namespace {

// These are asset names as they stand, without the "gz/" that assetOf() puts before an entry, so
// problems() has to require them separately.
constexpr std::array kDirectPictures = {"title.png", "norvex_logo.png", "pad/tex/voltboy_1_bg.png"};

struct FixedCut {
  int entry;
  // In pixels of the finished picture, after its scale has been applied.
  Box box;
};

// Every rectangle that the game's code takes from a picture by number.
std::vector<FixedCut> fixedCuts() {
  std::vector<FixedCut> cuts;
  const auto add = [&](int entry, Box box) { cuts.push_back({entry, box}); };
  for (const _C_CONV& cut : ConvData) add(cut.entry, {cut.sx, cut.sy, cut.w, cut.h});
  for (const Glyph& glyph : kGlyphs) add(ggz::kFont, {glyph.x, glyph.y, glyph.w, glyph.h});
  // The screens make these on the spot.
  add(ggz::kTower, {7, 107, 96, 40});  // Its foot.
  add(ggz::kCastle, {0, 0, 240, 214});
  add(ggz::kWeaponGetVolt, {0, 0, 34, 63});
  add(ggz::kMentor, {0, 0, 34, 34});
  add(ggz::kEndingLandscape, {0, 0, 240, 240});
  // Nine cuts of 32 by 40 on a grid of 64 pixels, three to a row: number 4 starts at 64,64.
  for (int i = 0; i < 9; ++i) add(ggz::kStagePortraits, {i % 3 * 64, i / 3 * 64, 32, 40});
  for (int icon = ggz::kWeaponIcons; icon < ggz::kChips; ++icon) add(icon, {0, 0, 16, 16});
  return cuts;
}

std::string assetOf(int entry) { return "gz/" + std::string(GGZ_ENTRY_NAME[entry]); }

// The name must both carry the extension and stand in the game's entry table; the line serves only
// to say where a bad name was written.
std::string resourceAsset(const std::string& name, const std::string& extension, const Line& line) {
  if (!name.ends_with(extension) || std::ranges::count(GGZ_ENTRY_NAME, name) == 0) {
    line.fail("the game has no resource '" + name + "' of this kind");
  }
  return "gz/" + name;
}

// The tile sets and their palettes are the stage section's.
bool belongsToStages(int entry) { return GGZ_ENTRY_NAME[entry].starts_with("chip_"); }

// Everything that the picture sources define, by the name of its asset.
class Gallery {
 public:
  explicit Gallery(const Project& project) : Gallery(project, project.sources(".pic")) {}

  Gallery(const Project& project, const std::vector<std::filesystem::path>& sources)
      : library_(project.contentDir) {
    for (const auto& path : sources) add(library_.load(path));
    // The pad is compiled from all files together, so this has to wait until the last one is in
    // files_.
    pad_ = compilePad(files_);
  }

  // Needs a gallery with at least one source; preview() passes exactly one.
  const PictureFile& firstFile() const { return *files_.front(); }

  void write(const Project& project) const {
    for (const auto& [asset, picture] : pictures_) project.writeAsset(asset, encode(picture));
    for (const auto& [asset, palette] : palettes_) project.writeAsset(asset, palette->fileBytes());
    project.writeAsset(kPadProjectAsset, Bytes(pad_.begin(), pad_.end()));
    writeText(project.generatedDir / "actor_data.cpp", actorTables(actors_));
  }

  std::vector<std::string> problems() const {
    std::vector<std::string> found = missingActors(actors_);
    // A palette passes merely by being defined, while a picture must also have something drawn on
    // it.
    const auto require = [&](const std::string& asset) {
      const auto picture = pictures_.find(asset);
      const bool drawn = picture != pictures_.end() && !picture->second.canvas.blank();
      if (!drawn && !palettes_.contains(asset)) found.push_back(asset + " is missing or blank");
    };
    for (int entry = 0; entry < ggz::kStages; ++entry) {
      if (!belongsToStages(entry)) require(assetOf(entry));
    }
    for (const char* asset : kDirectPictures) require(asset);
    for (const FixedCut& cut : fixedCuts()) checkFixedCut(cut, found);
    std::ranges::copy(findCopies(figures()), std::back_inserter(found));
    std::ranges::copy(missingPadAnimations(files_), std::back_inserter(found));
    return found;
  }

 private:
  void add(const PictureFile& file) {
    files_.push_back(&file);
    for (const Line& line : file.others) {
      const std::string& word = line.words[0];
      if (word != "chara" && word != "pad" && word != "wears")
        line.fail("a definition cannot begin with '" + word + "'");
    }
    for (const Palette& palette : file.palettes) {
      // A palette that names no file gets no asset.
      if (!palette.file.empty()) addPalette(palette);
    }
    for (const Part& part : file.parts) {
      if (part.kind() != "picture") continue;
      // A true-colour picture's name is its asset name; any other must name a .png entry of the
      // game.
      addPicture(part.trueColor ? part.name : resourceAsset(part.name, ".png", part.definition),
                 part);
    }
    const ActorSource& actors = actors_.emplace_back(compileActors(file));
    if (!actors.packed.cuts.empty()) addSheet(actors);
  }

  void addPalette(const Palette& palette) {
    // emplace() leaves an earlier entry in place, so on a clash `known` is the first definition
    // and the message can name its file.
    const auto [known, fresh] =
        palettes_.emplace(resourceAsset(palette.file, ".dat", palette.definition), &palette);
    if (!fresh)
      palette.definition.fail("'" + palette.file + "' is also in " +
                              known->second->definition.file);
  }

  void addPicture(const std::string& asset, const Part& picture) {
    const auto [known, fresh] = pictures_.emplace(asset, picture);
    if (!fresh)
      picture.definition.fail("'" + asset + "' is also in " + known->second.definition.file);
  }

  void addSheet(const ActorSource& actors) {
    // A copy of the sheet's part keeps its palette and other settings, while the canvas is
    // replaced by the packed cuts.
    Part picture = *actors.sheet;
    picture.canvas = actors.packed.picture;
    // The size runs from the origin and may grow beyond the part's own box: a box of 64 by 64 with
    // cuts packed as far as 80,50 gives 80 by 64.
    const Box drawn = picture.canvas.bounds().united(picture.box());
    picture.size = Box{0, 0, drawn.right(), drawn.bottom()};
    addPicture(assetOf(actors.imageSet), picture);
  }

  // Of the resource entries. The pad's pictures share their shapes on purpose.
  Figures figures() const {
    Figures figures;
    for (const auto& [asset, picture] : pictures_) {
      if (!picture.trueColor) figures[asset] = {picture.canvas};
    }
    for (const ActorSource& actors : actors_) {
      if (actors.patterns.empty()) continue;
      // This replaces the whole packed sheet, entered by the loop above, with its separate
      // patterns, so that findCopies() gets each drawing by itself.
      std::vector<Canvas>& sheet = figures[assetOf(actors.imageSet)] = {};
      for (const Part* pattern : actors.patterns) {
        // A pattern slot may be null and is then left out.
        if (pattern) sheet.push_back(pattern->canvas);
      }
    }
    return figures;
  }

  // The size is in unscaled pixels. Indexed pictures are enlarged before encoding, scale 2 being
  // 200 percent; true-colour ones are enlarged as they are drawn into the image.
  static Bytes encode(const Part& picture) {
    const int scale = picture.scale;
    const int width = picture.size->w * scale, height = picture.size->h * scale;
    if (!picture.trueColor) {
      return encodeIndexedPng(stretched(picture.canvas, {100 * scale, 100 * scale}), width, height,
                              picture.palette);
    }
    Image image(width, height);
    image.draw(picture.canvas, picture.palette, {}, scale);
    return image.encodePng();
  }

  // Passes over empty boxes and pictures that this gallery does not hold. The rest are compared at
  // finished size, because the boxes are in those pixels.
  void checkFixedCut(const FixedCut& cut, std::vector<std::string>& found) const {
    const Box& box = cut.box;
    const auto known = pictures_.find(assetOf(cut.entry));
    if (box.empty() || known == pictures_.end()) return;
    const Part& picture = known->second;
    const Box whole{0, 0, picture.size->w * picture.scale, picture.size->h * picture.scale};
    // The union grows as soon as the box sticks out on any side: a cut 240 high in a picture 214
    // high makes a union 240 high.
    const bool outside = whole.united(box) != whole;
    if (outside ||
        stretched(picture.canvas, {100 * picture.scale, 100 * picture.scale}).cut(box).blank()) {
      const Line& line = picture.definition;
      found.push_back(line.file + ":" + std::to_string(line.number) + ": the cut at " +
                      std::to_string(box.x) + "," + std::to_string(box.y) +
                      (outside ? " lies outside the picture" : " is blank"));
    }
  }

  // Declared first and so destroyed last, because files_ and palettes_ keep addresses taken from
  // what it loads.
  PictureLibrary library_;
  std::vector<const PictureFile*> files_;
  // Copies, not pointers, since addSheet() makes pictures that stand in no source.
  std::map<std::string, Part> pictures_;
  std::map<std::string, const Palette*> palettes_;
  std::vector<ActorSource> actors_;
  std::string pad_;
};

void preview(const Project& project, const PreviewRequest& request) {
  // The temporary Gallery lives until the end of this statement, so the file it hands out stays
  // good throughout the call.
  previewPictures(Gallery(project, {request.source}).firstFile(), request);
}

}  // namespace

Section pictureSection() {
  // Writing and checking each build a Gallery of their own, so nothing carries over from one to
  // the other.
  return {"pictures",
          {".pic"},
          [](const Project& project) { Gallery(project).write(project); },
          [](const Project& project) { return Gallery(project).problems(); },
          preview};
}

}  // namespace content
