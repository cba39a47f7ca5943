/*
 * Moves one float from a start to an end value over time. Advance adds the frame's time, eases the
 * progress and hands the result to the setter; once the duration is reached, Finish takes over.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {
// Frame times are sums of doubles: within this of the duration counts as there.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

Tween::Tween(const Getter& getter, Setter setter, float endValue, double duration)
    : setter_(std::move(setter)),
      start_(getter ? getter() : endValue),
      end_(endValue),
      duration_(std::isfinite(duration) && duration > 0 ? duration : 0) {
  if (!setter_) killed_ = true;
}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
  unscaled_ = unscaled;
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  target_ = target;
  hasTarget_ = target != nullptr;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> handler) {
  completed.Subscribe(std::move(handler));
  return *this;
}

void Tween::Kill(bool complete) {
  if (!IsActive()) return;
  // A tween whose target is gone is killed without calling the setter or raising `completed`.
  if (complete && !(hasTarget_ && !target_))
    Finish();
  else
    killed_ = true;
}

void Tween::Finish() {
  elapsed_ = duration_;
  complete_ = true;
  // Writes end_ itself, so rounding in the interpolation cannot leave the value slightly off.
  setter_(end_);
  completed.Raise();
}

bool Tween::Advance(double deltaTime, double unscaledDeltaTime) {
  if (!IsActive()) return false;
  if (hasTarget_ && !target_) {
    killed_ = true;
    return false;
  }
  elapsed_ += unscaled_ ? unscaledDeltaTime : deltaTime;
  if (elapsed_ + kTimeEpsilon >= duration_) {
    Finish();
    return false;
  }
  const double progress = EaseValue(ease_, elapsed_ / duration_);
  setter_(static_cast<float>(start_ + (static_cast<double>(end_) - start_) * progress));
  // The setter may have killed this tween, so its state is asked again.
  return IsActive();
}

}  // namespace engine
