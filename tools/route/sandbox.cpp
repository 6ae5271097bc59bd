/*
 * Lets a search replay the game from snapshots: rewind puts back the GameState part of the applet,
 * and playFrame then runs one update with the given keys written straight into the global key
 * record.
 */
#include "route/sandbox.h"

#include <utility>

#include "applib/global_data_manager.h"
#include "applib/virtual_pad.h"

namespace route {
namespace {

namespace Key = desktop::Key;

KeyMask handsetKeys(desktop::Keys keys) {
  constexpr std::pair<desktop::Keys, KeyMask> kBits[] = {
      {Key::kLeft, KEY_LEFT},    {Key::kRight, KEY_RIGHT}, {Key::kUp, KEY_UP},
      {Key::kDown, KEY_DOWN},    {Key::kJump, KEY_JUMP},   {Key::kShot, KEY_SHOT},
      {Key::kWeapon, KEY_WEAPON}};
  KeyMask mask = 0;
  for (const auto& [key, bit] : kBits) mask |= keys & key ? bit : 0;
  return mask;
}

}  // namespace

void rewind(APPLET& game, const GameState& snapshot, desktop::Keys held) {
  static_cast<GameState&>(game) = snapshot;
  // The previous keys live outside GameState, so the copy above does not bring them back.
  GlobalDataManager::getInstance()->prevHeldKeys = handsetKeys(held);
}

void playFrame(APPLET& game, desktop::Keys keys) {
  GlobalDataManager& record = *GlobalDataManager::getInstance();
  game.pad->mode = PAD_MODE_NONE;
  record.heldKeys = record.triggerKeys = handsetKeys(keys);
  game.update();
}

}  // namespace route
