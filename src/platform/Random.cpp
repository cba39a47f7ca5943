#include "platform/Random.h"

#include <algorithm>

namespace engine {

namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
// Stream selector 54, as in the reference generator's demo, so its published output checks ours.
constexpr uint64_t kIncrement = (54ULL << 1u) | 1u;
}  // namespace

Random::Random(uint64_t seed) { Seed(seed); }

void Random::Seed(uint64_t seed) {
  state_ = 0;
  NextU32();
  state_ += seed;
  NextU32();
}

uint32_t Random::NextU32() {
  const uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<uint32_t>(old >> 59u);
  return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Lemire's multiply-and-reject: unbiased with, on average, far less than one extra draw.
  uint64_t product = static_cast<uint64_t>(NextU32()) * span;
  auto low = static_cast<uint32_t>(product);
  if (low < span) {
    const uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      product = static_cast<uint64_t>(NextU32()) * span;
      low = static_cast<uint32_t>(product);
    }
  }
  return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(product >> 32u));
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (!(maxInclusive > minInclusive)) return minInclusive;
  // Double keeps max - min finite for ranges spanning most of the float line.
  const double span = static_cast<double>(maxInclusive) - static_cast<double>(minInclusive);
  const auto value = static_cast<float>(minInclusive + span * static_cast<double>(Value()));
  return std::clamp(value, minInclusive, maxInclusive);
}

float Random::Value() {
  // 24 bits fill a float's mantissa exactly, so 0 and 1 are both reachable and steps are even.
  constexpr float kMax24 = 16777215.0f;
  return static_cast<float>(NextU32() >> 8u) / kMax24;
}

}  // namespace engine
