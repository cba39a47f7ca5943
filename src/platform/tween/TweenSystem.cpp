/*
 * Starts, advances and drops the tweens of one world. To puts a running tween in tweens_, and
 * Update advances it and erases it once it is over. Kill and KillAll only mark tweens as over, so
 * entries stay in the list until the next Update.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <utility>

#include "platform/Log.h"

namespace engine {

TweenSystem& TweenSystem::Get(World& world) {
  if (TweenSystem* existing = world.GetSystem<TweenSystem>()) return *existing;
  return world.AddSystem<TweenSystem>(world);
}

std::shared_ptr<Tween> TweenSystem::To(const Tween::Getter& getter, Tween::Setter setter, float endValue,
                                       double duration) {
  auto tween = std::make_shared<Tween>(getter, std::move(setter), endValue, duration);
  if (!tween->IsActive()) {
    Log::Warning("tween", "a tween needs a setter; it does nothing");
    return tween;
  }
  // The list shares ownership, so the caller may drop the returned pointer and the tween still
  // runs.
  tweens_.push_back(tween);
  return tween;
}

size_t TweenSystem::Kill(const Object* target, bool complete) {
  // Tweens without a target report null too, so a null argument would otherwise match them.
  if (!target) return 0;
  size_t killed = 0;
  // A completion handler may start tweens: walk a copy.
  const auto snapshot = tweens_;
  for (const auto& t : snapshot)
    if (t->IsActive() && t->target() == target) {
      t->Kill(complete);
      ++killed;
    }
  return killed;
}

void TweenSystem::KillAll(bool complete) {
  const auto snapshot = tweens_;
  for (const auto& t : snapshot) t->Kill(complete);
}

size_t TweenSystem::activeCount() const {
  return static_cast<size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->IsActive(); }));
}

void TweenSystem::Update(double deltaTime) {
  const double unscaled = world_.time().unscaledDeltaTime();
  // Indexes over the tweens there were at the start: handlers may append more.
  for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
    const std::shared_ptr<Tween> tween = tweens_[i];
    tween->Advance(deltaTime, unscaled);
  }
  // Erasing waits until the loop is done, which keeps the indexes valid and also catches tweens
  // that a later handler killed.
  std::erase_if(tweens_, [](const auto& t) { return !t->IsActive(); });
}

}  // namespace engine
