#pragma once

#include <array>
#include <cstdint>

/// The game's Mersenne Twister. It seeds itself with a constant on the first draw, so the same
/// input always meets the same enemies.
class Random {
 public:
  uint32_t randMT();

 private:
  static constexpr int kWords = 624;
  static constexpr int kUnseeded = kWords + 1;

  void seed();
  void twist();

  int32_t index_ = kUnseeded;
  std::array<uint32_t, kWords> words_{};
};
