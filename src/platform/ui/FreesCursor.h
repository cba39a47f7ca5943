#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"

namespace engine {

/// On a panel the player works with the pointer (a store, a list): while it is active the
/// desktop gives the mouse cursor back instead of steering the view with it.
class FreesCursor : public Component {
 public:
  template <class T>
  static void Describe(TypeBuilder<T>&) {}
};

}  // namespace engine
