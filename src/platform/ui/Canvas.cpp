/*
 * Works out how many pixels a canvas unit covers and registers the canvas for pointer input while
 * it is enabled. LayoutFor builds the frame for the children from ScaleFor.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/EventSystem.h"

namespace engine {

float Canvas::ScaleFor(const Vec2& screenSize) const {
  if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0)
    return 1.0f;
  // Blending in log space keeps a screen twice as wide and half as high at scale 1 when matched halfway.
  const float logWidth = std::log2(screenSize.x / referenceResolution.x);
  const float logHeight = std::log2(screenSize.y / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // With the width ratio 2, the height ratio 1 and a match of 0.5, the logs 1 and 0 blend to 0.5,
  // a scale of about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

UiLayout Canvas::LayoutFor(const Vec2& screenSize) const {
  const float s = ScaleFor(screenSize);
  const Vec2 half = screenSize / (2 * s);
  return {{screenSize * 0.5f, {s, s}}, {-half, half}, true};
}

bool Canvas::isRootCanvas() const {
  for (const GameObject* o = gameObject()->parent(); o; o = o->parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::OnEnable() { EventSystem::Get(world()).AddCanvas(*this); }

void Canvas::OnDisable() {
  // Looks the system up without Get, so disabling a canvas never creates one.
  if (EventSystem* events = world().GetSystem<EventSystem>()) events->RemoveCanvas(*this);
}

}  // namespace engine
