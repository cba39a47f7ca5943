#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Math.h"

namespace engine {

/// Something the renderer draws in a rect transform's rect: the base of Image and Text.
/// A running graphic with raycastTarget is what pointer hit testing finds.
class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  /// Material name; empty for the plain interface material.
  std::string material;
  bool raycastTarget = true;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("color", &Graphic::color).Field("material", &Graphic::material).Field("raycastTarget", &Graphic::raycastTarget);
  }
};

}  // namespace engine
