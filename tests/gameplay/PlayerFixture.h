/*
 * Builds a complete small world for each test and hands the tests the pointers they need to act on
 * it. SetUp goes in a fixed order: services, one tick for the profile, level data, screens,
 * templates, floor and roam points, the level object, and last the GameplayManager, whose config
 * names lead back to the templates stored here. That manager stays inactive until its config is
 * filled in. Tests then move time on with Tick and reach the created characters through Player,
 * Panel and Hud, while RecordingLevelScript keeps the calls it receives in order for comparison.
 */
#pragma once
// A small level built in code: a level controller with its roam data, a level object with its
// start point and a recording level script, and templates for the three characters and the
// in-level interface, served by name as the content loader would.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "enemy/EnemyAI.h"
#include "enemy/EnvironmentManager.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/PlayerController.h"
#include "hud/MenuManager.h"
#include "hud/UIManager.h"
#include "missions/ILevelScript.h"
#include "missions/IRevealItem.h"
#include "services/AnalyticsManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/World.h"
#include "platform/WallClock.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/services/analytics/MemoryAnalytics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/walker/CharacterWalker.h"

namespace game::testing {

/// Templates by name, made in code.
class CodeTemplates : public engine::TemplateSource {
 public:
  // An unknown name gives null. A found template stays owned by the map, so the returned pointer
  // holds only until that entry is replaced or the map goes away.
  const engine::GameObject* LoadTemplate(std::string_view name) override {
    auto it = templates.find(std::string(name));
    return it == templates.end() ? nullptr : it->second.get();
  }
  std::map<std::string, std::unique_ptr<engine::GameObject>> templates;
};

/// A level script that records what the player side asks of it.
class RecordingLevelScript : public engine::Component, public ILevelScript, public IRevealItem {
 public:
  // Binds the step methods to their names as text. A new step needs both a method below and an
  // entry here; MissionCheck and RevealTarget are absent because they come in through the
  // interfaces.
  static void Describe(engine::TypeBuilder<RecordingLevelScript>& t) {
    t.Operation("TutorialStepZero", &RecordingLevelScript::TutorialStepZero)
        .Operation("TutorialSpeedLow", &RecordingLevelScript::TutorialSpeedLow)
        .Operation("TutorialStepThree", &RecordingLevelScript::TutorialStepThree)
        .Operation("TutorialStepFour", &RecordingLevelScript::TutorialStepFour)
        .Operation("EnergyReset", &RecordingLevelScript::EnergyReset)
        .Operation("TutorialStepFive", &RecordingLevelScript::TutorialStepFive)
        .Operation("TutorialStepSix", &RecordingLevelScript::TutorialStepSix)
        .Operation("TutorialStepSixPart2", &RecordingLevelScript::TutorialStepSixPart2)
        .Operation("TutorialSixComp", &RecordingLevelScript::TutorialSixComp)
        .Operation("TutorialSixComp2", &RecordingLevelScript::TutorialSixComp2)
        .Operation("TutorialSixComp3", &RecordingLevelScript::TutorialSixComp3)
        .Operation("TutorialStepSeven", &RecordingLevelScript::TutorialStepSeven)
        .Operation("TutorialSwipeDown", &RecordingLevelScript::TutorialSwipeDown)
        .Operation("TutorialStepEleven2", &RecordingLevelScript::TutorialStepEleven2)
        .Operation("TutorialStepOne", &RecordingLevelScript::TutorialStepOne);
  }

  std::string_view LevelScriptName() const override { return scriptName; }
  // Leaves no trace, so a test can't tell from steps or reveals whether a mission check took
  // place.
  void MissionCheck(engine::GameObject*, engine::GameObject*) override {}
  // Stores the bare pointer, null included, without owning the object. Compare it, but don't
  // follow it once the object may have been destroyed.
  void RevealTarget(engine::GameObject* objectInHand) override { reveals.push_back(objectInHand); }

