#pragma once

#include <cstdint>

namespace engine {

/// Seedable PCG32 generator. A seed yields the same sequence on every platform and standard
/// library, which replays and tests depend on.
class Random {
 public:
  explicit Random(uint64_t seed = 0);
  void Seed(uint64_t seed);

  /// Uniform in [minInclusive, maxExclusive); returns minInclusive when maxExclusive <= minInclusive.
  int Range(int minInclusive, int maxExclusive);
  /// Uniform in [minInclusive, maxInclusive]; returns minInclusive when the range is empty or NaN.
  float Range(float minInclusive, float maxInclusive);
  /// Uniform in [0, 1], both ends included.
  float Value();
  uint32_t NextU32();
  /// Where the sequence stands (a replay compares it to see that the same draws were made).
  uint64_t state() const { return state_; }

 private:
  uint64_t state_ = 0;
};

}  // namespace engine
