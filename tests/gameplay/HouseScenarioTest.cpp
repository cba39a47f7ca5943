#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/SoundState.h"
#include "core/UserPrefs.h"
#include "gameplay/BasementManager.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/GameplayTunables.h"
#include "gameplay/InteractableObjects.h"
#include "gameplay/InventoryController.h"
#include "gameplay/PlayerController.h"
#include "hud/UIManager.h"
#include "platform/Log.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/content/ContentLoader.h"
#include "platform/input/TouchControls.h"
#include "PlayWorld.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/audio/AudioEmitter.h"
#include "platform/walker/CharacterWalker.h"
#include "platform/walker/WalkerCameraController.h"

namespace game {
namespace {

constexpr double kFrame = 0.02;

// Spots of the house (content/scenes/GamePlayScene.json).
constexpr engine::Vec3 kHall{-97.0f, 3.6f, -236.5f};
// The y of 3.6 is the standing height used for the spots inside the house. The landing checks
// further down build on it: a thrown or dropped item must come to rest between 3.5 and 4.0.
constexpr engine::Vec3 kKitchen{-106.0f, 3.6f, -244.5f};
constexpr engine::Vec3 kDiningTableTop{-104.5f, 4.55f, -243.5f};

/// A level played in the real house, driven as a player drives it: the gameplay scene, the
/// character and interface templates, the item catalogue and the real sound manager, the player
/// moved by the walker's input and aimed with its camera, the action buttons pressed.
class HouseScenarioTest : public ::testing::Test {
 protected:
  // A failed ASSERT inside a helper leaves that helper and nothing more, so the call is wrapped to
  // stop SetUp as well. Both manager templates are in the world before the first tick, which
  // therefore runs with the item catalogue and the sounds present.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(gameplay_testing::PrepareContentWorld(world, loader));
    ASSERT_NE(loader.InstantiateTemplate("ItemManager"), nullptr);
    ASSERT_NE(loader.InstantiateTemplate("SoundManager"), nullptr);
    GameManager* game = GameManager::Instance(world);
    // The notification carries no value, so the handler reads the state that is current at that
    // moment. Repeats are stored too, which keeps the list a plain record in time order;
    // SurfaceCues does the merging later.
    game->OnSoundStateChange.Subscribe([this, game] { cues.push_back(game->GetCurrentSoundState()); });
    world.Tick(kFrame);  // the profile loads
  }
  // UserPrefs is static and outlives the world, so without the reset the level number, item counts
  // and player speed of one test would carry over into the next.
  void TearDown() override { UserPrefs::Reset(); }

  /// Loads the house for level `number` with the level's start point at `start`.
  void LoadLevel(int number, engine::Vec3 start) {
    // The level number goes in before the scene loads, so that code reading it during loading or
    // in the first tick sees the wanted level.
    UserPrefs::player.CurrentLevel = number;
    ASSERT_TRUE(world.scenes().LoadScene("GamePlayScene", engine::LoadSceneMode::Additive));
    world.Tick(kFrame);
    manager = GameplayManager::Live(world);
    ASSERT_NE(manager, nullptr);
    // Builds a minimal level by hand: an object with a child named PlayerPosition, whose transform
    // marks the start. It is moved into the gameplay scene and given to the manager here, so that
    // StartGame finds it already in place.
    engine::GameObject* level = world.CreateGameObject("Level" + std::to_string(number));
    engine::GameObject* point = world.CreateGameObject("PlayerPosition", level->transform());
    point->transform()->SetPosition(start);
    world.scenes().MoveGameObjectToScene(level, "GamePlayScene");
    manager->currentLevelObject = level;
  }

  /// Loads and starts the level; the scientist and his dog are put away, since a roaming scientist
  /// would catch the player at random while these scenarios are about the player's hands and feet.
  void StartLevel(int number, engine::Vec3 start = kHall) {
    ASSERT_NO_FATAL_FAILURE(LoadLevel(number, start));
    manager->StartGame();
    world.Tick(kFrame);
    ASSERT_NE(manager->playerCharacter.Get(), nullptr);
    ASSERT_NE(manager->uiManager.Get(), nullptr);
    // Either reference may be empty, hence the null check. They are switched off after the tick
    // that follows StartGame, because the characters must have been created first.
    for (engine::GameObject* other : {manager->enemyCharacter.Get(), manager->dogCharacter.Get()})
      if (other) other->SetActive(false);
    player = manager->playerCharacter->GetComponentInChildren<PlayerController>(true);
    panel = manager->uiManager->GetComponentInChildren<ControlPanel>(true);
    hud = manager->uiManager->GetComponentInChildren<UIManager>(true);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(hud, nullptr);
    Seconds(0.3);  // the panel's reference lookup; the walker settles on the floor
    // The inventory is taken from the panel, so the panel has to be bound to the same player that
    // the tests move and aim. A mismatch would let the button presses act on one player while the
    // checks read another.
    ASSERT_EQ(panel->playerController.Get(), player);
    inventory = panel->inventoryController.Get();
    ASSERT_NE(inventory, nullptr);
    // Drops the sounds made while the level started, so that Heard and SurfaceCues report what the
    // scenario itself caused.
    cues.clear();
  }