  // A step appends its own name and does nothing else, so steps shows order and repeats: running
  // EnergyReset twice leaves two entries.
  void TutorialStepZero() { steps.push_back("TutorialStepZero"); }
  void TutorialSpeedLow() { steps.push_back("TutorialSpeedLow"); }
  void TutorialStepThree() { steps.push_back("TutorialStepThree"); }
  void TutorialStepFour() { steps.push_back("TutorialStepFour"); }
  void EnergyReset() { steps.push_back("EnergyReset"); }
  void TutorialStepFive() { steps.push_back("TutorialStepFive"); }
  void TutorialStepSix() { steps.push_back("TutorialStepSix"); }
  void TutorialStepSixPart2() { steps.push_back("TutorialStepSixPart2"); }
  void TutorialSixComp() { steps.push_back("TutorialSixComp"); }
  void TutorialSixComp2() { steps.push_back("TutorialSixComp2"); }
  void TutorialSixComp3() { steps.push_back("TutorialSixComp3"); }
  void TutorialStepSeven() { steps.push_back("TutorialStepSeven"); }
  void TutorialSwipeDown() { steps.push_back("TutorialSwipeDown"); }
  void TutorialStepEleven2() { steps.push_back("TutorialStepEleven2"); }
  void TutorialStepOne() { steps.push_back("TutorialStepOne"); }

  // LevelScriptName returns a view into this string, so a view taken earlier must not be used
  // after a test assigns another name.
  std::string scriptName = "TurorialLevel";
  std::vector<std::string> steps;
  std::vector<engine::GameObject*> reveals;
};

// Tests derive from this to get a level that is set up but not yet played: SetUp stops before the
// manager has lived through a frame, so a test has to tick before it looks for the player.
class PlayerFixture : public ::testing::Test {
 protected:
  // One step of world time; 50 frames add up to 1.0.
  static constexpr double kFrame = 0.02;

  void SetUp() override {
    engine::Log::SetStderr(false);
    // The profile is static and outlives the world, so it is cleared here as well as in TearDown;
    // otherwise a test could start from another's progress.
    UserPrefs::Reset();
    world.SetService<engine::TemplateSource>(templates);
    // A new store in memory for each test keeps saved preferences from passing between tests. The
    // services go in before the first manager that might ask for them is created.
    world.SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    world.SetService<engine::AnalyticsService>(analytics);
    AnalyticsManager::Instance(world)->isInitialized = true;
    // A fixed clock gives the same day on every run, so nothing that depends on the calendar can
    // change a result.
    world.SetWallClock(std::make_unique<engine::FixedWallClock>(std::chrono::sys_days{std::chrono::year{2026} / 12 / 23}));
    // The game manager's first start loads the profile; the level is chosen after it.
    GameManager::Instance(world);
    // Without this tick the profile load would still be ahead and could overwrite the CurrentLevel
    // set below.
    Tick();
    LevelBO level;
    level.levelTime = 120;
    level.enemyRoam = EnemyRoamArea::Both;
    // Two equal entries mean that a CurrentLevel of 1 finds the same data whether levels are
    // counted from zero or from one.
    LevelManager::Instance(world)->levels = {level, level};
    UserPrefs::player.CurrentLevel = 1;

    router = MenuManager::Instance(world);
    // The loop holds the addresses of the router's fields, so the assignment at its end fills the
    // router itself. The screens start inactive, which lets a test see which one gets opened.
    for (auto* screen : {&router->pauseObj, &router->failObj, &router->completedObj, &router->storeObj,
                         &router->cinematicPlayerObj, &router->inventoryObj}) {
      engine::GameObject* object = world.CreateGameObject("Screen");
      object->SetActive(false);
      *screen = object;
    }

    MakePlayerTemplate();
    MakeCharacterTemplate("Scientist", true);
    MakeCharacterTemplate("Dog", false);
    MakeInterfaceTemplate();

    engine::GameObject* floor = world.CreateGameObject("Floor");
    // A unit box stretched to height 1 and centred at -0.5 has its top at 0, the height of the
    // player's start point.
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->transform()->SetLocalScale({100, 1, 100});
    floor->AddComponent<engine::BoxCollider>();

    engine::GameObject* house = world.CreateGameObject("House");
    environment = house->AddComponent<EnvironmentManager>();
    // Gives three points per storey, at x 10, 11 and 12, with the upper ones 4 higher. Both lists
    // are filled because the level's roam area is Both.
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* ground = world.CreateGameObject("Ground" + std::to_string(i), house->transform());
      ground->transform()->SetPosition({10.0f + i, 0, 0});
      environment->environments.GroundFloorSearch.push_back(ground->transform());
      engine::GameObject* first = world.CreateGameObject("First" + std::to_string(i), house->transform());
      first->transform()->SetPosition({10.0f + i, 4, 0});
      environment->environments.FirstFloorSearch.push_back(first->transform());
    }

