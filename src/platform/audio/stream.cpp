#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/audio/formats.h"
#include "platform/audio/source.h"
#include "platform/engine/files.h"

namespace audio {
namespace {

// Decodes only what is asked for, so a stream that nobody hears costs no more than its headers.
class VorbisStream final : public Source {
 public:
  explicit VorbisStream(const std::string& path)
      : path_(path), open_(ov_fopen(path.c_str(), &file_) == 0) {
    if (!open_ || ov_streams(&file_) != 1) return;
    const vorbis_info* info = ov_info(&file_, 0);
    if (info->channels == kChannels && info->rate == kSampleRate) {
      frameCount_ = ov_pcm_total(&file_, 0);
    }
  }
  ~VorbisStream() override {
    if (open_) ov_clear(&file_);
  }
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  int64_t frameCount() const override { return frameCount_; }

  void addTo(std::span<float> mix, int64_t first, float volume) override {
    if (broken_) return;
    if (ov_pcm_tell(&file_) != first && ov_pcm_seek(&file_, first) != 0) return giveUp();
    while (!mix.empty()) {
      float** channels = nullptr;
      const long frames = ov_read_float(&file_, &channels, int(mix.size() / kChannels), nullptr);
      if (frames == 0 || frames == OV_HOLE) return;  // A damaged stretch is silent.
      if (frames < 0) return giveUp();
      const size_t samples = frames * kChannels;
      for (size_t i = 0; i < samples; ++i)
        mix[i] += volume * channels[i % kChannels][i / kChannels];
      mix = mix.subspan(samples);
    }
  }

 private:
  // A decoder that has refused its code books divides by zero when it is asked a second time.
  void giveUp() {
    broken_ = true;
    engine::reportDamaged(path_);
  }

  std::string path_;
  OggVorbis_File file_{};
  bool open_;
  bool broken_ = false;
  int64_t frameCount_ = 0;
};

}  // namespace

std::unique_ptr<Source> openStream(const std::string& path) {
  auto stream = std::make_unique<VorbisStream>(path);
  if (stream->frameCount() > 0) return stream;
  engine::reportDamaged(path);
  return nullptr;
}

}  // namespace audio
