// The audio kit: one bank of effects, streamed music, and the mixer they play through.
// Everything here is for the game's thread; the kit guards itself against the device's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace audio {
class Source;
struct Voice;
using Clip = std::vector<int16_t>;
}  // namespace audio

enum class CkOutput {
  kDevice,    // The sound card; becomes kSilent when there is none.
  kSilent,    // Nothing is heard, but sounds last their true length by the wall clock.
  kHeadless,  // Time passes only in CkAdvance.
};

struct CkConfig {
  CkOutput output = CkOutput::kHeadless;
  std::string assetsDir;  // Paths of banks and streams start here.
};

// Starts the kit, or starts it afresh. Before that it is headless, in the working folder.
void CkInit(const CkConfig& config);
// Closes the device. A host calls this before it shuts SDL down.
void CkShutdown();
void CkUpdate();
// While suspended, sounds stand still and go on counting as playing.
void CkSuspend();
void CkResume();

// Headless only: lets a frame's time pass. Nothing is decoded or mixed unless it is captured.
void CkAdvance(double seconds);
// Headless only: CkAdvance appends what it mixes (44.1 kHz, left and right by turns) to `sink`,
// until this is called with null.
void CkCapture(std::vector<int16_t>* sink);

class CkBank {
 public:
  // Null when the file is missing or damaged.
  static std::unique_ptr<CkBank> newBank(const std::string& path);

 private:
  friend class CkSound;
  std::vector<std::shared_ptr<const audio::Clip>> clips_;
};

class CkSound {
 public:
  // Null without a bank, or when it has no such effect. The sound may outlive the bank.
  static std::unique_ptr<CkSound> newBankSound(const CkBank* bank, int index);
  // Null when the file is missing or damaged.
  static std::unique_ptr<CkSound> newStreamSound(const std::string& path);

  explicit CkSound(std::unique_ptr<audio::Source> source);
  ~CkSound();

  // Plays from the beginning.
  void play();
  void stop();
  bool isPlaying() const;
  // How often the sound repeats after its first pass; negative for ever.
  void setLoopCount(int count);
  void setVolume(float volume);

 private:
  std::unique_ptr<audio::Voice> voice_;
};
