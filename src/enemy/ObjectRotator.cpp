/*
 * Writes one of two local rotations every physics step, so a change of open snaps rather than
 * turns, and a rotation set from elsewhere is overwritten at the next step.
 */
#include "enemy/ObjectRotator.h"

#include "platform/Transform.h"

namespace game {

void ObjectRotator::Describe(engine::TypeBuilder<ObjectRotator>& t) {
  t.Field("open", &ObjectRotator::open)
      .Field("openingVector", &ObjectRotator::openingVector)
      .Field("closingVector", &ObjectRotator::closingVector);
}

void ObjectRotator::FixedUpdate() { transform()->SetLocalEulerAngles(open ? openingVector : closingVector); }

}  // namespace game
