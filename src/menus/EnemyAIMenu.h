#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace game {

/// The scientist of the menu room: walks his round of five points and, where a marker he passes
/// says so, stops to think or for an idle animation.
class EnemyAIMenu : public engine::Component {
 public:
  static constexpr float kSpeed = 1.5f;
  static constexpr double kEyesClosedSeconds = 5.13;

  static void Describe(engine::TypeBuilder<EnemyAIMenu>& t);

  void Awake() override;
  void Update() override;
  void OnTriggerExit(engine::Collider& other) override;

  void BackToNormal();
  void OpenEyes();

  float speed = kSpeed;
  std::vector<engine::Ref<engine::GameObject>> randomPoints;
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> thinkTarget;
  bool isPlaying = false;
  engine::Ref<engine::SkinnedMeshRenderer> head;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::GameObject> rightFoot, leftFoot;
  int i = 1;

 private:
  void Face(const engine::Transform* point);
  void Pause(const char* state, double seconds);
};

}  // namespace game
