#include "actors/core/random.h"

uint32_t Random::randMT() {
  if (index_ >= kWords) {
    if (index_ == kUnseeded) seed();
    twist();
    index_ = 0;
  }
  uint32_t y = words_[index_++];
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680;
  y ^= (y << 15) & 0xEFC60000;
  return y ^ (y >> 18);
}

void Random::seed() {
  uint32_t s = 4357;
  const auto nextHalf = [&s] {
    const uint32_t half = s >> 16;
    s = 69069 * s + 1;
    return half;
  };
  for (uint32_t& word : words_) {
    word = nextHalf() << 16;
    word |= nextHalf();
  }
}

void Random::twist() {
  constexpr int kShift = 397;
  for (int k = 0; k < kWords; ++k) {
    const uint32_t y = (words_[k] & 0x80000000) | (words_[(k + 1) % kWords] & 0x7FFFFFFF);
    words_[k] = words_[(k + kShift) % kWords] ^ (y >> 1) ^ (y & 1 ? 0x9908B0DF : 0);
  }
}