  void Ticks(int frames) { gameplay_testing::TickFrames(world, frames, kFrame); }
  // Adding 0.5 before the cast rounds to the nearest frame, so a quotient just under a whole
  // number does not lose one. For example 0.3 / 0.02 + 0.5 is 15.5, which gives 15 frames, and 2.7
  // seconds gives 135.
  void Seconds(double seconds) { Ticks(static_cast<int>(seconds / kFrame + 0.5)); }

  /// A press and release of an action button.
  void Press(std::string_view key) { gameplay_testing::PressButton(world, key, kFrame); }

  // Uses the controller the player refers to and, when that reference is empty, the one on the
  // player's own object. The result may still be null, and the callers use it without a check.
  engine::WalkerCameraController* Look() const {
    return player->cameraController ? player->cameraController.Get()
                                    : player->GetComponent<engine::WalkerCameraController>();
  }

  /// Turns the player and its camera so that the camera looks straight at `point`.
  void Aim(const engine::Vec3& point) {
    // Yaw 0 looks along -z and pitch is positive upwards. A target one metre towards +x gives
    // atan2(-1, 0), a yaw of -90, and a target 1 m up and 1 m away on the ground plane gives a
    // pitch of 45. The direction is measured from the camera, not from the player's origin, so the
    // angles are right for the eye.
    const engine::Vec3 d = point - player->mainCamera->position();
    const float yaw = glm::degrees(std::atan2(-d.x, -d.z));
    const float pitch = glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)));
    Look()->SetLook(yaw, pitch);
    Ticks(2);  // the sight ray runs in the physics step
  }

  /// Stands the player at `at` (on the floor there).
  void Place(const engine::Vec3& at) {
    // The position is set in one step, without walking. Five frames, 0.1 s, then let the walker
    // and the physics catch up, so that a following Aim measures from where the camera really ends
    // up.
    player->transform()->SetPosition(at);
    Ticks(5);
  }

  /// An item of the catalogue, as a level's template places it in the house.
  engine::GameObject* Spawn(std::string_view kind, const engine::Vec3& at) {
    // EXPECT is used because GoogleTest's ASSERT macros need a function returning void. A missing
    // template is therefore reported and null is handed back, which PickUp passes on to its
    // caller.
    engine::GameObject* item = loader.InstantiateTemplate("items/" + std::string(kind));
    EXPECT_NE(item, nullptr) << kind;
    if (item) item->transform()->SetPosition(at);
    return item;
  }

  /// Looks at an item lying in the house and presses "use": the pickup takes it into the hand.
  engine::GameObject* PickUp(std::string_view kind, const engine::Vec3& at) {
    // A wrong object in sight is recorded as a failure, yet the press still goes ahead. The
    // returned pointer proves that the item was created, not that it was taken, so tests compare
    // it with Held() when that matters. The item is spawned anew on each call, and the player must
    // already stand within reach of the spot.
    engine::GameObject* item = Spawn(kind, at);
    if (!item) return nullptr;
    Aim(at);
    EXPECT_EQ(player->objectInSight.Get(), item) << kind << " is not in sight";
    Press(engine::TouchControls::kUse);
    Seconds(0.6);  // the pickup delay, then the inventory's swap delay
    return item;
  }

  engine::GameObject* Held() const { return inventory->objectInHand.Get(); }

  /// The collider straight below `from`, or null.
  /// The nearest thing under a point that is not an item (a resting item is hit first otherwise).
  engine::GameObject* Below(const engine::Vec3& from) {
    // Takes the smallest distance by hand instead of relying on the order of the hits, and skips
    // whatever is tagged PickupObject. The ray is 3 m long; with nothing else inside that length
    // the result is null, which callers check before reading the tag.
    engine::GameObject* nearest = nullptr;
    float best = 1e9f;
    for (const auto& hit : engine::PhysicsSystem::Get(world).RaycastAll(from, {0, -1, 0}, 3.0f))
      if (hit.gameObject && !hit.gameObject->CompareTag("PickupObject") && hit.distance < best) {
        best = hit.distance;
        nearest = hit.gameObject;
      }
    return nearest;
  }

  /// The floor cues in the order heard, each run of one cue told once.
  std::vector<SoundState> SurfaceCues() const {
    // Other cues are dropped before the comparison, so they do not split a run. Grass, Grass,
    // Crouch, Grass, Concerete, InDoor comes out as Grass, Concerete, InDoor. A surface that is
    // left and met again appears twice.
    std::vector<SoundState> out;
    for (SoundState cue : cues) {
      const bool surface = cue == SoundState::Grass || cue == SoundState::Concerete || cue == SoundState::OutDoor ||
                           cue == SoundState::InDoor || cue == SoundState::Stairs || cue == SoundState::Basement;
      if (surface && (out.empty() || out.back() != cue)) out.push_back(cue);
    }
    return out;
  }
  // Looks through what came in since the last clear, wherever it stands in the list, so it says
  // nothing about order or number.
  bool Heard(SoundState cue) const { return std::find(cues.begin(), cues.end(), cue) != cues.end(); }

  // The cues outlive the world: sound requests made while the world ends still land here.
  std::vector<SoundState> cues;
  engine::World world;
  engine::ContentLoader loader{world};
  GameplayManager* manager = nullptr;
  PlayerController* player = nullptr;
  ControlPanel* panel = nullptr;
  InventoryController* inventory = nullptr;
  UIManager* hud = nullptr;
};

