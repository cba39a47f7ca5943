#include "hud/UIManager.h"

#include "enemy/EnemyAI.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/GameplayManager.h"
#include "hud/MenuManager.h"
#include "menus/GenericMiniMessage.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

void UIManager::Describe(engine::TypeBuilder<UIManager>& t) {
  t.Field("controlPanelObj", &UIManager::controlPanelObj)
      .Field("hintButton", &UIManager::hintButton)
      .Field("messageMiniPrefab", &UIManager::messageMiniPrefab)
      .Field("messageInfoPrefab", &UIManager::messageInfoPrefab)
      .Field("hintLbl", &UIManager::hintLbl)
      .Field("offScreenIndicator", &UIManager::offScreenIndicator)
      .Field("HintBar", &UIManager::HintBar)
      .Field("AlertEffect", &UIManager::AlertEffect)
      .Field("taskImage", &UIManager::taskImage)
      .Operation("ReAssignReferences", &UIManager::ReAssignReferences);
}

void UIManager::Awake() { Instance = this; }

void UIManager::Start() {
  Instance = this;
  if (offScreenIndicator) offScreenIndicator->SetActive(true);
  if (GameplayManager* level = GameplayManager::Live(world()))
    if (level->enemyCharacter) enemyController = level->enemyCharacter->GetComponentInChildren<EnemyAI>(true);
}

void UIManager::MiniMessage(std::string_view message) { ShowMessage(messageMiniPrefab.Get(), message); }

void UIManager::MiniInfoMessage(std::string_view message) { ShowMessage(messageInfoPrefab.Get(), message); }

void UIManager::ShowMessage(const engine::GameObject* prefab, std::string_view message) {
  lastMessages_.emplace_back(message);
  if (lastMessages_.size() > kKeptMessages) lastMessages_.pop_front();
  if (!prefab) return;
  engine::Transform* parent = controlPanelObj ? controlPanelObj->transform() : transform();
  engine::GameObject* copy = world().Instantiate(*prefab, parent);
  if (!copy) return;
  if (auto* mini = copy->GetComponent<GenericMiniMessage>()) mini->UpdateMessage(message);
  copy->SetActive(true);
}

void UIManager::IsLevelCompleted(bool isCompleted) {
  levelOutcome_ = isCompleted;
  if (controlPanelObj) controlPanelObj->gameObject()->SetActive(false);
  GameplayManager* level = GameplayManager::Live(world());
  if (!level) return;
  if (isCompleted) level->DestroyObjectsOnComplete();
  if (level->enemyCharacter) level->enemyCharacter->SetActive(false);
  MenuManager* router = MenuManager::Instance(world());
  if (isCompleted)
    router->PlayLevelVideo(false);
  else
    router->FailScreen(false);
}

void UIManager::CameraResume() {}

void UIManager::ReAssignReferences() {
  GameplayManager* level = GameplayManager::Live(world());
  enemyController = level && level->enemyCharacter ? level->enemyCharacter->GetComponentInChildren<EnemyAI>(true) : nullptr;
  if (ControlPanel* panel = controlPanelObj.Get()) {
    panel->ReAssignReferences();
    panel->gameObject()->SetActive(true);
  }
}

}  // namespace game
