#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>

#include "platform/audio/formats.h"
#include "platform/audio/source.h"

namespace audio {
namespace {

class ClipSource final : public Source {
 public:
  explicit ClipSource(std::shared_ptr<const Clip> clip) : clip_(std::move(clip)) {}

  int64_t frameCount() const override { return std::ssize(*clip_); }

  void addTo(std::span<float> mix, int64_t first, float volume) override {
    const float gain = volume / 32768.0f;
    for (size_t i = 0; i < mix.size(); ++i) mix[i] += gain * (*clip_)[first + i / kChannels];
  }

 private:
  std::shared_ptr<const Clip> clip_;
};

// Takes a little-endian word off the front. The caller has checked that it is there.
template <typename Word>
Word take(std::string_view& bytes) {
  uint32_t value = 0;
  for (size_t i = 0; i < sizeof(Word); ++i) value |= uint32_t{uint8_t(bytes[i])} << (8 * i);
  bytes.remove_prefix(sizeof(Word));
  return static_cast<Word>(value);
}

}  // namespace

std::unique_ptr<Source> makeClipSource(std::shared_ptr<const Clip> clip) {
  return std::make_unique<ClipSource>(std::move(clip));
}

std::optional<std::vector<Clip>> readBank(const std::string& path) {
  std::ostringstream contents;
  contents << std::ifstream(path, std::ios::binary).rdbuf();
  std::string_view bytes = contents.view();
  if (!bytes.starts_with(kBankMagic) || bytes.size() < kBankMagic.size() + sizeof(uint32_t)) {
    return std::nullopt;
  }
  bytes.remove_prefix(kBankMagic.size());

  const auto count = take<uint32_t>(bytes);
  if (count > bytes.size() / sizeof(uint32_t)) return std::nullopt;
  std::vector<uint32_t> lengths(count);
  for (uint32_t& length : lengths) length = take<uint32_t>(bytes);

  std::vector<Clip> clips;
  for (const uint32_t length : lengths) {
    if (length > bytes.size() / sizeof(int16_t)) return std::nullopt;
    std::ranges::generate(clips.emplace_back(length), [&] { return take<int16_t>(bytes); });
  }
  return clips;
}

}  // namespace audio
