#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

/// One level's icon in the level selection list: its picture and button is the child whose name
/// contains "DefaultImg"; the markers "Completed" and "Locked" sit beside it.
class LevelSelectionIcon : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<LevelSelectionIcon>& t);

  engine::Transform* GetIconImage();

  engine::Ref<engine::GameObject> iconImage;

 protected:
  void Awake() override;
};

}  // namespace game
