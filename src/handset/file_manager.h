#pragma once

#include <cstdint>
#include <vector>

#include "data/resources.h"
#include "handset/types.h"

/// Reads numbered resource entries and keeps the save file.
class FILE_MANAGER {
 public:
  int Initialize(_AEEApplet*) { return 1; }
  void Finalize() {}

  /// Reads a whole resource entry into `out` and returns its size: 0 when there is none.
  /// The entries are plain files, so the archive's name does not matter.
  int LoadGGZData(const char* archive, int entry, std::vector<uint8_t>* out);
  /// Tells the player, once, of an entry whose file is there but cannot be used.
  static void reportDamaged(int entry);

  /// Replaces a file of the writable folder. Answers 0, and leaves the old file, when it cannot.
  /// Here and in LoadFile the offset is not used: files are read and written from their start.
  int SaveFile(const char* name, const void* data, int offset, int size);
  /// Copies at most `size` bytes of a file of the writable folder; 0 when it is missing or empty.
  int LoadFile(const char* name, void* destination, int offset, int size);
  /// Renames a file of the writable folder that has contents but cannot be read, so that a new
  /// one written in its place destroys nothing.
  static void SetAside(const char* name);

  int lastEntrySize = 0;
};