    levelObject = world.CreateGameObject("Level1");
    script = levelObject->AddComponent<RecordingLevelScript>();
    engine::GameObject* start = world.CreateGameObject("PlayerPosition", levelObject->transform());
    start->transform()->SetPosition(kPlayerStart);
    start->transform()->SetEulerAngles({0, 90, 0});

    engine::GameObject* holder = world.CreateGameObject("GameplayManager");
    // Keeps the manager from starting while its names and environment are still unset; it is
    // switched on once they are in place.
    holder->SetActive(false);
    manager = holder->AddComponent<GameplayManager>();
    // These four names must equal the keys used by the Make functions below, or LoadTemplate
    // returns null for them.
    manager->config.playerCharacter.name = "Player";
    manager->config.enemyCharacter.name = "Scientist";
    manager->config.dogCharacter.name = "Dog";
    manager->config.uiManager.name = "InLevelUI";
    manager->environmentManager = environment;
    holder->SetActive(true);
    // Set after activation but before the next Tick, so the level object is there for the
    // manager's first frame.
    manager->currentLevelObject = levelObject;
  }

  void TearDown() override { UserPrefs::Reset(); }

  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Tick(kFrame);
  }

  // Null until the manager has a player character. It looks the controller up on every call, so a
  // character created later is picked up without refreshing anything.
  PlayerController* Player() const {
    return manager->playerCharacter ? manager->playerCharacter->GetComponent<PlayerController>() : nullptr;
  }
  // The panel sits on a child of the interface, so this searches downwards, while Hud looks only
  // at the root, where MakeInterfaceTemplate puts the UIManager.
  ControlPanel* Panel() const {
    return manager->uiManager ? manager->uiManager->GetComponentInChildren<ControlPanel>(true) : nullptr;
  }
  UIManager* Hud() const { return manager->uiManager ? manager->uiManager->GetComponent<UIManager>() : nullptr; }

  static inline const engine::Vec3 kPlayerStart{3, 0, 4};

  // Declared first and so destroyed last, after the fixture's other members. The raw pointers
  // below are borrowed from objects made in this world and are null until SetUp fills them.
  engine::World world;
  std::shared_ptr<CodeTemplates> templates = std::make_shared<CodeTemplates>();
  std::shared_ptr<engine::MemoryAnalytics> analytics = std::make_shared<engine::MemoryAnalytics>();
  MenuManager* router = nullptr;
  EnvironmentManager* environment = nullptr;
  engine::GameObject* levelObject = nullptr;
  RecordingLevelScript* script = nullptr;
  GameplayManager* manager = nullptr;

 private:
  // The offset is relative to the parent, and children keep the order in which they are made,
  // which matters for the player's model.
  engine::GameObject* Child(engine::GameObject* parent, const char* name, engine::Vec3 at = {0, 0, 0}) {
    engine::GameObject* child = world.CreateGameObject(name, parent->transform());
    child->transform()->SetLocalPosition(at);
    return child;
  }

  void MakePlayerTemplate() {
    auto root = world.CreateTemplate("Player");
    root->SetTag("Player");
    root->SetLayer(engine::Layers::kPlayer);
    auto* walker = root->AddComponent<engine::CharacterWalker>();
    // A centre at 0.65 with height 1.3 makes the walker reach from 0 to 1.3, so the template's
    // origin lies at the feet.
    walker->SetCenter({0, 0.65f, 0});
    walker->SetHeight(1.3f);
    walker->SetRadius(0.3f);
    // ModelRoot has to be the root's first child and Body the first child of ModelRoot, because
    // the crouch finds the body model by that position and not by name.
    engine::GameObject* modelRoot = Child(root.get(), "ModelRoot");
    engine::GameObject* body = Child(modelRoot, "Body");
    engine::GameObject* camera = Child(root.get(), "Main Camera", {0, 1.2f, 0});
    // Relative to the camera at 1.2, so the holder hangs at height 0.9.
    engine::GameObject* holder = Child(camera, "InventoryHolder", {0, -0.3f, -0.4f});
    Child(holder, "CarriedA");
    Child(holder, "CarriedB");
    engine::GameObject* gloveRight = Child(camera, "GloveRight");
    engine::GameObject* gloveLeft = Child(camera, "GloveLeft");
    engine::GameObject* glasses = Child(camera, "AriGlasses");
    engine::GameObject* rig = Child(root.get(), "PlayerRig");
    for (engine::GameObject* off : {gloveRight, gloveLeft, glasses}) off->SetActive(false);
    auto* controller = root->AddComponent<PlayerController>();
    // The parts referred to here must already exist in the same tree, which is why the controller
    // is wired last.
    controller->walker = walker;
    controller->mainCamera = camera->transform();
    controller->inventoryTransform = holder->transform();
    controller->modelRootTransform = modelRoot->transform();
    controller->gloveRight = gloveRight;
    controller->gloveLeft = gloveLeft;
    controller->ariGlasses = glasses;
    controller->playerRig = rig;
    // The upper limit equals the camera's height of 1.2; a full crouch to 0.7 lowers the eyes by
    // 0.5, while the body's own range is just 0.2.
    controller->crouchHeightUpperLimit = 1.2f;
    controller->crouchHeightLowerLimit = 0.7f;
    controller->playerCrouchStartPos = 0;
    controller->playerCrouchEndPos = -0.2f;
    controller->crouchSpeed = 6;
    (void)body;
    templates->templates["Player"] = std::move(root);
  }

  // The name serves as object name and as map key. Only the scientist gets an EnemyAI; the dog is
  // a bare object, enough for it to be created.
  void MakeCharacterTemplate(const char* name, bool scientist) {
    auto root = world.CreateTemplate(name);
    if (scientist) root->AddComponent<EnemyAI>();
    templates->templates[name] = std::move(root);
  }

  void MakeInterfaceTemplate() {
    auto root = world.CreateTemplate("InLevelUI");
    auto* hud = root->AddComponent<UIManager>();
    engine::GameObject* panelObject = Child(root.get(), "ControlPanel");
    auto* panel = panelObject->AddComponent<ControlPanel>();
    // The crosshair carries both an Image and an Outline so that code which changes either one
    // finds it.
    panel->interactionPoint = Child(panelObject, "Crosshair");
    panel->interactionPoint->AddComponent<engine::Image>();
    panel->interactionPoint->AddComponent<engine::Outline>();
    hud->controlPanelObj = panel;
    hud->offScreenIndicator = Child(root.get(), "OffScreenIndicator");
    hud->offScreenIndicator->SetActive(false);
    hud->AlertEffect = Child(root.get(), "AlertEffect");
    templates->templates["InLevelUI"] = std::move(root);
  }
};

}  // namespace game::testing
