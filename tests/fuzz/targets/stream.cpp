// Any bytes as a piece of music, played and mixed.
#include <ogg/ogg.h>

#include <numeric>

#include "fuzz/listen.h"

namespace {

// Without true checksums, a changed page would only ever be skipped.
std::vector<uint8_t> withTrueChecksums(Bytes input) {
  constexpr long kFixedHeader = 27;  // Its last byte counts the segment sizes that follow.
  std::vector<uint8_t> file(input.begin(), input.end());
  for (std::span<uint8_t> rest = file; std::ssize(rest) >= kFixedHeader;) {
    const long header = kFixedHeader + rest[kFixedHeader - 1];
    if (header > std::ssize(rest)) break;
    const long body = std::accumulate(rest.begin() + kFixedHeader, rest.begin() + header, 0L);
    if (header + body > std::ssize(rest)) break;
    ogg_page page{rest.data(), header, rest.data() + header, body};
    ogg_page_checksum_set(&page);
    rest = rest.subspan(header + body);
  }
  return file;
}

}  // namespace

void fuzz(Bytes input) {
  const std::vector<uint8_t> mended = withTrueChecksums(input);
  for (const Bytes file : {input, Bytes(mended)}) {
    putFile("fuzzed.cks", file);
    listen(CkSound::newStreamSound(scratchAssets() + "/fuzzed.cks"));
  }
}
