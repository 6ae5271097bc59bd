// One music stream and a short table of live effects, on top of the audio kit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_kit.h"

namespace tamo_lib {

class Lib_SoundCkManager {
 public:
  struct _SE_HEADER {
    std::unique_ptr<CkSound> sound;
    int32_t effectId;
    int32_t priority;
  };

  static constexpr size_t kMaxEffects = 10;

  static Lib_SoundCkManager* getInstance();

  void setSeBank(const std::string& path);
  // Answers `effectId`, or -1 when nothing was started.
  int playSe(int effectId, int priority, int loopCount);
  void stopSe(int effectId);
  // Stops every effect but this one.
  void stopSeN(int effectId);
  void stopSeAll();

  // A file that cannot be opened leaves the current music as it is.
  void playBGM(const std::string& path, int loopCount);
  void stopBGM();
  void stopForcingBGM();
  bool isBgmPlaying() const;

  void update();

  std::vector<std::unique_ptr<CkSound>> bgmSounds;  // Empty, or the current stream.
  std::vector<_SE_HEADER> seEntries;  // Oldest first; stopped ones stay until the next update.
  std::unique_ptr<CkBank> seBank;
  float bgmVolume = 1.0f;  // Volumes apply to the sounds started afterwards.
  float seVolume = 0.3f;
  std::string currentBgmName;

 private:
  bool evictEffectBelow(int priority);
};

}  // namespace tamo_lib