// --- Hands: pickups, a full inventory, throwing --------------------------------------------

TEST_F(HouseScenarioTest, AnItemOnTheDiningTableIsPickedUpHeldAndCounted) {
  StartLevel(1, kKitchen);
  // Read before the pickup, so the later check is on the change of one and does not depend on what
  // the loaded profile already holds.
  const int before = UserPrefs::GetDataInfo("Hammer");

  engine::GameObject* hammer = PickUp("Hammer", kDiningTableTop);
  ASSERT_NE(hammer, nullptr);

  EXPECT_EQ(Held(), hammer);
  EXPECT_TRUE(player->objectInHand);
  EXPECT_EQ(hammer->transform()->parent(), player->inventoryTransform.Get());
  EXPECT_TRUE(hammer->activeSelf());
  // In the hand means in front of the camera, not where it lay in the house.
  EXPECT_LT(glm::distance(hammer->transform()->position(), player->inventoryTransform->position()), 1.0f);
  EXPECT_EQ(inventory->assignedItem, (std::vector<std::string>{"Hammer"}));
  EXPECT_EQ(UserPrefs::GetDataInfo("Hammer"), before + 1);
  // Carried, it no longer stops the sight ray.
  Aim(kDiningTableTop);
  EXPECT_NE(player->objectInSight.Get(), hammer);
}

// Held, an item of either hand pose sits at that pose low on the right inside the camera's view,
// and the look ray passes through it to what lies behind.
TEST_F(HouseScenarioTest, AHeldItemIsInViewAtItsHandPoseAndTheSightRayPassesThroughIt) {
  StartLevel(1, kKitchen);
  const engine::Vec3 next = kDiningTableTop + engine::Vec3(0.4f, 0, 0);
  for (std::string_view kind : {"Saw", "Waterbucket", "MasterKeyRed"}) {
    SCOPED_TRACE(std::string(kind));
    engine::GameObject* item = PickUp(kind, kDiningTableTop);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(Held(), item);
    const auto* pose = item->GetComponent<InteractableObjects>();
    ASSERT_NE(pose, nullptr);
    EXPECT_LT(glm::distance(item->transform()->localPosition(), pose->positionOffset), 1e-4f);

    const engine::Transform* eye = player->mainCamera.Get();
    ASSERT_TRUE(item->transform()->IsChildOf(eye)) << "carried by the camera, drawn in its own pass";
    const engine::Vec3 inView = eye->InverseTransformPoint(item->transform()->position());
    const float depth = -inView.z;
    const float halfHeight = depth * std::tan(glm::radians(30.0f));
    EXPECT_GT(depth, 0.1f) << "in front of the eye";
    EXPECT_GT(inView.x, 0.0f) << "on the right";
    EXPECT_LT(inView.y, 0.0f) << "below the middle";
    EXPECT_GT(inView.y, -halfHeight) << "above the bottom edge";
    EXPECT_LT(inView.x, halfHeight * 16.0f / 9.0f) << "left of the right edge";

    // Nothing the ray finds from the eye through the held item is the item.
    const engine::Vec3 through = glm::normalize(item->transform()->position() - eye->position());
    for (const auto& hit : engine::PhysicsSystem::Get(world).RaycastAll(eye->position(), through, 3.0f))
      EXPECT_FALSE(hit.gameObject && hit.gameObject->transform()->IsChildOf(item->transform())) << hit.gameObject->name();
    // Holding it, the player still sees the next item on the table.
    engine::GameObject* other = Spawn("Glue", next);
    ASSERT_NE(other, nullptr);
    Aim(next);
    EXPECT_EQ(player->objectInSight.Get(), other);
    world.Destroy(other);
    Ticks(1);
  }
}

