/*
 * Compiles the "pad" blocks of picture sources into JSON, nested as packs, animations, frames and
 * cells. The compiler and the search for missing animations both go through readPacks, so a
 * malformed block makes either of them throw.
 */
#include "pad/pad_project.h"

#include <nlohmann/json.hpp>

#include "core/arguments.h"

namespace content {
namespace {

using nlohmann::json;

// PACK/ANIMATION pairs, split at blanks. The pieces join into one string, so each but the last
// needs its trailing blank.
constexpr std::string_view kPlayedAnimations =
    "pad_bg/virtual_bg pad_down/btn_down pad_left/btn_left pad_right/btn_right pad_up/btn_up "
    "btn_ok/btn_ok btn_back/btn_back btn_jump/btn_jump btn_shot/btn_shot btn_weapon/btn_weapon "
    "btn_menu/btn_menu btn_option/btn_option btn_achievement/btn_option menu/menu "
    "v-pad_01/on v-pad_02/on v-pad_03/on v-pad_04/on v-pad_05/on v-pad_06/on "
    "v-pad_01/off v-pad_02/off v-pad_03/off v-pad_04/off v-pad_05/off v-pad_06/off";

json readCell(const PictureFile& file, Arguments args) {
  const std::string image = args.word("a picture");
  const Part& picture = file.part("pad/tex/" + image, args.line());
  json cell = {{"image", image}};
  if (const auto crop = args.boxOption("crop")) {
    // The union equals the picture's box only if the cut adds nothing to it: 8x8 at (12, 0) would
    // widen a 16x16 picture to 20.
    if (picture.box().united(*crop) != picture.box())
      args.line().fail("the cut lies outside its picture");
    // Cuts are written in unscaled pixels: 2,3 8x4 at scale 4 becomes [8, 12, 32, 16]. The offset
    // below is passed on unscaled.
    const int scale = picture.scale;
    cell["rect"] = {crop->x * scale, crop->y * scale, crop->w * scale, crop->h * scale};
  }
  if (const auto offset = args.pointOption("offset")) cell["offset"] = {offset->x, offset->y};
  cell["scale"] = args.integerOption("scale", 100, 1) / 100.0;
  cell["opacity"] = args.integerOption("opacity", 100, 0, 100) / 100.0;
  args.finish();
  return cell;
}

json readFrame(const PictureFile& file, const Line& line) {
  json cells = json::array();
  // An empty list is still a frame: it keeps its place in the animation and shows nothing.
  if (line.text == "none") return cells;
  for (const std::string& cell : split(line.text, '&'))
    cells.push_back(readCell(file, Arguments(line, split(cell, ' '))));
  return cells;
}

json readPacks(std::span<const PictureFile* const> files) {
  json packs = json::object();
  for (const PictureFile* file : files) {
    for (const Line& line : file->others) {
      if (line.words[0] != "pad") continue;
      const auto names = split(line.word(1), '/');
      if (names.size() != 2 || line.body.empty())
        line.fail("'pad PACK/ANIMATION' has its frames below it");
      // Indexing creates a null for a new name, and the first push_back turns it into an array.
      // Anything else here comes from an earlier block, perhaps in another file.
      json& frames = packs[names[0]][names[1]];
      if (!frames.is_null()) line.fail("'" + line.word(1) + "' is defined twice");
      for (const Line& frame : line.body) frames.push_back(readFrame(*file, frame));
    }
  }
  return packs;
}

}  // namespace

std::string compilePad(std::span<const PictureFile* const> files) {
  return json{{"packs", readPacks(files)}}.dump();
}

std::vector<std::string> missingPadAnimations(std::span<const PictureFile* const> files) {
  const json packs = readPacks(files);
  std::vector<std::string> problems;
  for (const std::string& path : split(kPlayedAnimations, ' ')) {
    if (!packs.contains(json::json_pointer("/" + path)))
      problems.push_back("pad " + path + " is missing");
  }
  return problems;
}

}  // namespace content
