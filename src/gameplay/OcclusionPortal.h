#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"

namespace game {

/// The visibility gate of a doorway: while closed, the rooms behind it need not be drawn from
/// this side. Doors open it with their clip and close it when the closing clip has finished.
class OcclusionPortal : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<OcclusionPortal>& t) { t.Field("open", &OcclusionPortal::open); }

  bool open = false;
};

}  // namespace game
