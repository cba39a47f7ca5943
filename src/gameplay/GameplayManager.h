#pragma once
#include <vector>

#include "gameplay/GameplayConfig.h"
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace game {

class ControlPanel;
class DoorLockSystem;
class ElectricTrapsHandler;
class EnvironmentManager;
class MissionObjects;
class VendingMachine;

/// The level controller: the hub of one played level in the gameplay scene. It starts the
/// level's intro, creates the player, the scientist and his dog and the in-level interface from
/// the config's templates, re-creates the characters on a revive, freezes the player when caught,
/// removes the characters when the level is won and pauses the level when focus is lost. It holds
/// the scene's fixed objects that level scripts, the scientist and the interaction code reach.
class GameplayManager : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GameplayManager>& t);

  /// The live level controller (set when one is created, null once it is destroyed).
  static inline engine::Ref<GameplayManager> instance;
  /// `instance` when it belongs to this world; null while no gameplay scene is loaded here.
  static GameplayManager* Live(engine::World& world);

  /// The objective panel's start button: creates the characters and starts the level.
  void StartGame();
  /// The pause panel's resume: time runs again.
  void ResumeGame();
  /// The fail panel after the revive reward: new characters where the scientist stands.
  void Respawn();
  /// Creates the characters (and, unless respawning, the in-level interface).
  void InitialiseObjects(bool isRespawn);
  /// The scientist caught the player: the player can no longer move or look.
  void DisableComponents();
  /// Destroys the player, scientist and dog objects (at the end of the frame).
  void DestroyObjectsOnComplete();
  /// The interaction controller's reveal request, handed to the level script.
  void RevealItem(engine::GameObject* objectInHand);
  void CarSoundOn();
  void CarSoundOff();

  GameplayConfig config;
  bool isStarted = false;
  engine::Ref<engine::GameObject> LiftBell;
  engine::Ref<engine::GameObject> PianoOB;
  engine::Ref<engine::GameObject> Fan;
  engine::Ref<engine::GameObject> FanCam;
  engine::Ref<engine::GameObject> CarEngineSoundOn;
  engine::Ref<EnvironmentManager> environmentManager;
  engine::Ref<VendingMachine> vendingMachine;
  bool objectiveComplete = false;
  engine::Ref<engine::Transform> objectiveTransform;
  engine::Ref<engine::GameObject> enemyCharacter;
  engine::Ref<engine::GameObject> playerCharacter;
  engine::Ref<engine::GameObject> dogCharacter;
  engine::Ref<engine::GameObject> uiManager;
  engine::Ref<engine::GameObject> currentLevelObject;
  engine::Ref<engine::GameObject> BasementObject;
  bool isGamePlaying = false;
  engine::Ref<ElectricTrapsHandler> electricTrapsHandler;
  std::vector<engine::Ref<MissionObjects>> missionObjects;
  engine::Ref<engine::GameObject> labDoor;
  engine::Ref<engine::GameObject> controlDoorCard;
  engine::Ref<engine::GameObject> controlDoorOn;
  engine::Ref<DoorLockSystem> randomDoors;
  std::vector<engine::Ref<engine::GameObject>> vectorDoors;

 protected:
  /// Registers this controller, asks the screen router for the intro video, pauses the sound.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  /// The interaction controller of the live interface, if any.
  ControlPanel* controlPanel() const;
  void UnsubscribeReveal();
};

}  // namespace game
