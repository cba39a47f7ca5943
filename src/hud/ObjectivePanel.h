#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ItemPurchase;

/// The panel before a level: its name, number and picture, the objective typed out letter by
/// letter and up to three recommended tools to get on the spot. Play starts the level.
class ObjectivePanel : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ObjectivePanel>& t);

  void BackClicked();
  void PlayClicked();
  /// A recommended tool's button: bought for coins or claimed by a rewarded advertisement.
  void ItemClicked();
  /// The play button comes back one second after the panel opens.
  void EnableStartButton();

  engine::Ref<engine::Button> backBtn, playBtn;
  engine::Ref<engine::Text> objectiveLbl;
  engine::Ref<engine::Button> itemOneBtn, itemTwoBtn, itemThreeBtn;
  engine::Ref<engine::Image> itemOneImg, itemTwoImg, itemThreeImg;
  engine::Ref<engine::Text> itemOnePriceLbl, itemTwoPriceLbl, itemThreePriceLbl;
  std::string fullText, currentText;
  float Delay = 0.02f;
  engine::Ref<engine::Text> lvlName, lvlNo;
  std::vector<std::string> lvlRenders;  // one picture per level from level 1
  engine::Ref<engine::Image> lvlImage;
  engine::Ref<ItemPurchase> currItem;
  engine::Ref<engine::GameObject> tempSelectedObj;
  bool isReward = false;

 protected:
  /// Wires the buttons, once, when the panel is first shown (a tap may come in that frame).
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowLevel();
  void ShowRecommendedItems();
  engine::Routine TypeObjective();
  void OnReward();
  /// Alpha 0.65 and not interactable: the tool is owned or was just bought.
  static void GreyOut(engine::GameObject& button);
};

}  // namespace game
