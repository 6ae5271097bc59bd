/*
 * Maps entry numbers to files under gz/ and the names of saved files to the writable folder, and
 * leaves the reading and writing to Lib_FileManager.
 */
#include "handset/file_manager.h"

#include <algorithm>
#include <utility>

#include "handset/lib_file_manager.h"

using tamo_lib::Lib_FileManager;

namespace {

// std::cmp_less compares the signed number with the unsigned size by value, without a conversion.
bool isEntry(int entry) { return entry >= 0 && std::cmp_less(entry, GGZ_ENTRY_NAME.size()); }
std::string entryPath(int entry) { return "gz/" + std::string(GGZ_ENTRY_NAME[entry]); }

}  // namespace

void FILE_MANAGER::reportDamaged(int entry) {
  // Numbers from kFirstUnused on are not reported, even where they have a name.
  if (isEntry(entry) && entry < ggz::kFirstUnused) engine::reportDamaged(entryPath(entry));
}

int FILE_MANAGER::LoadGGZData(const char* /*archive*/, int entry, std::vector<uint8_t>* out) {
  // Cleared first, so that a number out of range gives size 0 and no stale bytes.
  out->clear();
  if (isEntry(entry)) *out = Lib_FileManager::loadFileDataStatic(entryPath(entry));
  lastEntrySize = static_cast<int>(out->size());
  return lastEntrySize;
}

int FILE_MANAGER::SaveFile(const char* name, const void* data, int /*offset*/, int size) {
  const std::span bytes(static_cast<const uint8_t*>(data), size);
  return Lib_FileManager::fileWriteStatic(bytes, name) ? 1 : 0;
}

int FILE_MANAGER::LoadFile(const char* name, void* destination, int /*offset*/, int size) {
  const auto bytes = Lib_FileManager::loadFileDataStatic(Lib_FileManager::getSavePathStatic(name));
  if (bytes.empty()) return 0;
  // A shorter file fills only the front: 100 bytes read for a size of 128 leave the last 28 of the
  // destination as they were, and the answer is still 1.
  std::copy_n(bytes.begin(), std::min<ptrdiff_t>(std::ssize(bytes), size),
              static_cast<uint8_t*>(destination));
  return 1;
}

void FILE_MANAGER::SetAside(const char* name) {
  engine::setAsideUnreadable(Lib_FileManager::getSavePathStatic(name));
}
