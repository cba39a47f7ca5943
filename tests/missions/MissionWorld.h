#pragma once
// A mission level played in the real house: the gameplay scene, the level's own template created
// as the objective panel creates it, the characters and interface, the player walked beside each
// thing and aimed at it with the camera, the use and throw buttons pressed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/SoundStateFwd.h"
#include "core/UserPrefs.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/InventoryController.h"
#include "gameplay/PlayerController.h"
#include "../gameplay/PlayWorld.h"
#include "hud/UIManager.h"
#include "missions/MissionLevel.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/content/ContentLoader.h"
#include "platform/indicators/TargetIndicator.h"
#include "platform/input/TouchControls.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/walker/WalkerCameraController.h"

namespace game::mission_testing {

class MissionWorld : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.02;

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(gameplay_testing::PrepareContentWorld(world, loader));
    ASSERT_NE(loader.InstantiateTemplate("ItemManager"), nullptr);
    ASSERT_NE(loader.InstantiateTemplate("SoundManager"), nullptr);
    GameManager* game = GameManager::Instance(world);
    game->OnSoundStateChange.Subscribe([this, game] { cues.push_back(game->GetCurrentSoundState()); });
    world.Tick(kFrame);  // the profile loads
  }
  void TearDown() override { UserPrefs::Reset(); }

  /// Loads the house, creates level `number` from its catalogue template and starts it. The
  /// scientist and his dog are put away: these scenarios are about the mission's steps.
  void StartLevel(int number, bool needScript = true) {
    UserPrefs::player.CurrentLevel = number;
    ASSERT_TRUE(world.scenes().LoadScene("GamePlayScene", engine::LoadSceneMode::Additive));
    world.Tick(kFrame);
    manager = GameplayManager::Live(world);
    ASSERT_NE(manager, nullptr);
    // The screen router creates the level's content from the catalogue once the intro is over.
    for (int i = 0; i < 50 && !manager->currentLevelObject; ++i) world.Tick(kFrame);
    engine::GameObject* content = manager->currentLevelObject.Get();
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->name(), "Level" + std::to_string(number));
    script = content->GetComponent<MissionLevel>();
    if (needScript) {
      ASSERT_NE(script, nullptr);
    }
    manager->StartGame();
    world.Tick(kFrame);
    for (engine::GameObject* other : {manager->enemyCharacter.Get(), manager->dogCharacter.Get()})
      if (other) other->SetActive(false);
    player = manager->playerCharacter->GetComponentInChildren<PlayerController>(true);
    panel = manager->uiManager->GetComponentInChildren<ControlPanel>(true);
    hud = manager->uiManager->GetComponentInChildren<UIManager>(true);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(panel, nullptr);
    Seconds(2.2);  // the panel's lookup, the script's target collection
    inventory = panel->inventoryController.Get();
    ASSERT_NE(inventory, nullptr);
    cues.clear();
  }

  void Ticks(int frames) { gameplay_testing::TickFrames(world, frames, kFrame); }
  void Seconds(double seconds) { Ticks(static_cast<int>(seconds / kFrame + 0.5)); }
  void Press(std::string_view key) { gameplay_testing::PressButton(world, key, kFrame); }

  /// An object of the level's content by name, or of the house by path.
  engine::GameObject* Thing(std::string_view name) const {
    if (engine::Transform* found = manager->currentLevelObject->transform()->Find(name)) return found->gameObject();
    return world.Find(name);
  }

  /// Turns the camera onto a point.
  void AimAt(const engine::Vec3& at) {
    const engine::Vec3 d = at - player->mainCamera->position();
    const float yaw = glm::degrees(std::atan2(-d.x, -d.z));
    const float pitch = glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)));
    auto* look = player->cameraController ? player->cameraController.Get()
                                          : player->GetComponent<engine::WalkerCameraController>();
    look->SetLook(yaw, pitch);
    Ticks(2);
  }

  /// Stands the player on the floor near `object` where the sight ray reaches it (spots around
  /// it, nearest first, on the floor a metre below it), and turns the camera onto it.
  void Face(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    const engine::Vec3 at = object->transform()->position();
    std::vector<engine::Vec3> probes = {at - engine::Vec3(0, 1, 0)};
    for (float radius : {0.9f, 1.3f, 1.8f, 2.4f})
      for (int k = 0; k < 8; ++k) {
        const float a = glm::radians(45.0f * static_cast<float>(k));
        probes.push_back(at + engine::Vec3(std::cos(a) * radius, -1.0f, std::sin(a) * radius));
      }
    for (const engine::Vec3& probe : probes) {
      engine::Vec3 stand;
      if (!engine::NavMeshSystem::Get(world).SamplePosition(probe, 1.2f, stand) || stand.y > at.y + 0.3f) continue;
      player->transform()->SetPosition(stand + engine::Vec3(0, 0.05f, 0));
      Ticks(5);
      AimAt(at);
      if (player->objectInSight.Get() == object) return;
    }
  }

  /// Looks at the named thing and presses use; fails the test when it is not in sight.
  void Use(std::string_view name, double wait = 0.7) {
    engine::GameObject* object = Thing(name);
    ASSERT_NE(object, nullptr) << name;
    ASSERT_NO_FATAL_FAILURE(Face(object));
    ASSERT_EQ(player->objectInSight.Get(), object) << name << " is not in sight (sees "
                                                   << (player->objectInSight ? player->objectInSight->name() : "nothing")
                                                   << ")";
    Press(engine::TouchControls::kUse);
    Seconds(wait);
  }

  /// Throws the held item straight ahead.
  void Throw() {
    Press(engine::TouchControls::kThrow);
    Seconds(0.5);
  }

  /// Plays actions, one string each: "Use:NAME" looks at it and presses use, "See:NAME" looks at
  /// it, "Select:NAME" selects the item in the inventory, "Throw" throws the held item, "Wait:S"
  /// lets S seconds pass, "Show:NAME" activates an object that a later step would activate.
  void PlayActions(const std::vector<std::string>& actions) {
    for (const std::string& action : actions) {
      SCOPED_TRACE(action);
      const size_t colon = action.find(':');
      const std::string verb = action.substr(0, colon);
      const std::string name = colon == std::string::npos ? "" : action.substr(colon + 1);
      if (verb == "Use") {
        ASSERT_NO_FATAL_FAILURE(Use(name));
      } else if (verb == "See") {
        ASSERT_NO_FATAL_FAILURE(Face(Thing(name)));
        Seconds(0.2);
      } else if (verb == "Select") {
        const auto& items = inventory->assignedItem;
        const auto it = std::find(items.begin(), items.end(), name);
        ASSERT_NE(it, items.end()) << name << " is not in the inventory";
        inventory->SelectItem(static_cast<int>(it - items.begin()));
        Seconds(0.5);
      } else if (verb == "Throw") {
        Throw();
      } else if (verb == "Wait") {
        Seconds(std::stod(name));
      } else if (verb == "Show") {
        engine::GameObject* object = Thing(name);
        ASSERT_NE(object, nullptr) << name;
        object->SetActive(true);
      } else {
        FAIL() << "unknown action " << action;
      }
    }
  }

  engine::GameObject* Held() const { return inventory->objectInHand.Get(); }
  bool Shown(const engine::Ref<engine::TargetIndicator>& indicator) const {
    return indicator && indicator->enabled();
  }
  bool Heard(SoundState cue) const { return std::find(cues.begin(), cues.end(), cue) != cues.end(); }
  /// The level ended lost through the failure delay.
  bool Failed() const { return hud && hud->levelOutcome() && !*hud->levelOutcome(); }

  // The cues outlive the world: sound requests made while the world ends still land here.
  std::vector<SoundState> cues;
  engine::World world;
  engine::ContentLoader loader{world};
  GameplayManager* manager = nullptr;
  MissionLevel* script = nullptr;
  PlayerController* player = nullptr;
  ControlPanel* panel = nullptr;
  InventoryController* inventory = nullptr;
  UIManager* hud = nullptr;
};

}  // namespace game::mission_testing
