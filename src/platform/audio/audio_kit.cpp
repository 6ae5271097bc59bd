/*
 * Plays sounds through one process-wide mixer and moves their time along in one of three ways.
 * With a device open, SDL's thread pulls samples through feedDevice(); in silent mode
 * followWallClock() turns elapsed time into frames; in headless mode CkAdvance() supplies the
 * seconds. CkInit() chooses the way, and a device that fails to open falls back to silent. The
 * mutex covers the mixer and the voices, while the configuration, device handle and clock fields
 * are used without it and so belong to the game's thread.
 */
#include "platform/audio/audio_kit.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <utility>

#include "platform/audio/formats.h"
#include "platform/audio/mixer.h"
#include "platform/engine/files.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr Uint16 kDeviceBufferFrames = 1024;

struct Kit {
  CkConfig config;
  SDL_AudioDeviceID device = 0;
  bool suspended = false;
  Clock::time_point lastSeen;  // Of the wall clock, when there is no device to keep time.
  double framesOwed = 0;       // The fraction of a frame that the last stretch left over.
  std::vector<int16_t>* capture = nullptr;

  std::mutex mutex;  // Guards the mixer and its voices against the device's thread.
  audio::Mixer mixer;
};

// Never destroyed: sounds held by other process-wide objects still stop themselves at exit.
Kit& kit() {
  static Kit* const instance = new Kit;
  return *instance;
}

std::string assetPath(const std::string& path) {
  // An absolute path replaces the assets folder instead of being joined to it.
  return std::filesystem::path(kit().config.assetsDir) / path;
}

void feedDevice(void*, Uint8* bytes, int size) {
  const std::scoped_lock lock(kit().mutex);
  // SDL gives the size in bytes: 1024 stereo frames arrive as 4096 bytes, which are 2048 samples.
  kit().mixer.render({reinterpret_cast<int16_t*>(bytes), size / sizeof(int16_t)});
}

// Without a device the sounds go by unheard.
void openDevice() {
  Kit& k = kit();
  // An open device is left alone, so each successful start of SDL's audio is matched by one quit
  // in closeDevice().
  if (k.config.output != CkOutput::kDevice || k.device != 0) return;
  SDL_AudioSpec wanted{};
  wanted.freq = audio::kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = audio::kChannels;
  wanted.samples = kDeviceBufferFrames;
  wanted.callback = feedDevice;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    // With no changes allowed, SDL converts for the hardware, and the callback can count on the
    // format asked for.
    k.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    // SDL opens a device paused, so it has to be set going.
    if (k.device != 0) return SDL_PauseAudioDevice(k.device, SDL_FALSE);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  // Stored in the configuration, so a later resume does not try the device again; the next
  // CkInit() may.
  k.config.output = CkOutput::kSilent;
}

void closeDevice() {
  if (kit().device == 0) return;
  // SDL waits here for a running callback to finish. The mutex must not be held, or feedDevice()
  // would wait for it for ever.
  SDL_CloseAudioDevice(std::exchange(kit().device, 0));
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void passTime(double seconds) {
  Kit& k = kit();
  if (k.suspended) return;
  // Carrying the fraction keeps short steps from losing time: 0.0001 s is 4.41 frames, so 4 pass
  // now and 0.41 is added to the next step.
  k.framesOwed += seconds * audio::kSampleRate;
  const auto frames = static_cast<int64_t>(k.framesOwed);
  k.framesOwed -= static_cast<double>(frames);
  // No mutex is needed, because this runs only in the modes that have no device open.
  if (!k.capture) return k.mixer.skip(frames);
  const size_t samples = frames * audio::kChannels;
  k.capture->resize(k.capture->size() + samples);
  k.mixer.render(std::span(*k.capture).last(samples));
}

void followWallClock() {
  Kit& k = kit();
  if (k.config.output != CkOutput::kSilent) return;
  const Clock::time_point now = Clock::now();
  passTime(std::chrono::duration<double>(now - k.lastSeen).count());
  k.lastSeen = now;
}

void setSuspended(bool suspended) {
  // Settles the time so far under the old state: what went by before a suspend still counts, and
  // what went by during one is dropped.
  followWallClock();
  kit().suspended = suspended;
  // A paused device would still be fed silence, some forty times a second.
  suspended ? closeDevice() : openDevice();
  // While a device plays, lastSeen is not kept up. If openDevice() has just fallen back to silent,
  // the old value would count all that time again.
  kit().lastSeen = Clock::now();
}

}  // namespace

void CkInit(const CkConfig& config) {
  CkShutdown();
  Kit& k = kit();
  k.config = config;
  // Must precede setSuspended(), which in silent mode would otherwise pass the time since the
  // previous stamp.
  k.lastSeen = Clock::now();
  k.framesOwed = 0;
  setSuspended(false);
}

void CkShutdown() {
  // Headless output also keeps a later CkResume() from opening the device again.
  kit().config.output = CkOutput::kHeadless;
  closeDevice();
}

void CkUpdate() { followWallClock(); }

void CkSuspend() { setSuspended(true); }

void CkResume() { setSuspended(false); }

void CkAdvance(double seconds) {
  if (kit().config.output == CkOutput::kHeadless) passTime(seconds);
}

void CkCapture(std::vector<int16_t>* sink) { kit().capture = sink; }

std::unique_ptr<CkBank> CkBank::newBank(const std::string& path) {
  std::optional<std::vector<audio::Clip>> clips = audio::readBank(assetPath(path));
  if (!clips) {
    engine::reportDamaged(assetPath(path));
    return nullptr;
  }
  auto bank = std::make_unique<CkBank>();
  for (audio::Clip& clip : *clips) {
    // Each clip gets its own shared owner, so a sound that outlives the bank keeps just its own
    // samples in memory.
    bank->clips_.push_back(std::make_shared<const audio::Clip>(std::move(clip)));
  }
  return bank;
}

std::unique_ptr<CkSound> CkSound::newBankSound(const CkBank* bank, int index) {
  if (!bank || index < 0 || index >= std::ssize(bank->clips_)) return nullptr;
  return std::make_unique<CkSound>(audio::makeClipSource(bank->clips_[index]));
}

std::unique_ptr<CkSound> CkSound::newStreamSound(const std::string& path) {
  std::unique_ptr<audio::Source> stream = audio::openStream(assetPath(path));
  return stream ? std::make_unique<CkSound>(std::move(stream)) : nullptr;
}

CkSound::CkSound(std::unique_ptr<audio::Source> source) : voice_(std::make_unique<audio::Voice>()) {
  voice_->source = std::move(source);
}

// The mixer holds a bare pointer to the voice, so it has to let go before voice_ is freed.
CkSound::~CkSound() { stop(); }

void CkSound::play() {
  // Time that has already gone by is charged to the sounds playing until now, not to the one about
  // to start.
  followWallClock();
  const std::scoped_lock lock(kit().mutex);
  kit().mixer.start(*voice_);
}

void CkSound::stop() {
  const std::scoped_lock lock(kit().mutex);
  kit().mixer.stop(*voice_);
}

bool CkSound::isPlaying() const {
  const std::scoped_lock lock(kit().mutex);
  return kit().mixer.isPlaying(*voice_);
}

void CkSound::setLoopCount(int count) {
  const std::scoped_lock lock(kit().mutex);
  voice_->loopCount = count;
}

void CkSound::setVolume(float volume) {
  const std::scoped_lock lock(kit().mutex);
  voice_->volume = std::clamp(volume, 0.0f, 1.0f);
}
