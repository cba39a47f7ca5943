#pragma once
#include "platform/World.h"

namespace engine {

/// What the player's choices ask of the renderer: the share of the screen's resolution the 3D image
/// is drawn at (on top of the device's own scaling) and whether the screen camera's post-processing
/// effect runs (the graphics quality); how strongly shaking cameras shake and the play camera's
/// field of view (the desktop options).
class RenderSettings : public EngineSystem {
 public:
  /// The world's render settings, created on first use (full resolution, effects on).
  static RenderSettings& Get(World& world) {
    if (RenderSettings* existing = world.GetSystem<RenderSettings>()) return *existing;
    return world.AddSystem<RenderSettings>();
  }

  float resolutionScale = 1;
  bool effects = true;
  /// Multiplies every camera's shake: 0 keeps the view still.
  float shakeScale = 1;
  /// The play camera's vertical field of view in degrees; 0 keeps the authored one.
  float playFieldOfView = 0;
};

}  // namespace engine
