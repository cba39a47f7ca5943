#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

class EnemyAI;
class GameplayManager;
class InteractableObjects;
class InventoryController;
class PlayerController;
class UIManager;

/// The in-level touch-control panel and the code behind its buttons: pick up, throw, use, operate,
/// unlock, crouch and the paid reveal of the next target, the three on-screen countdowns and the
/// typewriter of the final hint. Which pickup or operation completes which level step is
/// MissionRouting's; this panel calls it.
class ControlPanel : public engine::Component {
 public:
  ControlPanel() = default;
  ControlPanel(const ControlPanel&) = default;
  /// A world frees its objects without disabling them: the reward listener goes here as well.
  ~ControlPanel() override;

  static void Describe(engine::TypeBuilder<ControlPanel>& t);

  void Use();
  void Pickup();
  void Throw();
  void Crouch();
  /// Operates the object in sight: lock check, then the object's own operation, then the effects
  /// named after it.
  engine::Routine Interact();

  /// Uses the held item on the object in sight (a "MissionObject" target).
  void MissionObjects(int levelNumber);
  /// Pickup routing for the object in sight, then the reveal request and the take into the hand.
  void CheckItemInLevel(const std::string& objectName);
  /// Inventory-selection routing for the held item, then the reveal request.
  void CheckItemInInventory(const std::string& name);
  /// Takes the object in sight into the hand and the inventory.
  void UpdateObjectInHand();

  /// Places the held item on a target with its placement pose.
  void SetObjectInHandTransforms(engine::Transform* parent, InteractableObjects* interactableObjects, bool isSetScale);
  /// The level's last task is done: the scientist heads for the object in sight.
  void MoveEnemyToObjective();
  /// Waits 0.25 s, then the HUD reports the level lost.
  engine::Routine LevelFailDelay();
  /// Restarts the 30-second wait before the reveal button can be used.
  void EnableRevealButtonOnItemPickUp();
  /// What the restarted wait ends with: the reveal button usable, its countdown hidden.
  void EnableRevealButton();
  /// The reveal button: a rewarded video, and on its reward the reveal request.
  void RevealItemByVideo();
  /// The typewriter: types the HUD hint label's text.
  engine::Routine ShowText();
  void DisplaySpeedBoostTime(float timeToDisplay);
  void DisplaySleepTime(float timeToDisplay);
  void AnimateHintButton();
  /// The held item's name; empty when nothing is held.
  std::string RetrunObjectInHand() const;
  /// Re-reads the player and the scientist (after a revive); the inventory re-reads the player.
  void ReAssignReferences();
  /// Runs one of the scientist's argument-less reactions by its operation name ("AnimCake",
  /// "IsDoorBellRinged", "SetEnemyDestination" reading GameplayManager.objectiveTransform).
  void ScientistReaction(std::string_view operation) const;
  /// The reveal request with the reason flags already set.
  void RaiseRevealItems(engine::GameObject* objectInHand) { RevealItems.Raise(objectInHand); }

  // Level dialogue lines, scheduled by name by the level scripts.
  void Level2Dialogue();
  void Level3Dialogue();
  void Level5Dialogues();
  void Level6Sound();
  void Level7Dialogues();
  void Level7Dialogues2();
  void Level8Dialogues();
  void Level8Sounds();
  void Level9Dialogues();
  void Level10Dialogues();
  void LessonTeachingSound();
  void ExitFromHouse();
  void InkPouredSound();

  /// The held item (the inventory's), or null.
  engine::GameObject* HeldItem() const;
  /// The object in sight (the player controller's), or null.
  engine::GameObject* ObjectInSight() const;
  /// The level controller of this level, or null.
  GameplayManager* Level() const;
  /// The level bath valve of level 8 has been turned.
  bool bathValveTurned() const { return isBathValveTurned; }
  void SetBathValveTurned(bool turned) { isBathValveTurned = turned; }
  /// A reveal video was asked for and its reward has not come yet.
  bool revealVideoPending() const { return isRevealVideoPending; }

  engine::Ref<engine::GameObject> touchPad;
  engine::Ref<engine::GameObject> joystick;
  engine::Ref<engine::GameObject> interactionButton;
  engine::Ref<engine::GameObject> crouchButton;
  engine::Ref<engine::GameObject> throwButton;
  engine::Ref<engine::GameObject> jumpButton;
  engine::Ref<engine::GameObject> interactionPoint;
  engine::Ref<engine::GameObject> inventoryPanel;
  engine::Ref<engine::GameObject> HintButton;
  engine::Ref<engine::GameObject> LoadingImg;
  engine::Ref<engine::GameObject> revealButton;
  std::vector<engine::Ref<engine::GameObject>> PointerHand;
  bool isBiometricActive = false;
  bool isRedWireFirst = false;
  bool oilKerosinePlaced = false;
  bool glassesOn = false;
  bool isReveal = false;
  bool isThrow = false;
  bool isPickUp = false;
  bool isSwap = false;
  bool isValveOpen = false;
  /// The level was lost through the failure delay (a wrong step), not by a catch.
  bool isLevelFailedByStep = false;
  engine::Ref<PlayerController> playerController;
  engine::Ref<InventoryController> inventoryController;
  engine::Ref<EnemyAI> enemyController;
  engine::Ref<UIManager> uiManager;
  engine::Ref<engine::GameObject> tempObjectInHand;
  float Delay = 0.055f;
  std::string fullText;
  std::string currentText;
  /// The reveal request; the level controller passes it to the level script's RevealTarget.
  engine::Event<engine::GameObject*> RevealItems;
  engine::Ref<engine::Text> timer;
  engine::Ref<engine::Text> speedTimer;
  engine::Ref<engine::Text> sleepTimer;
  float timeDuration = 30;
  float speedTimeDuration = 0;
  float sleepTimeDuration = 0;

  void Update() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine StartRoutine();
  engine::Routine PickupDelay();
  engine::Routine ThrowDelay();
  void LookUpReferences();
  void RevealRewarded();
  void ConsumeHeldItem(engine::GameObject& held);
  void UpdateCountdowns(double deltaTime);

  bool isBathValveTurned = false;
  bool isRevealVideoPending = false;
  engine::Ref<engine::Transform> previousParent;
  engine::RoutineHandle typewriter;
};

}  // namespace game
