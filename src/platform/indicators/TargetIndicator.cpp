/*
 * Keeps a target listed in its world's indicator system for as long as the component is enabled.
 */
#include "platform/indicators/TargetIndicator.h"

#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/indicators/IndicatorSystem.h"

namespace engine {

Vec3 TargetIndicator::targetPosition() const { return transform()->position() + offset; }

void TargetIndicator::OnEnable() { IndicatorSystem::Get(world()).Add(*this); }

void TargetIndicator::OnDisable() {
  // The lookup can give null, and then there is no list to leave.
  if (IndicatorSystem* system = world().GetSystem<IndicatorSystem>()) system->Remove(*this);
}

}  // namespace engine
