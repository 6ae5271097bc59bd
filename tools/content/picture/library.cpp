/*
 * Loads picture sources and their imports into PictureFile objects, which are then searched by
 * name for palettes, parts and macros. A Reader takes the top-level lines in order and lookups see
 * only what was read so far, so a definition must stand above its first use. Finished files are
 * cached by canonical path, and imports point into that cache, so importers share one copy. A
 * cache entry that is still null marks a load under way, which is how circular imports are
 * noticed.
 */
#include "picture/library.h"

#include <algorithm>

#include "core/arguments.h"
#include "picture/painter.h"

namespace content {
namespace {

namespace fs = std::filesystem;

const std::string& nameOf(const Palette& palette) { return palette.name; }
const std::string& nameOf(const Part& part) { return part.name; }
// The name is the word after "macro"; word(1) reports the line if it is missing.
const std::string& nameOf(const Line& macro) { return macro.word(1); }

template <typename Item>
const Item* findOwn(const std::vector<Item>& items, const std::string& name) {
  const auto found =
      std::ranges::find_if(items, [&](const Item& item) { return nameOf(item) == name; });
  // The pointer leads into the vector, so it holds only until the next item is added to that list.
  return found == items.end() ? nullptr : &*found;
}

template <typename Item>
const Item* find(const PictureFile& file, std::vector<Item> PictureFile::*list,
                 const std::string& name) {
  // A file's own definitions hide imported ones of the same name. After them the imports are
  // searched depth first, in the order of their lines.
  if (const Item* own = findOwn(file.*list, name)) return own;
  for (const PictureFile* imported : file.imports) {
    if (const Item* item = find(*imported, list, name)) return item;
  }
  return nullptr;
}

template <typename Item>
void add(std::vector<Item>& items, Item item, const Line& line) {
  // Only this file's own list is checked, so a source may redefine a name that it imports.
  if (findOwn(items, nameOf(item))) line.fail("'" + nameOf(item) + "' is defined twice");
  items.push_back(std::move(item));
}

// Reads the definitions of one source, in order.
class Reader {
 public:
  explicit Reader(PictureFile& file) : file_(file) {}

  void read(const Line& line) {
    const std::string& kind = line.words[0];
    if (kind == "palette") {
      readPalette(line);
    } else if (kind == "use") {
      // The lookup makes an unknown name fail here, at the "use" line, and not at the first part
      // that relies on it.
      paletteInUse_ = file_.palette(line.word(1), line).name;
    } else if (kind == "macro") {
      add(file_.macros, line, line);
    } else if (kind == "part" || kind == "picture" || kind == "pattern" || kind == "sheet") {
      readPart(line);
    } else if (kind == "parts" || kind == "patterns") {
      readSideBySide(line);
    } else {
      // Other kinds are kept whole for later readers; the "pad" blocks, for example, are compiled
      // from this list.
      file_.others.push_back(line);
    }
  }

 private:
  void readPalette(const Line& line) {
    Arguments args(line);
    const std::string name = args.word("a name");
    const bool variant = args.flag("from");
    // With "from", the palette starts as a copy of the named one and the lines below are read on
    // top of it. Name, definition and file are set afresh, so these are not inherited.
    Palette palette = variant ? file_.palette(args.word("a palette"), line) : Palette{};
    palette.name = name;
    palette.definition = line.withoutBody();
    palette.file = args.option("file").value_or("");
    const bool wide = args.flag("wide");
    args.finish();
    for (const Line& colors : line.body) palette.read(colors, wide);
    // A plain palette comes into use at once. A variant does so only when none is in use yet, so
    // defining one does not change the colours of the parts that follow.
    if (!variant || paletteInUse_.empty()) paletteInUse_ = name;
    add(file_.palettes, std::move(palette), line);
  }

  void readPart(const Line& line) {
    Arguments args(line);
    Part part;
    // Set first because kind() is asked right below, when nothing else of the part is filled in.
    part.definition = line.withoutBody();
    // A pattern's number stands before its name, so it has to be consumed here; it stays available
    // in the definition.
    if (part.kind() == "pattern") args.integer("a number");
    part.name = args.word("a name");
    // A picture must state its size, while the other kinds may leave it out.
    if (part.kind() == "picture" || args.atSize()) {
      const Point size = args.size();
      part.size = Box{0, 0, size.x, size.y};
    }
    const std::string paletteName = args.option("palette").value_or(paletteInUse_);
    if (paletteName.empty()) line.fail("no palette is in use yet");
    part.palette = file_.palette(paletteName, line);
    part.trueColor = args.flag("direct");
    if (part.kind() == "picture") part.scale = args.integerOption("scale", 1, 1, 16);
    args.finish();
    if (!part.trueColor && part.kind() != "part" && part.palette.colors.size() > kPaletteSize) {
      line.fail("only a 'direct' picture can have a wide palette");
    }
    // The part is added only after painting, so its body can use parts above it but cannot find
    // itself.
    paint(part, line.body, file_);
    // Sheets share one list with the other parts, so sheet "3" is stored, and must be looked up,
    // as "sheet3".
    if (part.kind() == "sheet") part.name = "sheet" + part.name;
    add(file_.parts, std::move(part), line);
  }

