#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Math.h"

namespace engine {

/// A highlight around the object's image: while enabled, the image's shape is drawn again behind
/// it in `effectColor`, shifted by `effectDistance` to each of the four diagonals.
class Outline : public Component {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  /// Screen pixels at the canvas's reference scale.
  Vec2 effectDistance{1, -1};

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("effectColor", &Outline::effectColor).Field("effectDistance", &Outline::effectDistance);
  }
};

}  // namespace engine
