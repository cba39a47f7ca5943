#pragma once
#include <vector>

#include "platform/World.h"

namespace engine {

class Animator;
class ClipPlayer;

/// Advances every running clip player and animator once a frame, after Update and the routines
/// (so what game code sets in Update shows in the same frame's pose), in game time; an animator
/// may ask for unscaled time.
class AnimationSystem final : public EngineSystem {
 public:
  explicit AnimationSystem(World& world) : world_(world) {}
  /// The world's animation system, added on first use.
  static AnimationSystem& Get(World& world);

  void Add(ClipPlayer& player);
  void Remove(ClipPlayer& player);
  void Add(Animator& animator);
  void Remove(Animator& animator);

  void Update(double deltaTime) override;

 private:
  template <class T>
  static void AddTo(std::vector<T*>& list, T& item);
  template <class T>
  void RemoveFrom(std::vector<T*>& list, T& item);

  World& world_;
  // Entries removed while a frame is advanced are nulled and dropped afterwards.
  std::vector<ClipPlayer*> players_;
  std::vector<Animator*> animators_;
  bool advancing_ = false;
};

}  // namespace engine
