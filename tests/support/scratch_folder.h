/*
 * Makes a uniquely named folder under the system's temporary directory, and removes it with all
 * its contents on destruction.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

/// An empty folder that lasts for one test.
class ScratchFolder {
 public:
  ScratchFolder() {
    // mkdtemp writes the final name over the X's inside path_ itself.
    if (mkdtemp(path_.data()) == nullptr) std::abort();
  }
  // A copy would delete the same folder a second time, perhaps while the other is still using it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(path_); }

  const std::string& path() const { return path_; }

  void put(const std::string& name, const std::vector<uint8_t>& bytes) const {
    // The name may hold subfolders: "a/b.png" creates "a" first.
    const std::filesystem::path file = std::filesystem::path(path_) / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << std::string(bytes.begin(), bytes.end());
  }

 private:
  std::string path_ = std::filesystem::temp_directory_path() / "voltboy-test-XXXXXX";
};
