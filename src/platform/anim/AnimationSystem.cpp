/*
 * Steps the world's clip players, then its animators, once per frame. Both kinds share the same
 * list helpers. Items may join or leave during an Advance, so positions stay fixed until both
 * loops end.
 */
#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"

namespace engine {

AnimationSystem& AnimationSystem::Get(World& world) {
  if (AnimationSystem* existing = world.GetSystem<AnimationSystem>()) return *existing;
  return world.AddSystem<AnimationSystem>(world);
}

template <class T>
void AnimationSystem::AddTo(std::vector<T*>& list, T& item) {
  // A second entry would advance the item twice a frame.
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void AnimationSystem::RemoveFrom(std::vector<T*>& list, T& item) {
  auto it = std::find(list.begin(), list.end(), &item);
  if (it == list.end()) return;
  // With three entries, erasing the first during its own Advance would skip the second and read
  // index 2 past the end.
  if (advancing_)
    *it = nullptr;
  else
    list.erase(it);
}

void AnimationSystem::Add(ClipPlayer& player) { AddTo(players_, player); }
void AnimationSystem::Remove(ClipPlayer& player) { RemoveFrom(players_, player); }
void AnimationSystem::Add(Animator& animator) { AddTo(animators_, animator); }
void AnimationSystem::Remove(Animator& animator) { RemoveFrom(animators_, animator); }

void AnimationSystem::Update(double deltaTime) {
  const double unscaled = world_.time().unscaledDeltaTime();
  advancing_ = true;
  // Indexes, not iterators: an event may enable another player, which appends to the list; it
  // starts advancing next frame.
  for (size_t i = 0, n = players_.size(); i < n; ++i)
    if (ClipPlayer* p = players_[i]) p->Advance(deltaTime);
  // Counted after the players ran, so an animator added meanwhile still advances this frame.
  for (size_t i = 0, n = animators_.size(); i < n; ++i)
    if (Animator* a = animators_[i]) a->Advance(deltaTime, unscaled);
  advancing_ = false;
  std::erase(players_, nullptr);
  std::erase(animators_, nullptr);
}

}  // namespace engine