TEST_F(HouseScenarioTest, AFifthItemDropsTheHeldOneIntoTheHouse) {
  StartLevel(1, kKitchen);
  const std::vector<std::string_view> kinds = {"Hammer", "Crowbar", "LockPick", "MasterKeyRed"};
  // The four items lie in a row at x offsets of -0.45, -0.15, 0.15 and 0.45 around the table's
  // centre. The 0.3 m gaps keep them from overlapping, so that the sight ray meets the item aimed
  // at.
  for (size_t i = 0; i < kinds.size(); ++i)
    ASSERT_NE(PickUp(kinds[i], kDiningTableTop + engine::Vec3(0.3f * static_cast<float>(i) - 0.45f, 0, 0)), nullptr);
  ASSERT_EQ(inventory->GetInventoryCount(), 4);
  engine::GameObject* key = Held();
  ASSERT_NE(key, nullptr);
  ASSERT_EQ(key->name(), "MasterKeyRed");
  // Counted with the key already in the hand. Being pushed out by the glue must take exactly one
  // off this number, while the slot count stays at four because one item leaves as another enters.
  const int keys = UserPrefs::GetDataInfo("MasterKeyRed");

  engine::GameObject* glue = PickUp("Glue", kDiningTableTop + engine::Vec3(0, 0, 0.3f));
  ASSERT_NE(glue, nullptr);

  EXPECT_EQ(Held(), glue);
  EXPECT_EQ(inventory->GetInventoryCount(), 4);
  EXPECT_FALSE(inventory->isContainInAssignedItem("MasterKeyRed"));
  EXPECT_TRUE(inventory->isContainInAssignedItem("Glue"));
  EXPECT_EQ(UserPrefs::GetDataInfo("MasterKeyRed"), keys - 1);
  EXPECT_NE(key->transform()->parent(), player->inventoryTransform.Get());
  EXPECT_TRUE(key->activeInHierarchy());
  EXPECT_NE(key->GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_LT(glm::distance(key->transform()->position(), player->mainCamera->position()), 1.5f)
      << "it did not leave from the player's hand";

  // It falls onto the kitchen floor and stays there.
  Seconds(3);
  const engine::Vec3 at = key->transform()->position();
  EXPECT_GT(at.y, 3.5f);
  EXPECT_LT(at.y, 4.0f);
  // The ray starts 0.3 m above the item's origin, so that it begins over the floor even if the
  // origin rests at or slightly under the surface. The tag then tells the indoor floor from
  // furniture or the ground outside.
  engine::GameObject* floor = Below(at + engine::Vec3(0, 0.3f, 0));
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->tag(), "Ground_Indoor");
}

TEST_F(HouseScenarioTest, AThrownItemLandsOnTheHouseFloor) {
  StartLevel(1, kKitchen);
  engine::GameObject* hammer = PickUp("Hammer", kDiningTableTop);
  ASSERT_NE(hammer, nullptr);
  ASSERT_EQ(Held(), hammer);
  // Remembered before the throw as the point from which the distance of the flight is measured.
  const engine::Vec3 from = player->transform()->position();
  Look()->SetLook(180, 10);  // towards the living room, a little upwards
  Ticks(2);

  Press(engine::TouchControls::kThrow);
  Seconds(0.5);  // the throw delay
  EXPECT_TRUE(Heard(SoundState::Throw));
  EXPECT_EQ(Held(), nullptr);
  EXPECT_FALSE(player->objectInHand);
  EXPECT_FALSE(inventory->isContainInAssignedItem("Hammer"));
  EXPECT_NE(hammer->transform()->parent(), player->inventoryTransform.Get());
  ASSERT_NE(hammer->GetComponent<engine::Rigidbody>(), nullptr);
  // A few frames into its flight: still within a couple of metres of the eye.
  EXPECT_LT(glm::distance(hammer->transform()->position(), player->mainCamera->position()), 2.5f)
      << "it did not leave from the player's hand";

  Seconds(4);
  const engine::Vec3 at = hammer->transform()->position();
  // Both heights are set to zero, so the distance is purely horizontal. An item that merely
  // dropped at the player's feet stays under 1 m and fails, although its height would be right.
  EXPECT_GT(glm::distance(engine::Vec3(at.x, 0, at.z), engine::Vec3(from.x, 0, from.z)), 1.0f) << "it went nowhere";
  EXPECT_GT(at.y, 3.5f) << "it fell through the floor";
  EXPECT_LT(at.y, 4.0f) << "it did not come down";
  // The four limits form a rectangle of 24 by 16 units around the ground floor spots. An item that
  // left through a wall could still lie at a believable height, and these limits catch that.
  EXPECT_GT(at.x, -110.0f);
  EXPECT_LT(at.x, -86.0f);
  EXPECT_GT(at.z, -248.0f);
  EXPECT_LT(at.z, -232.0f);
  engine::GameObject* floor = Below(at + engine::Vec3(0, 0.3f, 0));
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->tag(), "Ground_Indoor");
}

// --- Locks on a kitchen drawer ---------------------------------------------------------------

struct DrawerLockCase {
  std::string_view drawer;  // under House/Kitchen
  UnLockedOn lock;
  std::string_view tool;
};

