/*
 * Maps a quality to a resolution scale and an effects switch, and writes both into the world's
 * render settings.
 */
#include "menus/GraphicsQuality.h"

#include "platform/graphics/RenderSettings.h"

namespace game {

QualityLook LookOf(Quality quality) {
  switch (quality) {
    case Quality::High: return {1.0f, true};
    case Quality::Low: return {0.6f, false};
    case Quality::Med: break;
  }
  // Med and values outside the enum both end here.
  return {1.0f, false};
}

void ApplyQuality(engine::World& world, Quality quality) {
  const QualityLook look = LookOf(quality);
  engine::RenderSettings& settings = engine::RenderSettings::Get(world);
  settings.resolutionScale = look.resolutionScale;
  settings.effects = look.effects;
}

}  // namespace game
