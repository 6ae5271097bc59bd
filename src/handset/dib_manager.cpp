/*
 * Keeps pictures in numbered slots and draws cuts of them to the handset display in a chosen
 * palette. A draw goes through prepare, which loads the picture if the slot has none, then
 * ChangePalette, which rebuilds the texture when the colours change, then blitCut, which places
 * the hotspot. A picture holds its palette as a pointer into its slot or into the caller's memory,
 * so those colours must stay there while in use. Until Initialize has run there are no slots and
 * no back buffers.
 */
#include "handset/dib_manager.h"

#include <algorithm>
#include <utility>

#include "applib/game_manager.h"
#include "handset/display_wrapper.h"
#include "handset/file_manager.h"
#include "handset/render_manager.h"
#include "platform/engine/render_target.h"
#include "platform/engine/run_loop.h"

using engine::isDrawing;

namespace {

// Above the pad's background and below its buttons.
constexpr int kScreenZ = 100;
constexpr int kOverlayZ = 110;

constexpr int kNoSlot = -1;
constexpr size_t kPaletteFileSize = size_t{kPaletteColors} * kBytesPerColor;

/// Colours that the bytes do not reach are black.
Palette toPalette(std::span<const uint8_t> bytes) {
  Palette palette{};
  // Whole colours only: at three bytes each, 10 bytes give 3 colours and the last byte is ignored.
  // Bytes beyond a full palette are ignored too.
  const auto colors = static_cast<int>(std::min(bytes.size(), kPaletteFileSize)) / kBytesPerColor;
  for (int i = 0; i < colors; ++i) {
    palette[i] = DIB_MANAGER::PaletteByteToInt(bytes.data(), i * kBytesPerColor);
  }
  return palette;
}

const PALETTE_WORD* colorsOf(const std::optional<Palette>& palette) {
  return palette ? palette->data() : nullptr;
}

void flushIfDirty(_IDIB& picture, RecentTextures& recent) {
  if (std::exchange(picture.dirty, false)) IDIB_WRapper::_IDIB_FlushPalette(&picture, &recent);
}

}  // namespace

int DIB_MANAGER::Initialize(_IDisplay* handle, FILE_MANAGER* files, int count) {
  if (!slots.empty()) return 1;
  fileManager = files;
  display = handle;

  auto* render = tamo_lib::Lib_Render_Manager::getInstance();
  render->setRender({kScreenSize, kScreenSize});
  render->clearColor = {};
  Lib_GameManager::game_layer->addChild(render->screenTexture, kScreenZ);
  Lib_GameManager::game_layer->addChild(render->overlayTexture, kOverlayZ);

  slots.resize(count);
  for (auto& buffer : backBuffers) {
    buffer = std::make_shared<engine::RenderTarget>(kBackBufferWidth, kBackBufferHeight);
  }
  return 1;
}

void DIB_MANAGER::Finalize() {
  slots.clear();
  recentTextures.clear();
  backBuffers = {};
}

void DIB_MANAGER::Suspend() {
  // Passing the slot's own entry keeps it on record, and the lock palettes stay as well. The
  // recent textures must go too, or they would keep the dropped pictures' textures alive.
  for (int slot = 0; slot < slotCount(); ++slot) Release(slot, slots[slot].entry);
  recentTextures.clear();
}

// Pictures

int DIB_MANAGER::LoadTexCache(int slot, int entry, int /*mode*/) {
  Slot* target = find(slot);
  if (target == nullptr) return kNoSlot;
  // With drawing off this answers as if it had loaded, though the slot may hold no picture.
  if (!isDrawing()) return slot;
  // Emptied before the read, so a failed one leaves no old picture behind and the next draw tries
  // again.
  Release(slot, kNoEntry);

  auto picture = std::make_unique<_IDIB>();
  if (fileManager->LoadGGZData(LOAD_FILE_NAME, entry, &picture->pngData) == 0) {
    FILE_MANAGER::reportDamaged(entry);
    return kNoSlot;
  }
  if (const auto colors = IDIB_WRapper::_IDIB_GetPalette(picture->pngData); !colors.empty()) {
    target->defaultPalette = toPalette(colors);
  }
  // Points into the slot, not at a local copy, because the picture keeps the pointer.
  picture->palette = colorsOf(target->defaultPalette);
  IDIB_WRapper::_IDIB_FlushPaletteTexture(picture.get(), &recentTextures);
  if (!picture->texture) FILE_MANAGER::reportDamaged(entry);
  // Kept even without a texture, so that later draws find it and do not read and report the same
  // entry again.
  target->picture = std::move(picture);
  target->entry = entry;
  return slot;
}

// The entry is only noted, not loaded. The lock palette, its entry and its pin stay.
void DIB_MANAGER::Release(int slot, int entry) {
  Slot* target = find(slot);
  if (target == nullptr) return;
  target->picture.reset();
  target->defaultPalette.reset();
  target->entry = entry;
}

