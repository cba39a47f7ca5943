#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

/// The piano plays while the scientist touches it.
class EnablePianoSound : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<EnablePianoSound>& t);

  /// The piano music object.
  engine::Ref<engine::GameObject> PianoSound;

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
};

}  // namespace game
