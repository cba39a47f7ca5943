#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Frame times are sums of doubles: a time within this of a key or an end counts as on it.
constexpr double kTimeEpsilon = 1e-9;
// A huge step over a tiny looping clip reports at most this many passes of events.
constexpr double kMaxEventPasses = 256;

// Index of the first key after `time` (a key a rounding error ahead counts as reached), with the
// fraction of the way there from the key before.
std::pair<size_t, float> Locate(const std::vector<AnimationKey>& keys, double time) {
  auto after = std::upper_bound(keys.begin(), keys.end(), time + kTimeEpsilon,
                                [](double t, const AnimationKey& k) { return t < k.time; });
  const size_t next = static_cast<size_t>(after - keys.begin());
  if (next == 0 || next == keys.size()) return {next, 0.0f};
  const AnimationKey& a = keys[next - 1];
  const AnimationKey& b = keys[next];
  const double span = b.time - a.time;
  return {next, span > 0 ? static_cast<float>(std::clamp((time - a.time) / span, 0.0, 1.0)) : 1.0f};
}

}  // namespace

Vec4 AnimationTrack::Evaluate(double time) const {
  if (keys.empty()) return Vec4(0.0f);
  const auto [next, f] = Locate(keys, time);
  if (next == 0) return keys.front().value;
  if (next == keys.size() || property == TrackProperty::Active) return keys[next - 1].value;
  return glm::mix(keys[next - 1].value, keys[next].value, f);
}

Quat AnimationTrack::EvaluateRotation(double time) const {
  if (keys.empty()) return Quat(1, 0, 0, 0);
  const auto [next, f] = Locate(keys, time);
  if (next == 0) return keys.front().rotation;
  if (next == keys.size()) return keys[next - 1].rotation;
  return glm::normalize(glm::slerp(keys[next - 1].rotation, keys[next].rotation, f));
}

double AnimationClip::LocalTime(double playingTime, bool loop) const {
  if (length <= 0) return 0;
  if (!loop) return std::clamp(playingTime, 0.0, length);
  double t = std::fmod(playingTime, length);
  if (t < 0) t += length;
  // A time a hair below a whole pass is the pass's end, not its last instant.
  if (length - t < kTimeEpsilon) t = 0;
  return t;
}

void AnimationClip::CollectEvents(double from, double to, bool includeFrom, bool loop,
                                  std::vector<const AnimationEvent*>& out) const {
  if (events.empty()) return;
  const bool forward = to >= from;
  // Whether a playing time `at` lies in the stepped range, from-end open unless includeFrom.
  auto inRange = [&](double at) {
    if (forward) {
      const bool afterFrom = includeFrom ? at >= from - kTimeEpsilon : at > from + kTimeEpsilon;
      return afterFrom && at <= to + kTimeEpsilon;
    }
    const bool beforeFrom = includeFrom ? at <= from + kTimeEpsilon : at < from - kTimeEpsilon;
    return beforeFrom && at >= to - kTimeEpsilon;
  };

  std::vector<std::pair<double, const AnimationEvent*>> hits;
  if (!loop || length <= 0) {
    for (const AnimationEvent& e : events)
      if (inRange(e.time)) hits.emplace_back(e.time, &e);
  } else {
    // Passes from the one holding the range's start: an event at the end of the pass before
    // lies on the start itself and has already been reported.
    double first = std::floor(std::min(from, to) / length);
    const double last = std::floor((std::max(from, to) + kTimeEpsilon) / length);
    first = std::max(first, last - kMaxEventPasses);
    for (double pass = first; pass <= last; ++pass)
      for (const AnimationEvent& e : events) {
        const double at = pass * length + e.time;
        if (inRange(at)) hits.emplace_back(at, &e);
      }
  }
  // Collected in clip order; backward play meets them last pass first, last event first.
  if (!forward) std::reverse(hits.begin(), hits.end());
  std::stable_sort(hits.begin(), hits.end(),
                   [forward](const auto& a, const auto& b) { return forward ? a.first < b.first : a.first > b.first; });
  for (const auto& hit : hits) out.push_back(hit.second);
}

}  // namespace engine
