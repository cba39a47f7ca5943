#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/World.h"
#include "platform/tween/Tween.h"

namespace engine {

/// Runs the world's tweens once a frame, after Update and the routines. A tween made during a
/// frame first moves in the next frame's run if the run of this frame is already under way.
class TweenSystem final : public EngineSystem {
 public:
  explicit TweenSystem(World& world) : world_(world) {}
  /// The world's tween system, added on first use.
  static TweenSystem& Get(World& world);

  /// A running tween from getter() to `endValue` over `duration` seconds. Without a setter the
  /// tween is returned already killed (and logged), so chained calls stay safe.
  std::shared_ptr<Tween> To(const Tween::Getter& getter, Tween::Setter setter, float endValue, double duration);
  /// Kills the running tweens tied to `target` (Tween::SetTarget); returns how many.
  size_t Kill(const Object* target, bool complete = false);
  void KillAll(bool complete = false);
  size_t activeCount() const;

  void Update(double deltaTime) override;

 private:
  World& world_;
  std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace engine
