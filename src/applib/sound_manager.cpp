/*
 * Plays one music stream and up to kMaxEffects effects at a time. Effects come from the bank given
 * to setSeBank() and stay in a table that decides by priority which may start. Stopping a sound
 * leaves its entry in place; update(), meant to be called regularly, drops the stopped effects and
 * drives the audio kit.
 */
#include "applib/sound_manager.h"

#include <algorithm>

namespace tamo_lib {

Lib_SoundCkManager* Lib_SoundCkManager::getInstance() {
  static Lib_SoundCkManager instance;
  return &instance;
}

void Lib_SoundCkManager::setSeBank(const std::string& path) { seBank = CkBank::newBank(path); }

int Lib_SoundCkManager::playSe(int effectId, int priority, int loopCount) {
  if (seEntries.size() >= kMaxEffects && !evictEffectBelow(priority)) return -1;
  // An effect restarts instead of overlapping itself. The stopped entry keeps its place in the
  // table until update().
  stopSe(effectId);
  std::unique_ptr<CkSound> sound = CkSound::newBankSound(seBank.get(), effectId);
  if (!sound) return -1;
  sound->setVolume(seVolume);
  sound->play();
  sound->setLoopCount(loopCount);
  seEntries.push_back({std::move(sound), effectId, priority});
  return effectId;
}

bool Lib_SoundCkManager::evictEffectBelow(int priority) {
  // Takes the oldest playing effect of strictly lower priority. With ten effects of priority 5, a
  // new one of priority 5 is refused and one of priority 6 replaces the first.
  const auto victim = std::ranges::find_if(seEntries, [priority](const _SE_HEADER& entry) {
    return entry.sound->isPlaying() && entry.priority < priority;
  });
  if (victim == seEntries.end()) return false;
  seEntries.erase(victim);
  return true;
}

void Lib_SoundCkManager::stopSe(int effectId) {
  for (const _SE_HEADER& entry : seEntries) {
    if (entry.effectId == effectId) entry.sound->stop();
  }
}

void Lib_SoundCkManager::stopSeN(int effectId) {
  for (const _SE_HEADER& entry : seEntries) {
    if (entry.effectId != effectId) entry.sound->stop();
  }
}

void Lib_SoundCkManager::stopSeAll() {
  for (const _SE_HEADER& entry : seEntries) entry.sound->stop();
}

void Lib_SoundCkManager::playBGM(const std::string& path, int loopCount) {
  // The new stream is opened before the old one is dropped, so a failure leaves the music and its
  // name unchanged.
  std::unique_ptr<CkSound> sound = CkSound::newStreamSound(path);
  if (!sound) return;
  bgmSounds.clear();
  sound->setLoopCount(loopCount);
  sound->setVolume(bgmVolume);
  sound->play();
  bgmSounds.push_back(std::move(sound));
  currentBgmName = path;
}

void Lib_SoundCkManager::stopBGM() {
  if (isBgmPlaying()) stopForcingBGM();
}

void Lib_SoundCkManager::stopForcingBGM() {
  if (!bgmSounds.empty()) bgmSounds.front()->stop();
}

bool Lib_SoundCkManager::isBgmPlaying() const {
  return !bgmSounds.empty() && bgmSounds.front()->isPlaying();
}

void Lib_SoundCkManager::update() {
  std::erase_if(seEntries, [](const _SE_HEADER& entry) { return !entry.sound->isPlaying(); });
  CkUpdate();
}

}  // namespace tamo_lib
