#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/source.h"
#include "picture/canvas.h"
#include "picture/palette.h"

namespace content {

// A named drawing.
struct Part {
  std::string name;
  Line definition;  // Without its body.
  Canvas canvas;
  Palette palette;
  std::optional<Box> size;  // When the source gives one; nothing is drawn outside it.
  bool trueColor = false;   // Parts put into it keep their own colours.
  int scale = 1;            // A picture is written this many times as large.

  Box box() const { return size ? *size : canvas.bounds(); }
  const std::string& kind() const { return definition.words[0]; }  // part, picture, pattern, sheet
};

// What one source defines. Look-ups also search the sources that it imports.
struct PictureFile {
  std::filesystem::path path;
  std::vector<const PictureFile*> imports;
  std::vector<Palette> palettes;  // Each of these lists is in the source's order.
  std::vector<Part> parts;
  std::vector<Line> macros;
  std::vector<Line> others;  // Top-level lines that are left to another reader.

  const Palette* findPalette(const std::string& name) const;
  const Part* findPart(const std::string& name) const;
  const Line* findMacro(const std::string& name) const;

  // As above, but an unknown name is a mistake in `line`.
  const Palette& palette(const std::string& name, const Line& line) const;
  const Part& part(const std::string& name, const Line& line) const;
};

// Reads picture sources (docs/content/pictures.md), each of them once.
class PictureLibrary {
 public:
  explicit PictureLibrary(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {}

  const PictureFile& load(const std::filesystem::path& file);

  // The same for lines that were already read. `file` names them and anchors their imports.
  const PictureFile& load(const std::filesystem::path& path, const std::vector<Line>& lines);

 private:
  const PictureFile& import(const PictureFile& from, const Line& line);

  std::filesystem::path contentDir_;
  std::map<std::filesystem::path, std::unique_ptr<PictureFile>> files_;  // Null while loading.
};

}  // namespace content
