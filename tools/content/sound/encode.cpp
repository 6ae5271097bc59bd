/*
 * Packs finished sound into the two forms that the program stores: an Ogg Vorbis stream, and a
 * bank of plain 16-bit samples for the effects. A stream carries a fingerprint of its samples as
 * its serial number, so isStreamOf() can tell whether a stored file still belongs to a sound
 * without decoding it.
 */
#include "sound/encode.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace content::sound {
namespace {

constexpr float kQuality = 0.5f;
constexpr size_t kBlockFrames = 4096;

// Serves as the stream's serial number, which every page of the file repeats.
int fingerprint(const Stereo& sound) {
  constexpr uint64_t kPrime = 0x100000001b3;
  // Starting from the quality makes streams of another quality count as out of date.
  uint64_t hash = std::bit_cast<uint32_t>(kQuality);
  for (const Samples& side : sound) {
    for (const float sample : side) hash = (hash ^ std::bit_cast<uint32_t>(sample)) * kPrime;
  }
  // Keeps the upper 31 bits, so the number is never negative and compares equal after its way
  // through the file.
  return static_cast<int>(hash >> 33);
}

// Good for one sound: encode() ends the stream and moves the bytes out.
class VorbisEncoder {
 public:
  explicit VorbisEncoder(int serial) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, audio::kChannels, kSampleRate, kQuality) != 0) {
      throw std::runtime_error("the Vorbis encoder does not start");
    }
    vorbis_analysis_init(&state_, &info_);
    vorbis_block_init(&state_, &block_);
    ogg_stream_init(&stream_, serial);
    // The headers must come before any audio in the stream.
    writeHeaders();
  }
  ~VorbisEncoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&state_);
    vorbis_info_clear(&info_);
  }
  // The library's structures own memory and point to one another, so a copy would share and free
  // the same buffers.
  VorbisEncoder(const VorbisEncoder&) = delete;
  VorbisEncoder& operator=(const VorbisEncoder&) = delete;

  Bytes encode(const Stereo& sound) {
    // Hands over at most 4096 frames at a time: 10000 go as 4096, 4096 and 1808. Both sides must
    // be as long as the first.
    for (size_t first = 0; first < sound[0].size(); first += kBlockFrames) {
      const auto frames = static_cast<int>(std::min(kBlockFrames, sound[0].size() - first));
      float** buffer = vorbis_analysis_buffer(&state_, frames);
      for (size_t side = 0; side < sound.size(); ++side) {
        std::copy_n(&sound[side][first], frames, buffer[side]);
      }
      submit(frames);
    }
    submit(0);
    return std::move(bytes_);
  }

 private:
  void writeHeaders() {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    std::array<ogg_packet, 3> headers;
    vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
    vorbis_comment_clear(&comment);
    // Flushing, unlike ogg_stream_pageout(), gives out pages that are not yet full, so the audio
    // starts on a page of its own as the format demands.
    for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) append(page);
  }

  // No frames at all end the stream.
  void submit(int frames) {
    vorbis_analysis_wrote(&state_, frames);
    // The encoder looks ahead, so one submission may yield no block or several, and all that are
    // ready must be drained.
    while (vorbis_analysis_blockout(&state_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&state_, &packet) == 1;) {
        ogg_stream_packetin(&stream_, &packet);
      }
      for (ogg_page page; ogg_stream_pageout(&stream_, &page) != 0;) append(page);
    }
  }

  void append(const ogg_page& page) {
    // Copied at once, because the page only points into the stream's own buffers.
    bytes_.insert(bytes_.end(), page.header, page.header + page.header_len);
    bytes_.insert(bytes_.end(), page.body, page.body + page.body_len);
  }

  vorbis_info info_;
  vorbis_dsp_state state_;
  vorbis_block block_;
  ogg_stream_state stream_;
  Bytes bytes_;
};

// Low byte first on any machine: 0x1234 becomes 34 12.
template <typename Word>
void appendLittleEndian(Bytes& bytes, Word word) {
  for (size_t i = 0; i < sizeof(Word); ++i) bytes.push_back(static_cast<uint8_t>(word >> (8 * i)));
}

}  // namespace

Bytes encodeStream(const Stereo& sound) { return VorbisEncoder(fingerprint(sound)).encode(sound); }

bool isStreamOf(const Bytes& stream, const Stereo& sound) {
  if (stream.empty()) return false;
  ogg_sync_state reader;
  ogg_sync_init(&reader);
  std::ranges::copy(stream, ogg_sync_buffer(&reader, std::ssize(stream)));
  ogg_sync_wrote(&reader, std::ssize(stream));
  // A file that an interrupted build cut short lacks its last page.
  bool matches = false;
  for (ogg_page page; ogg_sync_pageout(&reader, &page) == 1;) {
    // Each page overwrites the result, so the last one decides: it must be marked as the end and
    // carry the right serial number. The sound is hashed only once a page with that mark turns up.
    matches = ogg_page_eos(&page) && ogg_page_serialno(&page) == fingerprint(sound);
  }
  ogg_sync_clear(&reader);
  return matches;
}

// The magic is followed by the number of effects, then all lengths in samples, then all samples,
// so a reader can work out where each effect starts. Two effects of 100 and 50 samples take 4 + 8
// + 300 bytes after the magic.
Bytes encodeBank(const std::vector<Samples>& effects) {
  Bytes bytes(audio::kBankMagic.begin(), audio::kBankMagic.end());
  appendLittleEndian(bytes, static_cast<uint32_t>(effects.size()));
  for (const Samples& effect : effects) {
    appendLittleEndian(bytes, static_cast<uint32_t>(effect.size()));
  }
  for (const Samples& effect : effects) {
    for (const float sample : effect) {
      // Samples must lie within -1 to 1, which map to -32767 and 32767; anything beyond does not
      // fit in 16 bits.
      appendLittleEndian(bytes, static_cast<int16_t>(std::lrint(sample * INT16_MAX)));
    }
  }
  return bytes;
}

}  // namespace content::sound
