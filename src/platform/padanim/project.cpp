/*
 * Turns a project's JSON into animations made of cells, loads their pictures, and keeps the result
 * in a map by bare file name. addProject() reads the file and passes the bytes to
 * Project::parse(), whose Reader walks packs, animations, frames and cells. Any complaint on the
 * way is thrown and ends in parse(), so one bad cell costs the whole project. Projects are handed
 * out as shared pointers, so a holder keeps its project even when the map's entry is replaced.
 */
#include "platform/padanim/project.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/engine/files.h"
#include "platform/engine/system.h"

namespace padanim {
namespace {

using Json = nlohmann::json;

constexpr double kLargestNumber = engine::Bitmap::kMaxSide;

void require(bool condition, const std::string& complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

// The range is checked on the double, before narrowing, because a value such as 1e300 does not fit
// a float.
float number(const Json& json) {
  const auto value = json.get<double>();
  require(std::abs(value) <= kLargestNumber, "a number is out of range");
  return static_cast<float>(value);
}

class Reader {
 public:
  explicit Reader(std::string imageFolder) : imageFolder_(std::move(imageFolder)) {}

  Project project(const Json& json) {
    Project project;
    for (const auto& [pack, animations] : json.at("packs").get_ref<const Json::object_t&>()) {
      for (const auto& [name, frames] : animations.get_ref<const Json::object_t&>()) {
        project.animations.push_back({pack, name, this->frames(frames)});
      }
    }
    return project;
  }

 private:
  std::vector<std::vector<Cell>> frames(const Json& json) {
    std::vector<std::vector<Cell>> frames;
    // get_ref() throws unless the value is an array; a loop over the Json itself would also accept
    // an object.
    for (const Json& frame : json.get_ref<const Json::array_t&>()) {
      frames.emplace_back();
      for (const Json& item : frame.get_ref<const Json::array_t&>()) {
        frames.back().push_back(cell(item));
      }
    }
    // Player counts on this: with no frames its lastFrame() would be -1, below the lower bound of
    // its clamp. A frame without cells is allowed.
    require(!frames.empty(), "an animation has no frames");
    return frames;
  }

  Cell cell(const Json& json) {
    Cell cell;
    cell.texture = image(json.at("image").get<std::string>());
    cell.source = {0, 0, cell.texture->size().width, cell.texture->size().height};
    if (const auto rect = json.find("rect"); rect != json.end()) {
      cell.source = {number(rect->at(0)), number(rect->at(1)), number(rect->at(2)),
                     number(rect->at(3))};
    }
    if (const auto offset = json.find("offset"); offset != json.end()) {
      cell.offset = {number(offset->at(0)), number(offset->at(1))};
    }
    // The key is checked first because [] on a const Json must not be used with a missing key.
    if (json.contains("scale")) cell.scale = number(json["scale"]);
    if (json.contains("opacity")) cell.opacity = number(json["opacity"]);
    return cell;
  }

  std::shared_ptr<engine::Texture> image(const std::string& name) {
    // The letter is taken as unsigned so that the bytes of a UTF-8 name, negative in a signed
    // char, do not count as control characters.
    const auto plain = [](unsigned char letter) { return letter >= ' ' && letter != '/'; };
    require(std::ranges::all_of(name, plain), "an image is not named by a plain file name");
    // Cells that name the same picture share one texture, loaded at its first use.
    auto& texture = images_[name];
    if (!texture) texture = engine::Texture::fromPng(engine::readFile(imageFolder_ + name));
    require(texture != nullptr, "cannot load " + imageFolder_ + name);
    return texture;
  }

  std::string imageFolder_;
  std::map<std::string, std::shared_ptr<engine::Texture>> images_;
};

// By bare name. A file that could not be used is remembered too, so that it is reported once.
struct Entry {
  std::string file;
  std::shared_ptr<const Project> project;
};
// std::less<> lets findProject() search by string_view without building a string.
std::map<std::string, Entry, std::less<>> projects;

}  // namespace

std::shared_ptr<const Project> Project::parse(std::span<const uint8_t> bytes,
                                              const std::string& imageFolder) {
  try {
    require(!bytes.empty(), "the file is missing or empty");
    return std::make_shared<Project>(
        Reader(imageFolder).project(Json::parse(bytes.begin(), bytes.end())));
  } catch (const std::exception& error) {
    engine::logError(std::string("cannot use the pad's animations: ") + error.what());
    return nullptr;
  }
}

// Splits at the first slash, so "a/b/c" means animation "b/c" of pack "a". The pointer refers into
// this project and is valid only as long as the project is.
const Animation* Project::find(std::string_view path) const {
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos) return nullptr;
  const auto found = std::ranges::find_if(animations, [&](const Animation& animation) {
    return animation.pack == path.substr(0, slash) && animation.name == path.substr(slash + 1);
  });
  return found == animations.end() ? nullptr : &*found;
}

bool addProject(std::string_view path) {
  const std::filesystem::path file = engine::fullPath(path);
  // Files with the same bare name share an entry: after "pad/ui.ssbp", adding "alt/ui.ssbp"
  // replaces it. Adding the same file again skips the reading and answers as before, false
  // included.
  Entry& entry = projects[file.stem()];
  if (entry.file != file) {
    // The slash after "tex" is needed, since Reader simply puts the picture's name behind the
    // folder.
    entry = {file, Project::parse(engine::readFile(path), file.parent_path() / "tex/")};
  }
  return entry.project != nullptr;
}

std::shared_ptr<const Project> findProject(std::string_view name) {
  const auto found = projects.find(name);
  return found == projects.end() ? nullptr : found->second.project;
}

}  // namespace padanim
