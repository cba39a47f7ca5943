/*
 * Builds a tween that reads and writes a scroll view's position through a Ref, so its callbacks
 * can outlive the view.
 */
#include "platform/tween/ScrollTween.h"

#include "platform/tween/TweenSystem.h"
#include "platform/ui/ScrollRect.h"
#include "platform/World.h"

namespace engine {

std::shared_ptr<Tween> TweenHorizontalPosition(ScrollRect& view, float target, double duration) {
  view.StopMovement();
  Ref<ScrollRect> ref = &view;
  auto tween = TweenSystem::Get(view.world())
                   .To([ref] { return ref ? ref->horizontalNormalizedPosition() : 0.0f; },
                       [ref](float v) {
                         if (ref) ref->SetHorizontalNormalizedPosition(v);
                       },
                       target, duration);
  // The target lets Tween::Advance kill the tween once the object is gone, instead of running on
  // with nothing to move.
  tween->SetTarget(view.gameObject()).SetUnscaledTime();
  return tween;
}

}  // namespace engine
