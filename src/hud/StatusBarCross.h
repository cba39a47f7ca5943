#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/LevelBO.h"
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

/// The status panel of the level's interface: the level's sub-objectives, the current one in red.
class StatusBarCross : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<StatusBarCross>& t);

  engine::Ref<engine::GameObject> text_Prefab;
  engine::Ref<engine::Transform> content_Transform;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::GameObject> Panel;
  std::vector<std::string> lvlImages;  // index = level - 1
  engine::Ref<engine::Image> lvlCurrImage;
  engine::Ref<engine::Text> lvlNoTxt, lvlNameTxt;
  std::optional<LevelBO> level;
  engine::Ref<engine::Button> revealItemButton;

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void Close();
};

}  // namespace game
