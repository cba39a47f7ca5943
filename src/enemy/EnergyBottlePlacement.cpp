/*
 * Draws one number at start and shows the second child for just one of its values.
 */
#include "enemy/EnergyBottlePlacement.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace game {

void EnergyBottlePlacement::Start() {
  // The upper bound is left out, so the draw is 0 to 5 and a 1 comes up one time in six.
  const int r = world().random().Range(0, 6);
  if (transform()->childCount() < 2) return;
  transform()->GetChild(1)->gameObject()->SetActive(r == 1);
}

}  // namespace game
