#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace content {

using Bytes = std::vector<uint8_t>;

// Where the sources are and where their products go.
struct Project {
  std::filesystem::path contentDir;
  std::filesystem::path assetsDir;
  std::filesystem::path generatedDir;  // For C++ that the game is built with.

  // Every file below contentDir with this extension (such as ".pic"), sorted.
  std::vector<std::filesystem::path> sources(std::string_view extension) const;

  // `name` is relative to assetsDir, such as "gz/bc.dat".
  void writeAsset(const std::string& name, std::span<const uint8_t> bytes) const;
};

// Makes the folders on the way. A file that already holds these bytes is left untouched.
void writeFile(const std::filesystem::path& file, std::span<const uint8_t> bytes);
void writeText(const std::filesystem::path& file, std::string_view text);
Bytes readFile(const std::filesystem::path& file);  // Empty when it cannot be read.

}  // namespace content
