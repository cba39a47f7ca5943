#pragma once
// A small level for the interaction controller: the real level controller, player controller,
// inventory, control panel and HUD wired by hand, a scientist and a level script that record what
// they are asked, and the sound cues requested.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "core/SoundStateFwd.h"
#include "core/UserPrefs.h"
#include "enemy/EnemyAI.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/InteractableObjects.h"
#include "gameplay/InventoryController.h"
#include "gameplay/PlayerController.h"
#include "hud/UIManager.h"
#include "missions/ILevelScript.h"
#include "missions/IRevealItem.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/input/TouchControls.h"
#include "PlayWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"

namespace game::interaction_testing {

/// A level script that answers to any class name it is given and records every call.
class RecordingLevelScript : public engine::Component, public ILevelScript, public IRevealItem {
 public:
  /// Every step name the routing calls, declared as operations of this type.
  static void Describe(engine::TypeBuilder<RecordingLevelScript>&) {}
  static void DeclareSteps() {
    auto& operations = engine::TypeOf<RecordingLevelScript>().operations;
    if (!operations.empty()) return;
    for (std::string_view step :
         {"TaskOneCompleted", "TaskTwoCompleted", "TaskThreeCompleted", "TaskFourCompleted", "TaskFiveCompleted",
          "TaskSixCompleted", "TaskBlueKey", "TaskFunnyPageCompleted", "TaskGluePickedCompleted", "TaskRedCompleted",
          "TaskGreenCompleted", "TaskSerumXCompleted", "AllThreeChemicalsPicked", "TaskAllChemicals",
          "TaskBookCompleted", "TaskCloseBookCompleted", "TutorialStepTen", "TutorialStepOne", "TutorialStep"})
      operations.push_back({std::string(step), [step](engine::Component& c) {
                              auto& script = static_cast<RecordingLevelScript&>(c);
                              script.calls.push_back(script.scriptName + "." + std::string(step));
                            }});
  }

  std::string_view LevelScriptName() const override { return scriptName; }
  void MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) override {
    checks.push_back((objectInSightTemp ? objectInSightTemp->name() : "none") + " <- " +
                     (objectInHandTemp ? objectInHandTemp->name() : "none"));
  }
  bool* Flag(std::string_view name) override { return &flags[std::string(name)]; }
  engine::GameObject* ObjectField(std::string_view name) const override {
    return name == "ColliderThree" ? colliderThree.Get() : nullptr;
  }
  void RevealTarget(engine::GameObject* objectInHand) override {
    reveals.push_back(objectInHand ? objectInHand->name() : "none");
  }

  std::string scriptName;
  std::vector<std::string> calls;
  std::vector<std::string> checks;
  std::vector<std::string> reveals;
  std::map<std::string, bool> flags;
  engine::Ref<engine::GameObject> colliderThree;
};

/// The scientist, recording the reactions asked of him by name.
class RecordingScientist : public EnemyAI {
 public:
  static void Describe(engine::TypeBuilder<RecordingScientist>& t) {
    t.Operation("AnimSalt", &RecordingScientist::AnimSalt)
        .Operation("AnimCake", &RecordingScientist::AnimCake)
        .Operation("AnimPin", &RecordingScientist::AnimPinReaction)
        .Operation("AnimSleep", &RecordingScientist::AnimSleep)
        .Operation("IsDoorBellRinged", &RecordingScientist::IsDoorBellRinged)
        .Operation("SetEnemyDestination", &RecordingScientist::SetEnemyDestination);
  }
  void AnimSalt() { reactions.push_back("AnimSalt"); }
  void AnimCake() { reactions.push_back("AnimCake"); }
  void AnimPinReaction() { reactions.push_back("AnimPin"); }
  void AnimSleep() { reactions.push_back("AnimSleep"); }
  void IsDoorBellRinged() { reactions.push_back("IsDoorBellRinged"); }
  void SetEnemyDestination() { reactions.push_back("SetEnemyDestination"); }
  std::vector<std::string> reactions;
};

class InteractionFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.02;

  void SetUp() override {
    engine::Log::SetStderr(false);
    UserPrefs::Reset();
    RecordingLevelScript::DeclareSteps();
    world.SetService<engine::PreferenceStore>(prefs);
    gameManager = world.CreateGameObject("GameManager")->AddComponent<GameManager>();
    gameManager->OnSoundStateChange.Subscribe([this] { cues.push_back(gameManager->GetCurrentSoundState()); });
    BeforeLevel();

    engine::GameObject* levelObject = world.CreateGameObject("GameplayManager");
    level = levelObject->AddComponent<GameplayManager>();

    engine::GameObject* content = world.CreateGameObject("Level");
    script = content->AddComponent<RecordingLevelScript>();
    level->currentLevelObject = content;

    engine::GameObject* playerObject = world.CreateGameObject("Player");
    player = playerObject->AddComponent<PlayerController>();
    player->SetEnabled(false);  // the sight ray is not under test: objectInSight is set by hand
    engine::GameObject* camera = world.CreateGameObject("Camera", playerObject->transform());
    camera->transform()->SetLocalPosition({0, 1.2f, 0});
    player->mainCamera = camera->transform();
    player->inventoryTransform = world.CreateGameObject("InventoryHolder", camera->transform())->transform();
    for (auto* glove : {&player->gloveRight, &player->gloveLeft, &player->ariGlasses}) {
      engine::GameObject* model = world.CreateGameObject("Model", camera->transform());
      model->SetActive(false);
      *glove = model;
    }
    level->playerCharacter = playerObject;

    engine::GameObject* scientistObject = world.CreateGameObject("Scientist");
    scientist = scientistObject->AddComponent<RecordingScientist>();
    level->enemyCharacter = scientistObject;

    engine::GameObject* ui = world.CreateGameObject("InLevelUI");
    hud = ui->AddComponent<UIManager>();
    engine::GameObject* hint = world.CreateGameObject("HintLabel", ui->transform());
    hud->hintLbl = hint->AddComponent<engine::Text>();
    engine::GameObject* controls = world.CreateGameObject("ControlPanel", ui->transform());
    panel = controls->AddComponent<ControlPanel>();
    hud->controlPanelObj = panel;
    engine::GameObject* inventoryObject = world.CreateGameObject("InventoryPanel", controls->transform());
    inventory = inventoryObject->AddComponent<InventoryController>();
    panel->inventoryPanel = inventoryObject;
    engine::GameObject* revealTimer = world.CreateGameObject("RevealTimer", controls->transform());
    panel->timer = revealTimer->AddComponent<engine::Text>();
    level->uiManager = ui;
    panel->RevealItems.Subscribe(level, &GameplayManager::RevealItem);

    Ticks(8);  // the panel's 0.1 s lookup
    ASSERT_EQ(panel->playerController.Get(), player);
    ASSERT_EQ(panel->inventoryController.Get(), inventory);
    cues.clear();
  }

  void TearDown() override {
    // The level goes as an unloaded scene goes: every component is disabled and destroyed, so no
    // listener of a process-wide event outlives this world.
    std::vector<engine::GameObject*> roots;
    world.Walk(true, [&](engine::GameObject& o) {
      if (!o.parent()) roots.push_back(&o);
      return false;
    });
    for (engine::GameObject* root : roots) world.Destroy(root);
    world.Tick(kFrame);
    EXPECT_TRUE(AdsManager::OnRewardedAdShown().Empty());
    UserPrefs::Reset();
  }

  /// Persistent objects a test needs before the level controller wakes (it asks the screen router).
  virtual void BeforeLevel() {}

  void Ticks(int frames) { gameplay_testing::TickFrames(world, frames, kFrame); }
  void Seconds(double seconds) { Ticks(static_cast<int>(seconds / kFrame + 0.5)); }

  /// A press and release of an action button, seen by the next frame.
  void Press(std::string_view key) { gameplay_testing::PressButton(world, key, kFrame); }

  /// A world object with a box collider and, optionally, the InteractableObjects of its kind.
  engine::GameObject* Thing(std::string name, std::string tag = "Untagged") {
    engine::GameObject* object = world.CreateGameObject(std::move(name));
    object->SetTag(std::move(tag));
    object->AddComponent<engine::BoxCollider>();
    return object;
  }
  engine::GameObject* Item(std::string name, AnimationObject kind = AnimationObject::SinglePickupObject) {
    engine::GameObject* item = Thing(std::move(name), "PickupObject");
    auto* interactable = item->AddComponent<InteractableObjects>();
    interactable->animationObject = kind;
    // The hand poses the item templates carry.
    interactable->positionOffset = kind == AnimationObject::DoublePickupObject ? engine::Vec3(0, 0.345f, 0.2f)
                                                                               : engine::Vec3(0.14f, 0.34f, -0.2f);
    return item;
  }

  void LookAt(engine::GameObject* object) { player->objectInSight = object; }

  /// Puts an item straight into the hand, as a finished pickup does.
  engine::GameObject* Hold(std::string name) {
    engine::GameObject* item = Item(std::move(name));
    LookAt(item);
    panel->UpdateObjectInHand();
    Seconds(0.3);  // the inventory's swap delay
    return item;
  }

  bool Heard(SoundState cue) const { return std::find(cues.begin(), cues.end(), cue) != cues.end(); }

  // The cues outlive the world: sound requests made while the world ends still land here.
  std::vector<SoundState> cues;
  engine::World world;
  std::shared_ptr<engine::MemoryPreferenceStore> prefs = std::make_shared<engine::MemoryPreferenceStore>();
  GameManager* gameManager = nullptr;
  GameplayManager* level = nullptr;
  RecordingLevelScript* script = nullptr;
  PlayerController* player = nullptr;
  RecordingScientist* scientist = nullptr;
  UIManager* hud = nullptr;
  ControlPanel* panel = nullptr;
  InventoryController* inventory = nullptr;
};

}  // namespace game::interaction_testing
