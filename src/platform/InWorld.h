#pragma once

#include "platform/Object.h"

namespace engine {

class World;

/// `instance` when it is live and belongs to `world`, else null. A static instance handle is shared
/// by every world in the process (tests run several), so a lookup must not hand out another's.
template <class T>
T* InWorld(const Ref<T>& instance, const World& world) {
  T* current = instance.Get();
  return current && &current->world() == &world ? current : nullptr;
}

}  // namespace engine
