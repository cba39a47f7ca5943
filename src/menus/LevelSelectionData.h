#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace game {

/// A preview of the first level: pressing its button shows the level's name and picture.
class LevelSelectionData : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<LevelSelectionData>& t);

  void ShowLevelOne();

  engine::Ref<engine::Button> level1;
  engine::Ref<engine::Transform> image;
  engine::Ref<engine::Transform> levelName;

 protected:
  void Awake() override;
};

}  // namespace game
