/*
 * Finds source files and writes products. writeAsset() and writeText() both end in writeFile(),
 * which compares before it writes, so an unchanged product keeps its time stamp.
 */
#include "core/project.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace content {

namespace fs = std::filesystem;

std::vector<fs::path> Project::sources(std::string_view extension) const {
  std::vector<fs::path> found;
  if (!fs::is_directory(contentDir)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(contentDir)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) {
      found.push_back(entry.path());
    }
  }
  // Directory iteration has no set order; sorting makes runs repeatable.
  std::ranges::sort(found);
  return found;
}

void Project::writeAsset(const std::string& name, std::span<const uint8_t> bytes) const {
  // Normalizing first lets one look at the front suffice: 'gz/../../a' becomes '../a' and is
  // refused, while 'gz/../a' becomes 'a'.
  const fs::path path = fs::path(name).lexically_normal();
  if (path.empty() || path.is_absolute() || *path.begin() == "..") {
    throw std::runtime_error("'" + name + "' lies outside the assets");
  }
  writeFile(assetsDir / path, bytes);
}

Bytes readFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(stream), {});
}

void writeFile(const fs::path& file, std::span<const uint8_t> bytes) {
  // readFile() returns nothing for a missing file too, so without exists() an empty product would
  // never be created.
  if (fs::exists(file) && std::ranges::equal(readFile(file), bytes)) return;
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
  // Output is buffered, so a failed write may show only here; a failed open shows here as well.
  if (!stream.flush()) throw std::runtime_error("cannot write " + file.string());
}

void writeText(const fs::path& file, std::string_view text) {
  writeFile(file, Bytes(text.begin(), text.end()));
}

}  // namespace content