  // "parts a b" and "patterns 3 a b": each row holds one row of every grid.
  void readSideBySide(const Line& line) {
    // Rewrites the block as single definitions and feeds them to readPart. "parts a b" over two
    // rows "xx.. ..yy" becomes "part a 4x2" and "part b 4x2", each with its column as a "grid";
    // "patterns 3 a b" becomes "pattern 3 a" and "pattern 4 b".
    const bool patterns = line.words[0] == "patterns";
    const size_t firstName = patterns ? 2 : 1;
    // The min keeps the unsigned subtraction from wrapping: a bare "patterns" has one word, and 1
    // - 1 gives 0 names.
    const size_t count = line.words.size() - std::min(firstName, line.words.size());
    if (count == 0 || line.body.empty())
      line.fail("'" + line.words[0] + "' needs names, and rows below");
    const auto lineOf = [](const Line& at, const std::string& text, std::vector<Line> body = {}) {
      // The made-up lines keep the file and number of the real ones, so errors in them still point
      // into the source.
      return Line{at.file, at.number, text, split(text, ' '), std::move(body)};
    };
    for (size_t i = 0; i < count; ++i) {
      std::vector<Line> rows;
      for (const Line& row : line.body) {
        if (row.words.size() != count)
          row.fail("the row should have " + std::to_string(count) + " pieces");
        rows.push_back(lineOf(row, row.words[i]));
      }
      const std::string& name = line.words[firstName + i];
      const std::string head =
          patterns ? "pattern " + std::to_string(line.integer(1) + static_cast<int>(i)) + " " + name
                   : "part " + name + " " + std::to_string(rows[0].text.size()) + "x" +
                         std::to_string(rows.size());
      readPart(lineOf(line, head, {lineOf(line, "grid", rows)}));
    }
  }

  PictureFile& file_;
  // Held by name and not by pointer, since adding a palette may move the others in memory.
  std::string paletteInUse_;
};

}  // namespace

const Palette* PictureFile::findPalette(const std::string& name) const {
  return find(*this, &PictureFile::palettes, name);
}

const Part* PictureFile::findPart(const std::string& name) const {
  return find(*this, &PictureFile::parts, name);
}

const Line* PictureFile::findMacro(const std::string& name) const {
  return find(*this, &PictureFile::macros, name);
}

const Palette& PictureFile::palette(const std::string& name, const Line& line) const {
  const Palette* found = findPalette(name);
  if (!found) line.fail("there is no palette '" + name + "' above this line");
  return *found;
}

const Part& PictureFile::part(const std::string& name, const Line& line) const {
  const Part* found = findPart(name);
  if (!found) line.fail("there is no part '" + name + "' above this line");
  return *found;
}

const PictureFile& PictureLibrary::load(const fs::path& file) {
  const auto known = files_.find(fs::weakly_canonical(file));
  return known != files_.end() && known->second ? *known->second : load(file, readSource(file));
}

const PictureFile& PictureLibrary::load(const fs::path& path, const std::vector<Line>& lines) {
  // Indexing leaves a null entry for a new path, which tells import that this file is still being
  // read. It is filled only once all lines have succeeded.
  std::unique_ptr<PictureFile>& entry = files_[fs::weakly_canonical(path)];
  if (entry) return *entry;
  auto file = std::make_unique<PictureFile>();
  file->path = path;
  Reader reader(*file);
  try {
    for (const Line& line : lines) {
      if (line.words[0] == "import") {
        // Imports are read where they stand, so their definitions are visible only to the lines
        // below.
        file->imports.push_back(&import(*file, line));
      } else {
        reader.read(line);
      }
    }
  } catch (...) {
    // Without this the null entry would stay behind, and a later import of the file would be
    // reported as a circle.
    files_.erase(fs::weakly_canonical(path));
    throw;
  }
  entry = std::move(file);
  return *entry;
}

const PictureFile& PictureLibrary::import(const PictureFile& from, const Line& line) {
  // The importing file's own folder comes before the content folder, so a neighbour wins over a
  // file of the same relative path there.
  for (const fs::path& folder : {from.path.parent_path(), contentDir_}) {
    const fs::path path = folder / line.word(1);
    if (!fs::is_regular_file(path)) continue;
    const auto known = files_.find(fs::weakly_canonical(path));
    // Known but null means that the file is itself waiting for this import. This must be tested
    // before load, which would start reading it again.
    if (known != files_.end() && !known->second) line.fail("the imports go round in a circle");
    return load(path);
  }
  line.fail("there is no source '" + line.word(1) + "'");
}

}  // namespace content
