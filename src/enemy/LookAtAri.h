#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

/// Turns to face the player whenever it is enabled during play (a portrait whose eyes follow him).
class LookAtAri : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<LookAtAri>&) {}

  engine::Ref<engine::GameObject> Ari;

  void OnEnable() override;
};

}  // namespace game
