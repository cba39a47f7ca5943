#pragma once

namespace engine {
class GameObject;
}

namespace game {

/// The one operation every level script offers the level controller: show or hide the markers of
/// the mission's targets after a pickup, an inventory selection, a throw or a paid reveal.
class IRevealItem {
 public:
  virtual ~IRevealItem() = default;
  /// `objectInHand` is the held item, or null when the hand is empty.
  virtual void RevealTarget(engine::GameObject* objectInHand) = 0;
};

}  // namespace game