TEST_F(HouseScenarioTest, ALockedDrawerOpensWithItsKeyOrAHammerAndTheToolStaysOnIt) {
  // The tool need not match the lock by name: the second row opens a MasterKeyGreen lock with a
  // Hammer, while the other two use the matching tool. Each row has its own drawer, because a lock
  // that was opened stays open for the rest of the test.
  const DrawerLockCase cases[] = {{"Drawers3", UnLockedOn::MasterKeyRed, "MasterKeyRed"},
                                  {"Drawers5", UnLockedOn::MasterKeyGreen, "Hammer"},
                                  {"Drawers6", UnLockedOn::LockPick, "LockPick"}};
  StartLevel(1, kKitchen);
  for (const DrawerLockCase& c : cases) {
    SCOPED_TRACE(std::string(c.drawer) + " with " + std::string(c.tool));
    engine::GameObject* drawer = world.Find("House/Kitchen/" + std::string(c.drawer));
    ASSERT_NE(drawer, nullptr);
    auto* lockable = drawer->GetComponent<InteractableObjects>();
    ASSERT_NE(lockable, nullptr);
    lockable->unLockWith = c.lock;
    // The drawer's first child is the part that slides, and that part's first child is the front
    // the player looks at. The front's name gives the operation its state, while the movement is
    // measured on the slide.
    engine::Transform* slide = drawer->transform()->GetChild(0);
    engine::GameObject* front = slide->GetChild(0)->gameObject();
    // Cuts off the ten letters of "DrawerOpen" and keeps the rest, so a front named DrawerOpen3
    // gives "3" and the state expected after opening is DrawerClose3.
    const std::string number = front->name().substr(std::string_view("DrawerOpen").size());
    const engine::Vec3 shut = slide->localPosition();
    // Read before the pickup, so picking the tool up adds one, leaving it on the drawer takes one
    // off, and the number must come back to this value.
    const int tools = UserPrefs::GetDataInfo(c.tool);

    engine::GameObject* tool = PickUp(c.tool, kDiningTableTop);
    ASSERT_NE(tool, nullptr);
    ASSERT_EQ(Held(), tool);
    // The multiplication removes the drawer's own height and the sum puts the player at 3.6, 1.6 m
    // away on the +z side. A drawer at (x, y, z) gives (x, 3.6, z + 1.6), from where its front can
    // be seen and reached.
    Place(drawer->transform()->position() * engine::Vec3(1, 0, 1) + engine::Vec3(0, 3.6f, 1.6f));
    cues.clear();
    Aim(front->transform()->position());
    ASSERT_EQ(player->objectInSight.Get(), front);

    Press(engine::TouchControls::kUse);
    Seconds(1.5);  // the unlock, then the drawer's operation 0.25 s later

    EXPECT_EQ(lockable->unLockWith, UnLockedOn::None);
    EXPECT_TRUE(Heard(SoundState::DoorUnlocking));
    // Opened: the slide came out, and the next use closes it. The cue is the one the kind table
    // pairs with the state it moves to.
    EXPECT_GT(glm::distance(slide->localPosition(), shut), 0.1f);
    EXPECT_EQ(engine::EnumName(lockable->currentAnimationState), "DrawerClose" + number);
    EXPECT_TRUE(Heard(SoundState::DrawerClose));
    // The tool is left on the drawer: it leaves the hand, the slots and the count.
    EXPECT_EQ(tool->transform()->parent(), drawer->transform());
    EXPECT_EQ(Held(), nullptr);
    EXPECT_FALSE(inventory->isContainInAssignedItem(std::string(c.tool)));
    EXPECT_EQ(UserPrefs::GetDataInfo(c.tool), tools);
    // The messages shown so far must hold no refusal: neither the hint that names a needed tool
    // nor the permanent one. An opened lock that still told the player to find a key would fail
    // here.
    for (const std::string& message : hud->lastMessages()) {
      EXPECT_EQ(message.find("to unlock"), std::string::npos) << message;
      EXPECT_NE(message, "Permanently Locked");
    }
  }
}

TEST_F(HouseScenarioTest, APermanentlyLockedDrawerStaysShutWhateverIsHeld) {
  StartLevel(1, kKitchen);
  engine::GameObject* drawer = world.Find("House/Kitchen/Drawers4");
  ASSERT_NE(drawer, nullptr);
  auto* lockable = drawer->GetComponent<InteractableObjects>();
  // Set on the object itself, so the outcome rests on this lock kind and not on how the scene sets
  // up the drawer. A Hammer is held on purpose, since in the test above it opens a lock meant for
  // a key.
  lockable->unLockWith = UnLockedOn::Permanent;
  engine::GameObject* front = drawer->transform()->GetChild(0)->GetChild(0)->gameObject();

  engine::GameObject* hammer = PickUp("Hammer", kDiningTableTop);
  ASSERT_EQ(Held(), hammer);
  Place(drawer->transform()->position() * engine::Vec3(1, 0, 1) + engine::Vec3(0, 3.6f, 1.6f));
  cues.clear();
  Aim(front->transform()->position());
  ASSERT_EQ(player->objectInSight.Get(), front);

  Press(engine::TouchControls::kUse);
  Seconds(1.5);

  EXPECT_EQ(lockable->unLockWith, UnLockedOn::Permanent);
  // A refused use must leave no trace besides the locked sound and the message: no clip, no
  // opening cue, and the hammer still in the hand and in its slot.
  EXPECT_FALSE(drawer->GetComponent<engine::ClipPlayer>()->IsPlaying());
  EXPECT_FALSE(Heard(SoundState::DrawerOpen));
  EXPECT_TRUE(Heard(SoundState::DoorLockedSound));
  ASSERT_FALSE(hud->lastMessages().empty());
  EXPECT_EQ(hud->lastMessages().back(), "Permanently Locked");
  EXPECT_EQ(Held(), hammer);
  EXPECT_TRUE(inventory->isContainInAssignedItem("Hammer"));
}

// --- Doors --------------------------------------------------------------------------------