void DIB_MANAGER::AllRelease() {
  for (int slot = 0; slot < slotCount(); ++slot) Release(slot, kNoEntry);
  recentTextures.clear();
}

// Drawing

/// The slot that draws the cut, with its picture loaded, or kNoSlot.
int DIB_MANAGER::prepare(const _C_CONV& cut, int flags) {
  // A mirrored cut has a slot of its own, the next one: cut.slot 6 draws from 7, with a separate
  // picture and palettes. The plain slot is checked first, since -1 mirrored would otherwise pass
  // as slot 0. A picture already there is used whatever its entry, so the slot must be released
  // before another entry can show.
  if (find(cut.slot) == nullptr) return kNoSlot;
  const int slot = cut.slot + (flags & kDrawMirrored);
  const Slot* source = find(slot);
  return source != nullptr && source->picture ? slot : LoadTexCache(slot, cut.entry, flags);
}

void DIB_MANAGER::blitCut(_IDIB& picture, int x, int y, const _C_CONV& cut, int flags) {
  picture.flipX = (flags & kDrawMirrored) != 0;
  picture.flipY = (flags & kDrawUpsideDown) != 0;
  // Flipped, the hotspot counts from the other edge. With w 24, hx 10 and x 100 the left edge is
  // at 90 plain and at 100 - 14 = 86 mirrored, which keeps the hotspot on 100.
  const int hotX = picture.flipX ? cut.w - cut.hx : cut.hx;
  const int hotY = picture.flipY ? cut.h - cut.hy : cut.hy;
  DrawTexCache(&picture, x - hotX, y - hotY, {cut.sx, cut.sy, cut.w, cut.h});
}

int DIB_MANAGER::Draw(int x, int y, const _C_CONV& cut, int flags, unsigned) {
  if (!isDrawing()) return 1;
  const int slot = prepare(cut, flags);
  if (slot == kNoSlot) return 0;
  ChangePalette(slot);
  blitCut(*slots[slot].picture, x, y, cut, flags);
  return 1;
}

int DIB_MANAGER::DrawPal(int x, int y, const _C_CONV& cut, int flags, const PALETTE_WORD* palette) {
  if (!isDrawing()) return 1;
  const int slot = prepare(cut, flags);
  if (slot == kNoSlot) return 0;
  ChangePalette(slot, palette);
  blitCut(*slots[slot].picture, x, y, cut, flags);
  return 1;
}

void DIB_MANAGER::DrawTexCache(const _IDIB* picture, int x, int y, _AEERect source, int) {
  if (picture == nullptr) return;
  IDISPLAY_WRapper::_IDISPLAY_BitBlt_TexCache(display, x, y, source.dx, source.dy, picture,
                                              source.x, source.y);
}

void DIB_MANAGER::Draw(const _IDIB* picture, int x, int y, _AEERect source, int) {
  if (picture == nullptr) return;
  IDISPLAY_WRapper::_IDISPLAY_BitBlt(display, x, y, source.dx, source.dy, picture, source.x,
                                     source.y);
}

// Palettes

void DIB_MANAGER::ChangePalette(int slot) {
  Slot* target = find(slot);
  if (target == nullptr || !target->picture) return;
  if (!target->lockPalette) {
    ChangePalette(slot, nullptr);
    return;
  }
  _IDIB& picture = *target->picture;
  // A new lock palette lies at the same address as the one before it, so comparing pointers would
  // miss the change; lockDirty marks it instead.
  picture.palette = colorsOf(target->lockPalette);
  picture.paletteState = _IDIB::kOtherPalette;
  // Only a lock palette that has not been shown yet rebuilds the texture. Whoever has shown other
  // colours since, or reloaded the picture, asks for it again with LoadPalette2.
  picture.dirty |= std::exchange(target->lockDirty, false);
  flushIfDirty(picture, recentTextures);
}

void DIB_MANAGER::ChangePalette(int slot, const PALETTE_WORD* palette) {
  Slot* target = find(slot);
  if (target == nullptr || !target->picture) return;
  _IDIB& picture = *target->picture;
  if (palette == nullptr) {
    picture.palette = colorsOf(target->defaultPalette);
    // Going back to the picture's own colours costs a rebuild only if others were set since.
    picture.dirty |= picture.paletteState != _IDIB::kDefaultPalette;
    picture.paletteState = _IDIB::kDefaultPalette;
  } else if (palette != picture.palette) {
    picture.palette = palette;
    picture.paletteState = _IDIB::kOtherPalette;
    picture.dirty = true;
  }
  flushIfDirty(picture, recentTextures);
}

void DIB_MANAGER::LoadPalette(int slot, int entry) {
  const Slot* target = find(slot);
  if (target != nullptr && target->lockEntry != entry) LoadPalette2(slot, entry);
}

