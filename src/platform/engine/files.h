#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Both folders end in a separator. The host sets them.
void setFolders(std::string assets, std::string writable);
const std::string& writablePath();

// Where the running program lies.
std::string programFolder();

// A relative path lies among the assets; an absolute one stays as it is.
std::string fullPath(std::string_view path);

// The whole file; empty when it is missing, unreadable or not a regular file.
std::vector<uint8_t> readFile(std::string_view path);

// Says on standard error that a file's contents cannot be used, once for each file. A file that is
// not there is passed over, because some are left out on purpose. For any thread.
void reportDamaged(std::string_view path);

// Renames a file that has contents but could not be read, so that writing a new one does not
// destroy it, and says so on standard error.
void setAsideUnreadable(const std::string& path);

// Replaces the file as a whole or not at all, whenever the process dies or the disk fills. A
// failure is reported on standard error, in one line with the file and the reason.
bool writeFile(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace engine
