#pragma once
#include "platform/World.h"

namespace engine {

/// What the game's quality choice asks of the renderer: the share of the screen's resolution the
/// 3D image is drawn at (on top of the device's own scaling) and whether the screen camera's
/// post-processing effect runs.
class RenderSettings : public EngineSystem {
 public:
  /// The world's render settings, created on first use (full resolution, effects on).
  static RenderSettings& Get(World& world) {
    if (RenderSettings* existing = world.GetSystem<RenderSettings>()) return *existing;
    return world.AddSystem<RenderSettings>();
  }

  float resolutionScale = 1;
  bool effects = true;
};

}  // namespace engine