void DIB_MANAGER::LoadPalette2(int slot, int entry) {
  Slot* target = find(slot);
  if (target == nullptr) return;
  // Dropped before the read, so a damaged file leaves lockEntry at kNoEntry, which lets
  // LoadPalette try again, and the next draw uses the picture's own colours. This also takes off a
  // pin.
  if (target->lockEntry != kNoEntry) ReleaseLockPalette(slot);
  if (isDrawing()) {
    std::vector<uint8_t> bytes;
    fileManager->LoadGGZData(LOAD_FILE_NAME, entry, &bytes);
    if (bytes.size() < kPaletteFileSize) {
      FILE_MANAGER::reportDamaged(entry);
      return;
    }
    target->lockPalette = toPalette(bytes);
  }
  target->lockEntry = entry;
  target->lockDirty = true;
}

void DIB_MANAGER::LoadLockPalette(int slot, int entry) {
  LoadPalette(slot, entry);
  // Pinned last, because loading may go through ReleaseLockPalette, which clears the pin.
  if (Slot* target = find(slot)) target->pinned = true;
}

void DIB_MANAGER::ReleasePalette(int slot) {
  const Slot* target = find(slot);
  if (target != nullptr && !target->pinned) ReleaseLockPalette(slot);
}

void DIB_MANAGER::ReleaseLockPalette(int slot) {
  Slot* target = find(slot);
  if (target == nullptr) return;
  target->lockPalette.reset();
  target->lockEntry = kNoEntry;
  target->pinned = false;
}

void DIB_MANAGER::PaletteAllRelease() {
  for (int slot = 0; slot < slotCount(); ++slot) ReleasePalette(slot);
}

void DIB_MANAGER::PaletteAllLockRelease() {
  for (int slot = 0; slot < slotCount(); ++slot) ReleaseLockPalette(slot);
}

// Reads three bytes without a bounds check, the first one highest: 12 34 56 gives 0x123456.
PALETTE_WORD DIB_MANAGER::PaletteByteToInt(const uint8_t* data, int position) {
  return data[position] << 16 | data[position + 1] << 8 | data[position + 2];
}

// Back buffers

void DIB_MANAGER::SetDestination(BackBufNo buffer) {
  if (!isDrawing()) return;
  backBuffers[buffer]->begin();
  IDISPLAY_WRapper::_IDISPLAY_SetDestination(display, backBuffers[buffer].get());
}

void DIB_MANAGER::SetDestinationClear(BackBufNo buffer) {
  if (!isDrawing()) return;
  backBuffers[buffer]->beginWithClear({});
  IDISPLAY_WRapper::_IDISPLAY_SetDestination(display, backBuffers[buffer].get());
}

void DIB_MANAGER::ReleaseDestination(BackBufNo buffer) {
  if (!isDrawing()) return;
  backBuffers[buffer]->end();
  IDISPLAY_WRapper::_IDISPLAY_SetDestination(display, nullptr);
}

void DIB_MANAGER::DrawBackBuf(int x, int y, BackBufNo buffer, _AEERect source) {
  IDISPLAY_WRapper::_IDISPLAY_BitBlt2(display, x, y, source.dx, source.dy,
                                      backBuffers[buffer]->texture(), source.x, source.y);
}

void DIB_MANAGER::DrawBackBuf2(int x, int y, BackBufNo buffer, _AEERect source) {
  IDISPLAY_WRapper::_IDISPLAY_BitBlt3(display, x, y, source.dx, source.dy,
                                      backBuffers[buffer]->texture(), source.x, source.y);
}

void DIB_MANAGER::HReverse(std::span<uint8_t> pixels, int width, int bitsPerPixel) {
  // A width of 0 would also give a stride of 0, and the loop below would never end.
  if (width <= 0 || (bitsPerPixel != 4 && bitsPerPixel != 8)) return;
  // Width 5 at 4 bits uses 3 bytes of a 4-byte row. Trailing bytes short of a full row are left as
  // they are.
  const size_t used = (static_cast<size_t>(width) * bitsPerPixel + 7) / 8;
  const size_t stride = (used + 3) / 4 * 4;
  for (; pixels.size() >= stride; pixels = pixels.subspan(stride)) {
    const std::span<uint8_t> row = pixels.first(used);
    std::ranges::reverse(row);
    if (bitsPerPixel == 8) continue;
    // Two pixels share a byte. An odd row ends in half a byte of padding, which must stay last.
    for (size_t i = 0; i < used; ++i) {
      // Going upwards, the next byte is still unchanged when it is read. For width 5, bytes 12 34
      // 5p have been reversed to 5p 34 12, and this makes them 54 32 10. An even row only needs
      // its halves swapped: 34 12 becomes 43 21.
      const uint8_t next = i + 1 < used ? row[i + 1] : 0;
      row[i] = width % 2 == 0 ? row[i] << 4 | row[i] >> 4 : (row[i] & 0xf0) | (next & 0x0f);
    }
  }
}
