// Where a voice's samples come from. A frame is one sample of each channel.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace audio {

using Clip = std::vector<int16_t>;

class Source {
 public:
  virtual ~Source() = default;
  virtual int64_t frameCount() const = 0;
  // Adds the frames from `first` on to `mix`, which ends no later than the source does.
  virtual void addTo(std::span<float> mix, int64_t first, float volume) = 0;
};

std::unique_ptr<Source> makeClipSource(std::shared_ptr<const Clip> clip);
// Null unless the file is a stream in our format.
std::unique_ptr<Source> openStream(const std::string& path);
// Nothing unless the file is a whole bank.
std::optional<std::vector<Clip>> readBank(const std::string& path);

}  // namespace audio