TEST_F(HouseScenarioTest, TheFrontDoorClosesItselfThreeSecondsAfterItWasOpened) {
  // Starts at z -234.0, inside the hall near the front door, so that the leaf can be aimed at
  // without walking.
  StartLevel(1, kHall + engine::Vec3(0, 0, 2.5f));
  engine::GameObject* door = world.Find("House/Doors/FrontDoor");
  ASSERT_NE(door, nullptr);
  auto* operable = door->GetComponent<InteractableObjects>();
  auto* clips = door->GetComponent<engine::ClipPlayer>();
  engine::GameObject* leaf = door->transform()->Find("Hinge/SingleDoor_OpenInside")->gameObject();
  Aim(leaf->transform()->position());
  ASSERT_EQ(player->objectInSight.Get(), leaf);

  Press(engine::TouchControls::kUse);
  Ticks(2);
  EXPECT_TRUE(clips->IsPlaying("SingleDoor_OpenInside"));
  EXPECT_TRUE(operable->doorOpened);
  EXPECT_TRUE(Heard(SoundState::DoorOpen));
  cues.clear();

  // The door's timer is bracketed from both sides. After the press come 2 + 135 frames, about 2.74
  // s, with the door still open; 20 more make about 3.14 s, by which time it must be closing.
  // Frames spent inside Press come on top, so these margins are narrow.
  Seconds(2.7);  // not yet
  EXPECT_TRUE(operable->doorOpened);
  EXPECT_FALSE(clips->IsPlaying("SingleDoor_CloseInside"));
  EXPECT_FALSE(Heard(SoundState::DoorClose));

  Seconds(0.4);  // three seconds after the opening
  EXPECT_FALSE(operable->doorOpened);
  EXPECT_TRUE(clips->IsPlaying("SingleDoor_CloseInside"));
  EXPECT_TRUE(Heard(SoundState::DoorClose));

  // Closed, it opens again on the next use.
  Seconds(2);
  cues.clear();
  Aim(leaf->transform()->position());
  Press(engine::TouchControls::kUse);
  Ticks(2);
  EXPECT_TRUE(operable->doorOpened);
  EXPECT_TRUE(Heard(SoundState::DoorOpen));
}

// --- Body: crouch, feet, the basement ------------------------------------------------------

TEST_F(HouseScenarioTest, CrouchingTwiceLowersTheCameraAndRaisesItAgain) {
  StartLevel(1);
  auto* walker = player->GetComponent<engine::CharacterWalker>();
  ASSERT_NE(walker, nullptr);
  const float standing = player->mainCamera->localPosition().y;
  const float standingHeight = walker->height();
  // Makes sure that the measured camera height is the upper limit the player rises to, so that the
  // return to `standing` at the end really means standing upright.
  ASSERT_NEAR(standing, player->crouchHeightUpperLimit, 1e-3);

  Press(engine::TouchControls::kCrouch);
  Seconds(1);
  EXPECT_TRUE(player->isCrouching);
  EXPECT_TRUE(Heard(SoundState::Crouch));
  EXPECT_NEAR(player->mainCamera->localPosition().y, player->crouchHeightLowerLimit, 0.05);
  EXPECT_LT(walker->height(), standingHeight);
  // The expected speed comes from the player's own function, with its last argument true while
  // crouching and false after rising. The check therefore follows changes to the speed values and
  // tests only that the walker received the right one.
  EXPECT_NEAR(walker->movementSpeed, PlayerController::MovementSpeedFor(UserPrefs::currentPlayerSpeed, false, true), 1e-3);

  Press(engine::TouchControls::kCrouch);
  Seconds(1);
  EXPECT_FALSE(player->isCrouching);
  EXPECT_NEAR(player->mainCamera->localPosition().y, standing, 0.05);
  EXPECT_NEAR(walker->height(), standingHeight, 1e-3);
  EXPECT_NEAR(walker->movementSpeed, PlayerController::MovementSpeedFor(UserPrefs::currentPlayerSpeed, false, false), 1e-3);
}

