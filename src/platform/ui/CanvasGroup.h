#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"

namespace engine {

class GameObject;

/// Alpha and interaction for a whole subtree. Groups multiply down the tree: the alpha is the
/// product, interactable and blocksRaycasts must hold for every group above (up to and including
/// one that ignores its parents). A disabled group has no effect.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  /// False lets pointers pass through the subtree to what lies below it.
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
  }

  /// The alpha the groups on the object and its ancestors give it.
  static float AlphaOf(const GameObject& object);
  static bool InteractableAt(const GameObject& object);
  static bool BlocksRaycastsAt(const GameObject& object);
};

}  // namespace engine
