#pragma once
#include <functional>

#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/tween/Easing.h"

namespace engine {

/// Moves a float from its value when the tween is made to an end value over a duration, by
/// calling a setter every frame (TweenSystem::To makes one and runs it). On the frame the
/// duration is reached the setter gets exactly the end value and `completed` is raised, once.
/// Game time by default, so a time scale of 0 holds it; the default ease is OutQuad.
class Tween {
 public:
  using Getter = std::function<float()>;
  using Setter = std::function<void(float)>;

  Tween(const Getter& getter, Setter setter, float endValue, double duration);

  Tween& SetEase(Ease ease);
  /// Counts unscaled time: it runs while the game is paused.
  Tween& SetUnscaledTime(bool unscaled = true);
  /// Ties the tween to an object: once that is destroyed the tween is killed, without completing,
  /// before it touches the object again.
  Tween& SetTarget(Object* target);
  /// Subscribes to `completed`.
  Tween& OnComplete(std::function<void()> handler);

  /// Stops it where it is; with `complete` it first sets the end value and raises `completed`.
  void Kill(bool complete = false);
  /// Neither completed nor killed.
  bool IsActive() const { return !complete_ && !killed_; }
  bool IsComplete() const { return complete_; }

  float startValue() const { return start_; }
  float endValue() const { return end_; }
  double duration() const { return duration_; }
  double elapsed() const { return elapsed_; }
  Ease ease() const { return ease_; }
  bool unscaledTime() const { return unscaled_; }
  Object* target() const { return target_.Get(); }

  Event<> completed;

  /// Moves it by one frame (the tween system calls it); false once it is over.
  bool Advance(double deltaTime, double unscaledDeltaTime);

 private:
  void Finish();

  Setter setter_;
  float start_ = 0;
  float end_ = 0;
  double duration_ = 0;
  double elapsed_ = 0;
  Ease ease_ = Ease::OutQuad;
  bool unscaled_ = false;
  Ref<Object> target_;
  bool hasTarget_ = false;
  bool complete_ = false;
  bool killed_ = false;
};

}  // namespace engine