TEST_F(HouseScenarioTest, WalkingFromTheGardenIntoTheHallChangesTheFootstepsToIndoor) {
  const engine::Vec3 garden{-101.5f, 3.6f, -227.0f};
  StartLevel(1, garden);
  // Confirms that the walk really starts on grass. Otherwise a missing Grass cue could come from a
  // wrong start spot and not from the footsteps.
  engine::GameObject* ground = Below(player->transform()->position() + engine::Vec3(0, 0.5f, 0));
  ASSERT_NE(ground, nullptr);
  ASSERT_EQ(ground->tag(), "Ground_Grass");
  cues.clear();
  // Step off the spot and back, so that the feet meet the grass as a walk does.
  Place(garden + engine::Vec3(0, 0.4f, 0));

  engine::TouchControls& controls = engine::TouchControls::Get(world);
  Look()->SetLook(-90, 0);  // east, onto the path
  controls.SetSourceAxes({0, 1});
  // Walks until the x limit is passed, but for 200 frames at most, which is 4 s. The bound keeps a
  // blocked player from looping for ever, and the ASSERT after it turns the timeout into a clear
  // message.
  for (int i = 0; i < 200 && player->transform()->position().x < -97.2f; ++i) Ticks(1);
  controls.SetSourceAxes({0, 0});
  ASSERT_GE(player->transform()->position().x, -97.2f) << "the walk to the path was stopped";

  // Up the path to the front door; open it and walk into the hall.
  Look()->SetLook(0, 0);
  controls.SetSourceAxes({0, 1});
  for (int i = 0; i < 200 && player->transform()->position().z > -230.2f; ++i) Ticks(1);
  controls.SetSourceAxes({0, 0});
  engine::GameObject* leaf = world.Find("House/Doors/FrontDoor/Hinge/SingleDoor_OpenInside");
  ASSERT_NE(leaf, nullptr);
  Aim(leaf->transform()->position());
  ASSERT_EQ(player->objectInSight.Get(), leaf);
  Press(engine::TouchControls::kUse);
  Seconds(1.2);  // the door swings open
  // Aiming at the leaf turned the camera, and the walker goes where the camera looks, so the view
  // is set back to yaw 0 to walk straight along -z through the doorway.
  Look()->SetLook(0, 0);
  controls.SetSourceAxes({0, 1});
  for (int i = 0; i < 150 && player->transform()->position().z > -234.5f; ++i) Ticks(1);
  controls.SetSourceAxes({0, 0});
  ASSERT_LE(player->transform()->position().z, -234.5f) << "the walk into the hall was stopped";
  Ticks(5);

  const std::vector<SoundState> heard = SurfaceCues();
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front(), SoundState::Grass);
  EXPECT_EQ(heard.back(), SoundState::InDoor);
  const auto concrete = std::find(heard.begin(), heard.end(), SoundState::Concerete);
  EXPECT_NE(concrete, heard.end()) << "the path was not heard";
  // The path must come before the last surface. With heard as Grass, Concerete, InDoor the index
  // is 1 and the limit 2, so it passes; a path heard as the final surface would fail.
  EXPECT_LT(concrete - heard.begin(), static_cast<std::ptrdiff_t>(heard.size()) - 1);
  // The footsteps sound of the hall's floor.
  engine::AudioEmitter* steps = SoundManager::Instance(world)->playerFootsteps.Get();
  ASSERT_NE(steps, nullptr);
  EXPECT_EQ(steps->GetParameter("Surface_Material"), std::optional<float>(3.0f));
  // Indoors the outdoor ambience stops.
  const auto indoor = std::find(cues.begin(), cues.end(), SoundState::InDoor);
  EXPECT_NE(std::find(indoor, cues.end(), SoundState::OutdoorAmbienceOff), cues.end());
}

TEST_F(HouseScenarioTest, TheBasementRoundTripLandsOnTheFixedPositions) {
  StartLevel(1, BasementManager::kHousePosition);
  auto* lift = world.FindObjectOfType<BasementManager>(true);
  ASSERT_NE(lift, nullptr);
  const double scale = world.time().timeScale();

  lift->PlayerPositionBasement();
  Seconds(GameplayTunables::Get().basement.moveDownSeconds - 0.2);
  EXPECT_GT(player->transform()->position().y, 0.0f) << "moved before the overlay covered the screen";
  Seconds(1.5);
  engine::Vec3 at = player->transform()->position();
  EXPECT_NEAR(at.x, BasementManager::kBasementPosition.x, 0.1);
  EXPECT_NEAR(at.z, BasementManager::kBasementPosition.z, 0.1);
  EXPECT_NEAR(at.y, BasementManager::kBasementPosition.y, 0.3);
  EXPECT_DOUBLE_EQ(world.time().timeScale(), scale);
  Seconds(1);  // standing on the basement floor, not falling through it
  EXPECT_NEAR(player->transform()->position().y, BasementManager::kBasementPosition.y, 0.3);
  EXPECT_TRUE(Heard(SoundState::Basement));
  cues.clear();

  lift->PlayerPositionChangeHouse();
  Seconds(2.5);
  at = player->transform()->position();
  EXPECT_NEAR(at.x, BasementManager::kHousePosition.x, 0.1);
  EXPECT_NEAR(at.z, BasementManager::kHousePosition.z, 0.1);
  EXPECT_NEAR(at.y, BasementManager::kHousePosition.y, 0.3);
  EXPECT_DOUBLE_EQ(world.time().timeScale(), scale);
  const std::vector<SoundState> heard = SurfaceCues();
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), SoundState::InDoor);
}

// --- Mission markers ----------------------------------------------------------------------

struct MarkerCase {
  int level;
  // Full path of the object in the scene. The tag below is the one it must carry once that level
  // has started, and it also decides whether the player may interact with it.
  std::string_view fixture;
  std::string_view tag;
};

class HouseScenarioMissionMarker : public HouseScenarioTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(HouseScenarioMissionMarker, AFixtureIsAMissionTargetOnlyInItsLevels) {
  const MarkerCase& c = GetParam();
  StartLevel(c.level);
  engine::GameObject* fixture = world.Find(c.fixture);
  ASSERT_NE(fixture, nullptr) << c.fixture;
  EXPECT_EQ(fixture->tag(), c.tag);
  EXPECT_EQ(PlayerController::IsInteractable(*fixture), c.tag == "MissionObject");
}

// Rows come in pairs, one level in which the fixture is a target and one in which it is not. The
// sofa seat, for example, is a target in level 11 and untagged in level 1, so a tag fixed in the
// scene would fail one of the two.
INSTANTIATE_TEST_SUITE_P(HouseScenario, HouseScenarioMissionMarker,
                         ::testing::Values(MarkerCase{11, "House/LivingRoom/SofaSeat", "MissionObject"},
                                           MarkerCase{1, "House/LivingRoom/SofaSeat", "Untagged"},
                                           MarkerCase{12, "House/Lab/BiometricMachine/CardSlot", "MissionObject"},
                                           MarkerCase{5, "House/Lab/BiometricMachine/CardSlot", "Untagged"},
                                           MarkerCase{3, "House/Stairs/SlipperyStair", "MissionObject"},
                                           MarkerCase{2, "House/Stairs/SlipperyStair", "Untagged"}));

