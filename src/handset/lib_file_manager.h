#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/files.h"

namespace tamo_lib {

class Lib_FileManager {
 public:
  static std::string getSavePathStatic(const std::string& name) {
    return engine::writablePath() + name;
  }

  /// A relative path lies among the assets. Empty when the file cannot be read.
  static std::vector<uint8_t> loadFileDataStatic(const std::string& path) {
    return engine::readFile(path);
  }

  /// Replaces a file of the writable folder as a whole, or says on standard error why not.
  static bool fileWriteStatic(std::span<const uint8_t> bytes, const std::string& name) {
    return engine::writeFile(getSavePathStatic(name), bytes);
  }
};

}  // namespace tamo_lib
