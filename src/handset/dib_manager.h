#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "data/cut.h"
#include "data/resources.h"
#include "handset/dib_wrapper.h"
#include "handset/types.h"

class FILE_MANAGER;

enum DrawFlags : int { kDrawPlain = 0, kDrawMirrored = 1, kDrawUpsideDown = 2 };

/// An off-screen target, 0 to 12: those up to 7 hold the map, the rest gauges and the weapon menu.
using BackBufNo = int;

/// The picture slots, their palettes, and the back buffers.
///
/// A slot loads its picture when a cut of it is first drawn. Its "lock palette", from a palette
/// file, replaces the picture's own colours and outlives the picture. Calls with a slot that does
/// not exist do nothing. While the engine's drawing is off no file is read and nothing is made.
class DIB_MANAGER {
 public:
  static constexpr int kBackBuffers = 13;
  static constexpr int kBackBufferWidth = 288;
  static constexpr int kBackBufferHeight = 240;
  static constexpr int kNoEntry = -1;

  /// Also puts the handset screen on the game layer. A second call changes nothing.
  int Initialize(_IDisplay* handle, FILE_MANAGER* files, int count);
  void Finalize();
  /// Drops the pictures; each comes back when it is next drawn.
  void Suspend();
  int Resume() { return 1; }

  // Pictures. The loaders answer the slot, or -1.
  int LoadTexCache(int slot, int entry, int mode);
  int Load(int slot, int entry, int mode) { return LoadTexCache(slot, entry, mode); }
  void Release(int slot, int entry);
  void AllRelease();

  // Drawing. The hotspot of a cut lands on (x, y); the answer is 0 when there is no picture.
  /// In the slot's lock palette if it has one.
  int Draw(int x, int y, const _C_CONV& cut, int flags, unsigned = 0);
  /// In sixteen colours of the caller's, or in the picture's own for null.
  int DrawPal(int x, int y, const _C_CONV& cut, int flags, const PALETTE_WORD* palette);
  void DrawTexCache(const _IDIB* picture, int x, int y, _AEERect source, int = 0);
  void Draw(const _IDIB* picture, int x, int y, _AEERect source, int = 0);

  // Palettes
  void ChangePalette(int slot);
  /// The palette is held by pointer: colours changed in place show only after another one has.
  void ChangePalette(int slot, const PALETTE_WORD* palette);
  /// Does nothing when `entry` is the slot's lock palette already; LoadPalette2 always loads.
  void LoadPalette(int slot, int entry);
  void LoadPalette2(int slot, int entry);
  /// Also pins the palette, so that only ReleaseLockPalette frees it.
  void LoadLockPalette(int slot, int entry);
  void ReleasePalette(int slot);
  void ReleaseLockPalette(int slot);
  void PaletteAllRelease();
  void PaletteAllLockRelease();
  static PALETTE_WORD PaletteByteToInt(const uint8_t* data, int position);

  // Back buffers. They keep their content from frame to frame; one is bound at a time.
  void SetDestination(BackBufNo buffer);
  void SetDestinationClear(BackBufNo buffer);
  void ReleaseDestination(BackBufNo buffer);
  /// For pictures drawn into the buffer.
  void DrawBackBuf(int x, int y, BackBufNo buffer, _AEERect source);
  /// Upside down, which is the right way up for fills.
  void DrawBackBuf2(int x, int y, BackBufNo buffer, _AEERect source);

  /// Mirrors a bitmap of 4 or 8 bits a pixel whose rows are padded to four bytes.
  static void HReverse(std::span<uint8_t> pixels, int width, int bitsPerPixel);

  struct Slot {
    std::unique_ptr<_IDIB> picture;
    std::optional<Palette> defaultPalette;
    std::optional<Palette> lockPalette;
    int entry = kNoEntry;
    int lockEntry = kNoEntry;
    bool lockDirty = false;  // the lock palette has been loaded and not yet shown
    bool pinned = false;
  };
  const Slot& slotAt(int slot) const { return slots.at(slot); }
  int slotCount() const { return static_cast<int>(slots.size()); }

 private:
  Slot* find(int slot) { return slot >= 0 && slot < slotCount() ? &slots[slot] : nullptr; }
  int prepare(const _C_CONV& cut, int flags);
  void blitCut(_IDIB& picture, int x, int y, const _C_CONV& cut, int flags);

  FILE_MANAGER* fileManager = nullptr;
  _IDisplay* display = nullptr;
  std::vector<Slot> slots;
  RecentTextures recentTextures;  // let go with the pictures
  std::array<std::shared_ptr<engine::RenderTarget>, kBackBuffers> backBuffers;
};