// --- Revive -------------------------------------------------------------------------------

TEST_F(HouseScenarioTest, AReviveKeepsGlovesGlassesAndTheCarriedTools) {
  StartLevel(1, kKitchen);
  ASSERT_NE(PickUp("Hammer", kDiningTableTop), nullptr);
  ASSERT_NE(PickUp("Crowbar", kDiningTableTop + engine::Vec3(0.3f, 0, 0)), nullptr);
  player->TurnOnGloves(true);
  player->TurnOnGlasses(true);
  panel->glassesOn = true;
  const std::vector<std::string> carried = inventory->assignedItem;
  const int hammers = UserPrefs::GetDataInfo("Hammer");
  const int crowbars = UserPrefs::GetDataInfo("Crowbar");
  engine::Ref<engine::GameObject> before = manager->playerCharacter;

  manager->Respawn();
  // The revive makes a new scientist and dog; as at the start, they are put away.
  for (engine::GameObject* other : {manager->enemyCharacter.Get(), manager->dogCharacter.Get()})
    if (other) other->SetActive(false);
  Seconds(0.5);

  EXPECT_EQ(before.Get(), nullptr) << "the caught player stays";
  ASSERT_NE(manager->playerCharacter.Get(), nullptr);
  auto* revived = manager->playerCharacter->GetComponentInChildren<PlayerController>(true);
  ASSERT_NE(revived, nullptr);
  player = revived;
  EXPECT_TRUE(revived->IsGlovesOn());
  EXPECT_TRUE(revived->IsGlassesOn());
  EXPECT_EQ(panel->playerController.Get(), revived);
  EXPECT_EQ(inventory->assignedItem, carried);
  EXPECT_EQ(UserPrefs::GetDataInfo("Hammer"), hammers);
  EXPECT_EQ(UserPrefs::GetDataInfo("Crowbar"), crowbars);
  for (const std::string& name : carried) {
    engine::GameObject* model = inventory->ModelNamed(name);
    ASSERT_NE(model, nullptr) << name;
    EXPECT_EQ(model->transform()->parent(), revived->inventoryTransform.Get());
  }

  // A slot brings its tool into the new hand.
  inventory->SelectItem(inventory->SlotOf("Hammer"));
  Seconds(0.5);
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(Held()->name(), "Hammer");
  EXPECT_TRUE(Held()->activeInHierarchy());
  EXPECT_EQ(Held()->transform()->parent(), revived->inventoryTransform.Get());
}

// The fences are low enough to jump; the property is closed all the same, on every side and behind
// the street where a level starts.
TEST_F(HouseScenarioTest, AWalkerJumpingAlongTheFenceLineStaysOnTheProperty) {
  struct Side {
    const char* name;
    engine::Vec3 start;
    float yaw;  // facing out of the property
  };
  const Side sides[] = {{"west", {-128.5f, 3.6f, -215.0f}, 90},
                        {"east", {-67.5f, 3.6f, -215.0f}, -90},
                        {"back", {-110.0f, 3.6f, -266.5f}, 180},
                        {"street", {-110.0f, 3.6f, -191.5f}, 0}};
  StartLevel(1, sides[0].start);
  engine::TouchControls& controls = engine::TouchControls::Get(world);
  for (const Side& side : sides) {
    SCOPED_TRACE(side.name);
    Place(side.start + engine::Vec3(0, 0.4f, 0));
    Look()->SetLook(side.yaw, 0);
    controls.SetSourceAxes({0.3f, 1});  // out, and sideways along the fence
    for (int i = 0; i < 40; ++i) {
      Press(engine::TouchControls::kJump);
      Ticks(10);
    }
    controls.SetSourceAxes({0, 0});
    Seconds(1);
    const engine::Vec3 at = player->transform()->position();
    EXPECT_GT(at.x, -130.3f);
    EXPECT_LT(at.x, -65.7f);
    EXPECT_GT(at.z, -268.3f);
    EXPECT_LT(at.z, -189.7f);
    EXPECT_GT(at.y, 3.0f) << "he is still on the ground of the property";
  }
}

TEST_F(HouseScenarioTest, AFallOutOfTheWorldPutsThePlayerBackWhereHeLastStood) {
  StartLevel(1, kHall);
  const engine::Vec3 stood = player->transform()->position();
  engine::Log::Capture log;
  player->transform()->SetPosition({-97.0f, -500.0f, -236.5f});
  Ticks(3);
  const engine::Vec3 at = player->transform()->position();
  EXPECT_LT(glm::length(at - stood), 0.5f) << at.x << " " << at.y << " " << at.z;
  EXPECT_TRUE(log.Contains("fell out of the world"));
  Seconds(1);
  EXPECT_GT(player->transform()->position().y, 3.0f) << "he stays on the floor he was put back on";
}

}  // namespace
}  // namespace game
