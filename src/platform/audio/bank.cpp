/*
 * Loads a bank of mono effects into memory and serves each clip as a stereo source. readBank()
 * takes the magic, the count, the lengths and the samples in file order through BankFile, and
 * gives up as soon as one of them falls short. makeClipSource() shares a clip's samples instead of
 * copying them.
 */
#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>

#include "platform/audio/formats.h"
#include "platform/audio/source.h"

namespace audio {
namespace {

class ClipSource final : public Source {
 public:
  explicit ClipSource(std::shared_ptr<const Clip> clip) : clip_(std::move(clip)) {}

  int64_t frameCount() const override { return std::ssize(*clip_); }

  void addTo(std::span<float> mix, int64_t first, float volume) override {
    // Scales 16-bit samples to the mixer's range: -32768 at full volume becomes -1.
    const float gain = volume / 32768.0f;
    // Halving the index sends one mono sample to both sides: i = 0 and 1 read frame `first`, 2 and
    // 3 the next.
    for (size_t i = 0; i < mix.size(); ++i) mix[i] += gain * (*clip_)[first + i / kChannels];
  }

 private:
  std::shared_ptr<const Clip> clip_;
};

// Reads the bank from the front, straight into its place, and never beyond its end.
class BankFile {
 public:
  explicit BankFile(const std::string& path) : file_(path, std::ios::binary) {
    std::error_code failure;
    const uintmax_t size = std::filesystem::file_size(path, failure);
    // When the size is unknown it stays 0, and every take of one word or more is refused.
    if (!failure) bytesLeft_ = size;
  }

  template <typename Word>
  std::optional<std::vector<Word>> take(size_t count) {
    // Checked before allocating, so a damaged count cannot ask for huge memory. Dividing avoids
    // the overflow that multiplying could cause: 10 bytes left allow two uint32 words.
    if (count > bytesLeft_ / sizeof(Word)) return std::nullopt;
    std::vector<Word> words(count);
    const std::span bytes(reinterpret_cast<char*>(words.data()), count * sizeof(Word));
    if (!file_.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    bytesLeft_ -= bytes.size();
    if constexpr (std::endian::native == std::endian::big) {
      for (size_t at = 0; at < bytes.size(); at += sizeof(Word)) {
        std::ranges::reverse(bytes.subspan(at, sizeof(Word)));
      }
    }
    return words;
  }

 private:
  std::ifstream file_;
  uintmax_t bytesLeft_ = 0;
};

}  // namespace

std::unique_ptr<Source> makeClipSource(std::shared_ptr<const Clip> clip) {
  return std::make_unique<ClipSource>(std::move(clip));
}

std::optional<std::vector<Clip>> readBank(const std::string& path) {
  BankFile file(path);
  const auto magic = file.take<char>(kBankMagic.size());
  const auto count = file.take<uint32_t>(1);
  if (!magic || !std::ranges::equal(*magic, kBankMagic) || !count) return std::nullopt;
  const auto lengths = file.take<uint32_t>(count->front());
  if (!lengths) return std::nullopt;

  std::vector<Clip> clips;
  for (const uint32_t length : *lengths) {
    // A length of 0 gives an empty clip, which keeps the later effects at their index.
    std::optional<Clip> clip = file.take<int16_t>(length);
    if (!clip) return std::nullopt;
    clips.push_back(std::move(*clip));
  }
  return clips;
}

}  // namespace audio
