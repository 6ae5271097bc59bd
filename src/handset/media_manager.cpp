/*
 * Sorts sound numbers into effects, from Sound::kFirst up, and music below that, and passes them
 * to the shared sound manager. `currentBgm` holds the last music requested, so that asking for the
 * same one again does not restart it, while the stock pair remembers what to start later.
 * Initialize opens the effect bank and so comes before the effects, and PlayControl has to run
 * each frame.
 */
#include "handset/media_manager.h"

#include <algorithm>
#include <array>
#include <string>

#include "applib/sound_manager.h"

namespace {

struct Volumes {
  float music;
  float effects;
};

// One row for each level. Effects run at 0.375 of the music, so level 2 gives 0.4 and 0.15.
constexpr std::array<Volumes, MEDIA_MANAGER::kMaxVolumeLevel + 1> kVolumeLevels{{
    {0.0f, 0.0f},
    {0.2f, 0.075f},
    {0.4f, 0.15f},
    {0.6f, 0.225f},
    {0.8f, 0.3f},
    {1.0f, 0.375f},
}};

constexpr const char* kBankPath = "sound/se.ckb";
constexpr int kEffectPriority = 0;

tamo_lib::Lib_SoundCkManager& sounds() { return *tamo_lib::Lib_SoundCkManager::getInstance(); }

// File names count from 1: music 0 is sound/1.cks.
std::string musicPath(int n) { return "sound/" + std::to_string(n + 1) + ".cks"; }

}  // namespace

bool MEDIA_INFO::GetPlay() const { return sounds().isBgmPlaying(); }

int MEDIA_MANAGER::Initialize(FILE_MANAGER*) {
  currentBgm = Music::kNone;
  sounds().setSeBank(kBankPath);
  return 1;
}

void MEDIA_MANAGER::PlayControl() { sounds().update(); }

void MEDIA_MANAGER::SetPlayVolume(unsigned char level) {
  // The level comes from the save file, which may hold anything.
  const Volumes& volumes = kVolumeLevels[std::min<int>(level, kMaxVolumeLevel)];
  sounds().bgmVolume = volumes.music;
  sounds().seVolume = volumes.effects;
}

void MEDIA_MANAGER::se_play(int n, int loops) {
  if (n >= Sound::kFirst) {
    sounds().playSe(n - Sound::kFirst, kEffectPriority, loops);
  } else {
    bgm_play(n, kPlayOnce);
  }
}

void MEDIA_MANAGER::bgm_play(int n, int loop) {
  if (n != Music::kNone) sounds().playBGM(musicPath(n), loop != kPlayOnce ? kLoopForever : 0);
}

void MEDIA_MANAGER::Request(short n, signed char loop) {
  if (n == currentBgm) return;
  bgm_play(n, loop);
  currentBgm = n;
}

void MEDIA_MANAGER::SetStockBgm(int n, int loop) {
  stockBgm = n;
  stockLoop = loop;
}

void MEDIA_MANAGER::StopRequest(short n) {
  if (n >= Sound::kFirst) {
    sounds().stopSe(n - Sound::kFirst);
  } else if (n != Music::kSilence) {
    // `currentBgm` stays as it was, so a Request for the same music is skipped until another
    // request or AllBgmStop changes it.
    sounds().stopBGM();
  }
}

void MEDIA_MANAGER::StopNRequest(short n) {
  if (n >= Sound::kFirst) {
    sounds().stopSeN(n - Sound::kFirst);
  } else if (n != Music::kSilence) {
    sounds().stopBGM();
  }
}

void MEDIA_MANAGER::AllStop() {
  AllBgmStop();
  AllSeStop();
}

void MEDIA_MANAGER::AllSeStop() { sounds().stopSeAll(); }

void MEDIA_MANAGER::AllBgmStop() {
  // Forgetting the number lets the same music start again at the next Request.
  currentBgm = Music::kNone;
  sounds().stopBGM();
}

void MEDIA_MANAGER::AllBgmStop2() { sounds().stopForcingBGM(); }

void MEDIA_MANAGER::requestStock() {
  Request(static_cast<short>(stockBgm), static_cast<signed char>(stockLoop));
}

void MEDIA_MANAGER::playAsStock(int n, int loop) {
  SetStockBgm(n, loop);
  requestStock();
}

void MEDIA_MANAGER::silence() {
  // This has to come first: it resets `currentBgm`, without which a silence that was already
  // current would make Request return early.
  AllStop();
  Request(Music::kSilence, kPlayLooping);
}
