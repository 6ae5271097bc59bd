#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/audio/formats.h"
#include "platform/audio/source.h"

namespace audio {
namespace {

// Decodes only what is asked for, so a stream that nobody hears costs no more than its headers.
class VorbisStream final : public Source {
 public:
  explicit VorbisStream(const std::string& path) : open_(ov_fopen(path.c_str(), &file_) == 0) {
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
    if (ov_pcm_tell(&file_) != first && ov_pcm_seek(&file_, first) != 0) return;
    while (!mix.empty()) {
      float** channels = nullptr;
      const long frames = ov_read_float(&file_, &channels, int(mix.size() / kChannels), nullptr);
      if (frames <= 0) return;  // A damaged stretch is silent.
      const size_t samples = frames * kChannels;
      for (size_t i = 0; i < samples; ++i)
        mix[i] += volume * channels[i % kChannels][i / kChannels];
      mix = mix.subspan(samples);
    }
  }

 private:
  OggVorbis_File file_{};
  bool open_;
  int64_t frameCount_ = 0;
};

}  // namespace

std::unique_ptr<Source> openStream(const std::string& path) {
  auto stream = std::make_unique<VorbisStream>(path);
  if (stream->frameCount() <= 0) return nullptr;
  return stream;
}

}  // namespace audio
