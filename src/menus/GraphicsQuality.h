#pragma once
#include "core/Quality.h"

namespace engine {
class World;
}

namespace game {

/// What each graphics quality asks of the renderer.
struct QualityLook {
  float resolutionScale;  // share of the screen's resolution the 3D image is drawn at
  bool effects;           // the screen camera's post-processing
};

QualityLook LookOf(Quality quality);
/// Sets the renderer to the quality's look; an unknown value counts as medium.
void ApplyQuality(engine::World& world, Quality quality);

}  // namespace game
