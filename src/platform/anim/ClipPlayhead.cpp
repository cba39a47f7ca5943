#include "platform/anim/ClipPlayhead.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationClip.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-9;
}

void ClipPlayhead::Start(const ClipBinding& binding, bool loop, double startTime) {
  binding_ = binding;
  loop_ = loop && length() > 0;
  time_ = loop_ ? startTime : std::clamp(startTime, 0.0, length());
  fresh_ = true;
}

double ClipPlayhead::length() const {
  const AnimationClip* c = clip();
  return c ? c->length : 0;
}

double ClipPlayhead::normalizedTime() const {
  const double l = length();
  return l > 0 ? time_ / l : 1.0;
}

bool ClipPlayhead::Step(double delta, std::vector<const AnimationEvent*>& events) {
  const AnimationClip* c = clip();
  if (!c) return false;
  const double l = c->length;
  const double from = time_;
  const bool first = fresh_;
  if (!first) time_ += delta;
  fresh_ = false;

  if (loop_) {
    c->CollectEvents(from, time_, first, true, events);
    if (first) return false;
    // A pass ends where the time crosses a multiple of the length.
    const double before = std::floor((from + kTimeEpsilon) / l);
    const double after = std::floor((time_ + kTimeEpsilon) / l);
    return after != before;
  }

  // The sign bit also carries the direction of a paused step (0 × a negative speed).
  const bool backward = std::signbit(delta);
  const double end = backward ? 0.0 : l;
  const bool wasAtEnd = std::fabs(from - end) < kTimeEpsilon;
  time_ = std::clamp(time_, 0.0, l);
  // Times that differ from the end by rounding only are the end: the last frame is exact.
  if (std::fabs(time_ - end) < kTimeEpsilon) time_ = end;
  c->CollectEvents(from, time_, first, false, events);
  const bool atEnd = time_ == end;
  return atEnd && (first || !wasAtEnd);
}

void ClipPlayhead::Apply(bool skipRootPosition) const {
  if (const AnimationClip* c = clip()) binding_.Apply(c->LocalTime(time_, loop_), skipRootPosition);
}

}  // namespace engine
