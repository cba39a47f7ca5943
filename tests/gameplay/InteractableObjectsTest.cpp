/*
 * Tests how the house's usable objects, from doors to ad-paid dispensers, react when a player
 * operates them: which clip plays, which state is left behind, which sound cues are raised and
 * what changes in the level. ObjectsFixture spawns an object template into a world, and Use drives
 * it as a player would, by taking the starting state from the name of the part looked at and then
 * playing it. Sound states are collected in a list that TakeCues empties, so a test clears it
 * before the action it measures. PowerUpTest adds ads and a level in play, where a dispenser marks
 * itself pending and waits for the shared reward event. The last tests load the templates alone
 * and check that their clips, part names and lock models fit together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../services/AdsTestFixture.h"
#include "audio/AudioTypes.h"
#include "audio/SoundManager.h"
#include "core/CoreTypes.h"
#include "core/SoundStateFwd.h"
#include "enemy/EnemyAI.h"
#include "enemy/EnemyTypes.h"
#include "enemy/VendingMachine.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/InteractableObjects.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/OcclusionPortal.h"
#include "gameplay/PlayerController.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/services/audio/AudioEmitter.h"
#include "services/AnalyticsManager.h"

namespace game {
namespace {

using Names = std::vector<std::string>;
// Step length in seconds that Spawn ticks by and that Seconds divides by, so waits in the tests
// hold only while a fixture tick has this same length.
constexpr double kFrame = 0.02;

/// A scientist that counts the sleep freezes asked of him by name.
class ReactingScientist : public EnemyAI {
 public:
  // Publishes the counter under the string "AnimSleepFreeze"; a call made by that name has to find
  // this entry for sleepFreezes to move from 0.
  static void Describe(engine::TypeBuilder<ReactingScientist>& t) {
    t.Operation("AnimSleepFreeze", &ReactingScientist::AnimSleepFreeze);
  }
  void AnimSleepFreeze() { ++sleepFreezes; }
  int sleepFreezes = 0;
};

/// The house's object templates in the ad broker's world: the cues requested, a player to
/// trigger them and, on demand, the level controller with the characters and controls the
/// power-ups reach.
class ObjectsFixture : public ads_testing::AdsFixture {
 protected:
  // The base set-up has to come first because it provides the world and game manager used below,
  // and the types must be registered before a template containing them is instantiated. Level 3 is
  // the number that the collected-bottle test later finds at the end of its ad log lines.
  void SetUp() override {
    AdsFixture::SetUp();
    RegisterGameplayTypes(world.types());
    RegisterEnemyTypes(world.types());
    UserPrefs::player.CurrentLevel = 3;
    // The handler reads the state back at the moment of the change, so cues keeps order and
    // repeats; the Role case relies on this when it expects PaperScrollRoll twice for one use.
    gameManager->OnSoundStateChange.Subscribe(
        [this] { cues.emplace_back(SoundStateName(gameManager->GetCurrentSoundState())); });
    player = world.CreateGameObject("Player");
    analyticsManager = world.CreateGameObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
    analyticsManager->isInitialized = true;
  }

  /// A copy of the house template of that kind.
  engine::GameObject* Spawn(std::string_view kind) {
    engine::GameObject* object = content.InstantiateTemplate("house/objects/" + std::string(kind));
    // A non-fatal check, because GoogleTest's fatal ASSERT macros cannot be used in a function
    // that returns a value. A caller that goes on to dereference the result gets no protection
    // from it.
    EXPECT_NE(object, nullptr) << kind;
    world.Tick(kFrame);  // started: the clip player is taken from the object
    return object;
  }

  // Depth-first search that tests the root before its children and returns the first match, or
  // null when no name fits. When the root itself has the wanted name, it is the result even if a
  // child shares that name.
  static engine::GameObject* Named(engine::GameObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (const auto& child : root.children())
      if (engine::GameObject* found = Named(*child, name)) return found;
    return nullptr;
  }

  /// What the interaction controller does with the object in sight when the player operates it.
  void Use(engine::GameObject& sight, engine::GameObject* who = nullptr) {
    // The part looked at is often a child of the object, so the component is searched for upwards.
    // A failed assertion here ends Use but not the test that called it.
    auto* object = sight.GetComponentInParent<InteractableObjects>();
    ASSERT_NE(object, nullptr) << sight.name();
    // Set before the clip is played because door cues depend on who triggered them: a scientist
    // opens a door without a cue.
    object->whoTriggered = (who ? who : player)->transform();
    // Takes effect only while the object's state is None. On a second use the state left by the
    // first one stands, which is how a lamp looked at as LampLightOn still plays LampLightOff the
    // second time.
    object->SetAnimationState(sight.name());
    object->PlayAnimation();
  }

  // Converts seconds to whole ticks, adding one half so that a quotient a hair below a whole
  // number is not truncated to one tick fewer: 2.9 / 0.02 gives 145 ticks, and 0.2 gives 10.
  void Seconds(double seconds) { Ticks(static_cast<int>(seconds / kFrame + 0.5)); }

  // Gives an empty string for an empty list, so a missing entry shows up as a failed comparison
  // instead of reading the back of an empty vector.
  static std::string Last(const Names& names) { return names.empty() ? std::string() : names.back(); }

  /// Cues since the last call.
  Names TakeCues() { return std::exchange(cues, {}); }

  /// The level controller with a player (animator with the pickup trigger), a scientist and the
  /// controls, on inactive holders so that only their fields matter here.
  void LevelInPlay() {
    engine::GameObject* holders = world.CreateGameObject("Holders");
    // Switched off before anything is placed under it, so what is added below starts out beneath
    // an inactive parent.
    holders->SetActive(false);
    level = world.CreateGameObject("GameplayManager", holders->transform())->AddComponent<GameplayManager>();
    GameplayManager::instance = level;
    engine::GameObject* character = world.CreateGameObject("Player(Clone)", holders->transform());
    auto* controller = character->AddComponent<PlayerController>();
    animator = character->AddComponent<engine::Animator>();
    // The controller has one state and no transitions, so nothing here uses up the trigger. Once
    // an object sets SingleItem_Pickup, GetBool keeps reporting it until a test resets it.
    animator->SetController(engine::AnimatorController::Parse(
        R"({ "parameters": [ { "name": "SingleItem_Pickup", "type": "trigger" } ],
             "layers": [ { "name": "Base", "states": [ { "name": "Idle" } ] } ] })",
        "test"));
    controller->playerAnimator = animator;
    level->playerCharacter = character;
    engine::GameObject* enemy = world.CreateGameObject("Scientist", holders->transform());
    scientist = enemy->AddComponent<ReactingScientist>();
    level->enemyCharacter = enemy;
    engine::GameObject* ui = world.CreateGameObject("InLevelUI", holders->transform());
    controls = ui->AddComponent<ControlPanel>();
    // Runs over the addresses of the two label members, so one loop body fills both. Each label
    // gets its own inactive holder, and a test can then tell from the holder's active flag whether
    // that power-up's timer is being shown.
    for (auto* label : {&speedLabel, &sleepLabel}) {
      engine::GameObject* holder = world.CreateGameObject("Timer", ui->transform());
      holder->SetActive(false);
      *label = holder->AddComponent<engine::Text>();
    }
    controls->speedTimer = speedLabel;
    controls->sleepTimer = sleepLabel;
    level->uiManager = ui;
    level->Fan = world.CreateGameObject("FanWind", holders->transform());
    // Starts switched off so that the fan's first use has a visible effect.
    level->Fan->SetActive(false);
  }

  // Names of the sound states in the order they were set, appended by the handler from SetUp and
  // emptied by TakeCues.
  Names cues;
  // The one who triggers an object when Use is given nobody else.
  engine::GameObject* player = nullptr;
  AnalyticsManager* analyticsManager = nullptr;
  // Null until LevelInPlay has run, and so are the pointers below; a test that reads them has to
  // call it first or derive from PowerUpTest, whose SetUp does.
  GameplayManager* level = nullptr;
  engine::Animator* animator = nullptr;
  ReactingScientist* scientist = nullptr;
  ControlPanel* controls = nullptr;
  engine::Text* speedLabel = nullptr;
  engine::Text* sleepLabel = nullptr;
};

// --- every kind's states and cues --------------------------------------------------------------

struct Step {
  std::string clip;   // played by the use ("" nothing)
  std::string after;  // the state afterwards
  Names cues;
};
// One kind of object and two uses of the same part in a row. The second step starts from the state
// the first left, or from the name of the part again if that was None. For SingleDoor, the first
// use plays SingleDoor_OpenInside and leaves SingleDoor_CloseInside, and the second plays that and
// leaves None.
struct KindCase {
  std::string kind;
  std::string sight;  // the object the player looks at (its name is the starting state)
  Step first;
  Step second;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KindCase; without it a failing case would be printed as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.kind << " looked at as " << c.sight; }

// Takes the parameter through WithParamInterface because ObjectsFixture is already a test class;
// TestWithParam would bring in a second Test base.
class InteractableKindsTest : public ObjectsFixture, public ::testing::WithParamInterface<KindCase> {};

// Uses one part twice and compares clip, state and cues after each use with the table row. The
// comparison comes straight after the use, with no tick in between, so it sees the immediate
// reaction and nothing that a timer brings later.
TEST_P(InteractableKindsTest, UsingTwicePlaysTheStateClipsMovesThroughThePairAndCues) {
  const KindCase& c = GetParam();
  engine::GameObject* root = Spawn(c.kind);
  ASSERT_NE(root, nullptr);
  // A template can yield an object and still report problems, so the error list is checked besides
  // the pointer.
  EXPECT_TRUE(content.errors().empty());
  engine::GameObject* sight = Named(*root, c.sight);
  ASSERT_NE(sight, nullptr) << c.sight;
  auto* object = root->GetComponent<InteractableObjects>();
  auto* clips = root->GetComponent<engine::ClipPlayer>();
  // Drops whatever was raised while the object was being spawned and started.
  TakeCues();
  for (const Step* use : {&c.first, &c.second}) {
    Use(*sight);
    // A step with an empty clip name therefore demands that nothing is playing, as for the
    // Elevator, Salt and Pin rows.
    EXPECT_EQ(clips->playingClip(), use->clip) << c.kind << " " << use->after;
    EXPECT_EQ(engine::EnumName(object->currentAnimationState), use->after) << c.kind;
    EXPECT_EQ(TakeCues(), use->cues) << c.kind << " " << use->after;
    Seconds(1.6);  // the clip has ended, and no door has closed itself yet
    // Cues raised during the wait belong to neither use, so they are thrown away before the next
    // comparison.
    TakeCues();
  }
}

// Shortens the table rows. Leaving out the cues means that none may be raised, since the test
// compares the whole list for equality.
Step U(std::string clip, std::string after, Names cues = {}) {
  return {std::move(clip), std::move(after), std::move(cues)};
}

// Each row is one test, named from kind and part, such as BigWindow_BigWindowOpenLeft; the part is
// needed because BigWindow appears twice and names must be unique. Cues are matched literally and
// in order, and need not share a word with the clip. BigWindowOpenRight plays the same clip and
// ends in None both times, yet its cue goes from WindowOpen to WindowClose, so the cue cannot
// follow from the state alone.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, InteractableKindsTest,
    ::testing::Values(
        KindCase{"SingleDoor", "SingleDoor_OpenInside", U("SingleDoor_OpenInside", "SingleDoor_CloseInside", {"DoorOpen"}),
                 U("SingleDoor_CloseInside", "None", {"DoorClose"})},
        KindCase{"DoubleDoor", "DoubleDoor_OpenInside", U("DoubleDoor_OpenInside", "DoubleDoor_CloseInside", {"DoorBig"}),
                 U("DoubleDoor_CloseInside", "None", {"DoorClose"})},
        KindCase{"Drawer", "DrawerOpen1", U("DrawerOpen1", "DrawerClose1", {"DrawerClose"}),
                 U("DrawerClose1", "DrawerOpen1", {"DrawerOpen"})},
        KindCase{"Window", "WindowOpenInside", U("WindowOpenInside", "WindowCloseInside", {"WindowOpen"}),
                 U("WindowCloseInside", "None", {"WindowClose"})},
        KindCase{"BigWindow", "BigWindowOpenLeft", U("BigWindowOpenLeft", "BigWindowCloseLeft", {"WindowOpen"}),
                 U("BigWindowCloseLeft", "BigWindowOpenLeft", {"WindowClose"})},
        KindCase{"BigWindow", "BigWindowOpenRight", U("BigWindowOpenRight", "None", {"WindowOpen"}),
                 U("BigWindowOpenRight", "None", {"WindowClose"})},
        KindCase{"Fridge", "FridgeOpen", U("FridgeOpen", "FridgeClose", {"FridgeClose"}),
                 U("FridgeClose", "FridgeOpen", {"FridgeOpen"})},
        KindCase{"TV", "TvOn", U("TvOn", "TvClose"), U("TvClose", "TvOn", {"TVOff"})},
        KindCase{"Lamp", "LampLightOn", U("LampLightOn", "LampLightOff", {"Lamp"}), U("LampLightOff", "LampLightOn", {"Lamp"})},
        KindCase{"Fan", "FanOn", U("FanOn", "FanOff"), U("FanOff", "FanOn", {"FanOn", "Lamp"})},
        KindCase{"Giftbox", "GiftBox_Open", U("GiftBox_Open", "GiftBox_Close"), U("GiftBox_Close", "GiftBox_Open")},
        KindCase{"MicrowaveDoor", "MicrowaveOpen", U("MicrowaveOpen", "MicrowaveClose"), U("MicrowaveClose", "MicrowaveOpen")},
        KindCase{"Microwave", "MicrowaveOn", U("MicrowaveOn", "MicrowaveOn"), U("MicrowaveOn", "MicrowaveOn")},
        KindCase{"Faucet", "FaucetOn", U("FaucetOn", "FaucetOff"), U("FaucetOff", "FaucetOn")},
        KindCase{"Stove", "StoveOn", U("StoveOn", "StoveOff"), U("StoveOff", "StoveOn")},
        KindCase{"BasinTab", "BasinTabOn1", U("BasinTabOn1", "BasinTabOff1", {"KitchenSinkOnOff"}),
                 U("BasinTabOff1", "BasinTabOn1", {"KitchenSinkOnOff"})},
        KindCase{"Holograph", "HolographOn", U("HolographOn", "HolographOff", {"HologramOff"}),
                 U("HolographOff", "HolographOn", {"HologramOn"})},
        KindCase{"CamMachine", "CamMachineOn", U("CamMachineOn", "CamMachineOff", {"FanOff", "Lamp"}),
                 U("CamMachineOff", "CamMachineOn", {"FanOn", "Lamp"})},
        KindCase{"Bonnet", "BonnetOpening", U("BonnetOpening", "BonnetClosing", {"BonetClosingsound"}),
                 U("BonnetClosing", "BonnetOpening", {"BonetOpeningsound"})},
        KindCase{"BathRoom", "BathtabOn", U("BathtabOn", "BathtabOff", {"Bathtubvalve"}),
                 U("BathtabOff", "BathtabOn", {"Bathtubvalve"})},
        KindCase{"CoffeeMachine", "CoffeeMachineOn", U("CoffeeMachineOn", "CoffeeMachineOn", {"CoffeeMachineOn"}),
                 U("CoffeeMachineOn", "CoffeeMachineOn", {"CoffeeMachineOn"})},
        KindCase{"Radio", "RadioOn", U("RadioOn", "RadioOff", {"RadioOn"}), U("RadioOff", "RadioOn", {"RadioOff"})},
        KindCase{"Role", "RoleScrollDown", U("RoleScrollDown", "RoleScrollBack", {"PaperScrollRoll", "PaperScrollRoll"}),
                 U("RoleScrollBack", "RoleScrollDown", {"PaperScrollRoll", "PaperScrollRoll"})},
        KindCase{"Jar", "Jar1LidMove", U("Jar1LidMove", "Jar1LidMoveBack", {"JarClose"}),
                 U("Jar1LidMoveBack", "Jar1LidMove", {"JarOpen"})},
        KindCase{"BrownChair", "ChairMove", U("ChairMove", "ChairMoveBack", {"ChairSlide"}),
                 U("ChairMoveBack", "ChairMove", {"ChairSlide"})},
        KindCase{"SwitchBoard", "KitchenBulbOn", U("KitchenBulbOn", "KitchenBulbOff", {"Elevator"}),
                 U("KitchenBulbOff", "KitchenBulbOn", {"Elevator"})},
        KindCase{"Checker", "Checker1MoveForward", U("Checker1MoveForward", "Checker1MoveBack", {"ChessMove"}),
                 U("Checker1MoveBack", "Checker1MoveForward", {"ChessMove"})},
        KindCase{"SkullFace", "SkullMove", U("SkullMove", "SkullMove", {"EvilSkullSound"}),
                 U("SkullMove", "SkullMove", {"EvilSkullSound"})},
        KindCase{"Hanger", "Hanger1Move", U("Hanger1Move", "Hanger1Move", {"MetalHangerSound"}),
                 U("Hanger1Move", "Hanger1Move", {"MetalHangerSound"})},
        KindCase{"Bin", "Bin1Move", U("Bin1Move", "Bin1Move", {"MetalCylinder"}), U("Bin1Move", "Bin1Move", {"MetalCylinder"})},
        // Kinds whose step ends in None read the state from the name again at the next use.
        KindCase{"RedBooks", "Books2Move", U("Books2Move", "None", {"BookSlide"}), U("Books2Move", "None", {"BookSlide"})},
        KindCase{"Mug", "MugDrop", U("MugDrop", "None", {"PencilCup"}), U("MugDrop", "None", {"PencilCup"})},
        KindCase{"PageBook", "BookPage1Move", U("BookPage1Move", "None", {"PaperfloorMovement"}),
                 U("BookPage1Move", "None", {"PaperfloorMovement"})},
        KindCase{"GlassBroken", "GlassBroken", U("GlassBroken", "None", {"GlassBrokenSound"}),
                 U("GlassBroken", "None", {"GlassBrokenSound"})},
        KindCase{"CircuitEnv", "CircuitOffEnv", U("CircuitOffEnv", "None", {"CircuitOff"}),
                 U("CircuitOffEnv", "None", {"CircuitOff"})},
        KindCase{"BrokenTable", "TableMove", U("TableMove", "None", {"WoodenTableFallSound"}),
                 U("TableMove", "None", {"WoodenTableFallSound"})},
        KindCase{"FramePicture", "PictureMove", U("PictureMove", "None"), U("PictureMove", "None")},
        KindCase{"BoxBasement", "BoxMove", U("BoxMove", "None"), U("BoxMove", "None")},
        KindCase{"BlueBook", "BlueBookRackOpen", U("BlueBookRackOpen", "BlueBookRackClose", {"SecretDoor"}),
                 U("BlueBookRackClose", "BlueBookRackOpen")},
        KindCase{"Basement", "OpenBasement", U("OpenBasement", "OpenBasement", {"FountainSound"}),
                 U("OpenBasement", "OpenBasement", {"FountainSound"})},
        KindCase{"Glass", "GlassPickUp", U("GlassPickUp", "GlassPickUp", {"MagnificationGlass"}),
                 U("GlassPickUp", "GlassPickUp", {"MagnificationGlass"})},
        KindCase{"File", "FileMove", U("FileMove", "FileMove", {"BlueFolder"}), U("FileMove", "FileMove", {"BlueFolder"})},
        KindCase{"Vas", "VasMove", U("VasMove", "VasMove", {"VaseWebble"}), U("VasMove", "VasMove", {"VaseWebble"})},
        KindCase{"Cooker", "CookerCoverMove", U("CookerCoverMove", "CookerCoverMove", {"CookingPot"}),
                 U("CookerCoverMove", "CookerCoverMove", {"CookingPot"})},
        KindCase{"Lab", "LabSphereBubbles", U("LabSphereBubbles", "LabSphereBubbles", {"BubblesSound"}),
                 U("LabSphereBubbles", "LabSphereBubbles", {"BubblesSound"})},
        KindCase{"DrawingBoard", "DrawingBoardTurnOn", U("DrawingBoardTurnOn", "DrawingBoardTurnOn"),
                 U("DrawingBoardTurnOn", "DrawingBoardTurnOn")},
        KindCase{"RotateMachine", "RotateMachineOn", U("RotateMachineOn", "RotateMachineOff"),
                 U("RotateMachineOff", "RotateMachineOn")},
        KindCase{"Circuit", "CircuitOff", U("CircuitOff", "CircuitOff"), U("CircuitOff", "CircuitOff")},
        KindCase{"LiftBell", "LiftBellDown1", U("LiftBellDown1", "LiftBellDown1", {"Elevator", "LiftFall"}),
                 U("LiftBellDown1", "LiftBellDown1", {"Elevator", "LiftFall"})},
        // Outside the tutorial the lift only plays its closing clips.
        KindCase{"Elevator", "ElevatorDoorOpen", U("", "ElevatorDoorOpen"), U("", "ElevatorDoorOpen")},
        KindCase{"DoorBell", "DoorBell", U("DoorBell", "DoorBell"), U("DoorBell", "DoorBell")},
        KindCase{"Screen", "Screen_turn_on", U("Screen_turn_on", "Screen_turn_on"), U("Screen_turn_on", "Screen_turn_on")},
        KindCase{"CodePage", "CodeRead", U("CodeRead", "CodeRead"), U("CodeRead", "CodeRead")},
        KindCase{"ShowerTap", "BathtabHot", U("BathtabHot", "BathtabHot"), U("BathtabHot", "BathtabHot")},
        KindCase{"Geyser", "GeyserHot", U("GeyserHot", "GeyserHot"), U("GeyserHot", "GeyserHot")},
        KindCase{"BasementLight", "MoveableLight", U("MoveableLight", "MoveableLight"), U("MoveableLight", "MoveableLight")},
        // Item states on a kind that does not act on them: nothing at all.
        KindCase{"Salt", "Salt", U("", "Salt"), U("", "Salt")},
        KindCase{"Pin", "Pin", U("", "Pin"), U("", "Pin")}),
    [](const ::testing::TestParamInfo<KindCase>& param) { return param.param.kind + "_" + param.param.sight; });

// --- doors ------------------------------------------------------------------------------------

TEST_F(ObjectsFixture, ADoorOpensItsPortalAndClosesItselfThreeSecondsLater) {
  // Times the whole cycle of a door: the opening, the wait, the closing that nobody asked for and
  // the closing of the portal. All waits are counted from the first use.
  engine::GameObject* root = Spawn("SingleDoor");
  engine::GameObject* leaf = Named(*root, "SingleDoor_OpenInside");
  auto* door = root->GetComponent<InteractableObjects>();
  auto* clips = root->GetComponent<engine::ClipPlayer>();
  auto* portal = root->GetComponent<OcclusionPortal>();
  TakeCues();

  Use(*leaf);
  EXPECT_EQ(clips->playingClip(), "SingleDoor_OpenInside");
  EXPECT_TRUE(portal->open);
  EXPECT_TRUE(door->doorOpened);
  EXPECT_EQ(TakeCues(), Names{"DoorOpen"});

  // 145 ticks, just short of the three seconds: the opening clip has long ended, but the door must
  // not have begun to close.
  Seconds(2.9);
  EXPECT_FALSE(clips->IsPlaying());
  EXPECT_TRUE(TakeCues().empty());
  // Ten more ticks bring the total to 3.1 seconds, so the closing falls inside this short window
  // and its clip is still playing when it is checked.
  Seconds(0.2);
  EXPECT_EQ(clips->playingClip(), "SingleDoor_CloseInside");
  EXPECT_EQ(TakeCues(), Names{"DoorClose"});
  EXPECT_EQ(door->currentAnimationState, AnimationState::None);
  EXPECT_FALSE(door->doorOpened);
  EXPECT_TRUE(portal->open);  // until the closing clip has finished
  // Leaves the closing clip time to end. The portal is tied to that end, not to the start of the
  // closing, so it has to be shut by now.
  Seconds(1.1);
  EXPECT_FALSE(portal->open);

  Use(*leaf);  // the next use starts again from the name
  EXPECT_EQ(clips->playingClip(), "SingleDoor_OpenInside");
  EXPECT_EQ(TakeCues(), Names{"DoorOpen"});
}

TEST_F(ObjectsFixture, UsingADoorWhileItsClipPlaysDoesNothing) {
  for (const char* kind : {"SingleDoor", "DoubleDoor", "Window", "Giftbox", "BlueBook"}) {
    engine::GameObject* root = Spawn(kind);
    auto* object = root->GetComponent<InteractableObjects>();
    // Takes the first collider found as the part to look at, which works only if that part is
    // named after a state.
    engine::GameObject* sight = root->GetComponentInChildren<engine::BoxCollider>()->gameObject();
    Use(*sight);
    // The first use has already moved the state on, for SingleDoor to SingleDoor_CloseInside. A
    // second use that was wrongly accepted would change it again, to None, and so be noticed.
    const AnimationState after = object->currentAnimationState;
    // All three flags are remembered for every kind, so the loop need not know which of them a
    // given kind changes.
    const bool doorOpened = object->doorOpened, bigOpened = object->doorBigOpened, windowOpened = object->windowOpened;
    TakeCues();
    // Long enough for time to pass, short enough that the opening clip is still running.
    Seconds(0.2);
    Use(*sight);
    EXPECT_EQ(object->currentAnimationState, after) << kind;
    EXPECT_EQ(object->doorOpened, doorOpened) << kind;
    EXPECT_EQ(object->doorBigOpened, bigOpened) << kind;
    EXPECT_EQ(object->windowOpened, windowOpened) << kind;
    EXPECT_TRUE(TakeCues().empty()) << kind;
  }
}

// The scientist's use still opens the door, so the one who triggered it decides about the cue and
// not about the movement.
TEST_F(ObjectsFixture, DoorCuesNeedThePlayerAndTheMainGateHasItsOwn) {
  engine::GameObject* scientist = world.CreateGameObject("Scientist");
  engine::GameObject* door = Spawn("SingleDoor");
  TakeCues();
  Use(*Named(*door, "SingleDoor_OpenInside"), scientist);
  EXPECT_TRUE(TakeCues().empty());
  EXPECT_TRUE(door->GetComponent<InteractableObjects>()->doorOpened);

  engine::GameObject* gate = Spawn("DoubleDoor");
  // Renames the root and leaves the part's name alone: the clip still comes from
  // DoubleDoor_OpenInside, while the object's own name selects the gate's cue and keeps
  // doorBigOpened false.
  gate->SetName("MainGateDoor");
  Use(*Named(*gate, "DoubleDoor_OpenInside"));
  EXPECT_EQ(TakeCues(), Names{"MainGateSound"});
  EXPECT_FALSE(gate->GetComponent<InteractableObjects>()->doorBigOpened);
}

TEST_F(ObjectsFixture, TheBookRackClosesItselfAfterFiveSeconds) {
  engine::GameObject* rack = Spawn("BlueBook");
  auto* clips = rack->GetComponent<engine::ClipPlayer>();
  Use(*Named(*rack, "BlueBookRackOpen"));
  EXPECT_TRUE(rack->GetComponent<OcclusionPortal>()->open);
  // 245 ticks, followed by 10 more below, set the check on both sides of the five-second mark:
  // nothing plays at 4.9 seconds and the closing clip plays at 5.1.
  Seconds(4.9);
  EXPECT_FALSE(clips->IsPlaying());
  Seconds(0.2);
  EXPECT_EQ(clips->playingClip(), "BlueBookRackClose");
  // Gives the closing clip time to end, since the rack's portal, like the door's, is shut by then.
  Seconds(1.6);
  EXPECT_FALSE(rack->GetComponent<OcclusionPortal>()->open);
}

TEST_F(ObjectsFixture, ADoorWithoutAPortalSaysSoAndStillOpens) {
  engine::GameObject* door = Spawn("SingleDoor");
  // The portal is disabled and destroyed, and the tick after it lets the world settle before the
  // door is used without one.
  door->GetComponent<OcclusionPortal>()->SetEnabled(false);
  world.Destroy(door->GetComponent<OcclusionPortal>());
  world.Tick(kFrame);
  // Opened right before the use, so the expected count of one belongs to that use.
  engine::Log::Capture log;
  Use(*Named(*door, "SingleDoor_OpenInside"));
  EXPECT_EQ(log.Count("No occlusion portal found for this object: SingleDoor"), 1u);
  EXPECT_EQ(door->GetComponent<engine::ClipPlayer>()->playingClip(), "SingleDoor_OpenInside");
}

TEST_F(ObjectsFixture, CheckerSixKeepsItsStateAndReplaysItsClip) {
  engine::GameObject* checker = Spawn("Checker");
  engine::GameObject* piece = Named(*checker, "Checker1MoveForward");
  // Renamed before the first use, while the object's state is still None; later the name would no
  // longer be read.
  piece->SetName("Checker6MoveForward");
  auto* clips = checker->GetComponent<engine::ClipPlayer>();
  // Other checkers alternate between MoveForward and MoveBack, but this one must give the same
  // clip and state on all three uses. That is why the numbered-family test below leaves 6 out of
  // its list.
  for (int i = 0; i < 3; ++i) {
    Use(*piece);
    EXPECT_EQ(clips->playingClip(), "Checker6MoveForward");
    EXPECT_EQ(checker->GetComponent<InteractableObjects>()->currentAnimationState, AnimationState::Checker6MoveForward);
    Seconds(0.5);
  }
}

// Walks 24 members of three families through both halves of their pair, using one template per
// family. For Jar 2, the first use plays Jar2LidMove and leaves Jar2LidMoveBack, and the second
// plays that and returns to Jar2LidMove.
TEST_F(ObjectsFixture, EveryMemberOfANumberedFamilyMovesThroughItsOwnPair) {
  struct Family {
    const char* kind;
    // A plain function pointer is enough because the lambdas in the table capture nothing. It
    // builds the name of the first state from the member's number, and back builds that of its
    // counterpart.
    std::string (*there)(int);
    std::string (*back)(int);
    // Cues of the first use, which plays the clip named by there; toBack holds those of the
    // second.
    Names toThere;
    Names toBack;
    std::vector<int> members;
  };
  const Family families[] = {
      {"Drawer", [](int n) { return "DrawerOpen" + std::to_string(n); },
       [](int n) { return "DrawerClose" + std::to_string(n); }, {"DrawerClose"}, {"DrawerOpen"}, {1, 2, 3, 4, 5, 6, 7}},
      {"Jar", [](int k) { return "Jar" + std::to_string(k) + "LidMove"; },
       [](int k) { return "Jar" + std::to_string(k) + "LidMoveBack"; }, {"JarClose"}, {"JarOpen"}, {1, 2, 3, 4}},
      {"Checker", [](int k) { return "Checker" + std::to_string(k) + "MoveForward"; },
       [](int k) { return "Checker" + std::to_string(k) + "MoveBack"; }, {"ChessMove"}, {"ChessMove"},
       {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14}},
  };
  for (const Family& family : families) {
    for (int member : family.members) {
      // A new object for each member, because an object already in a state would ignore the new
      // name of its part.
      engine::GameObject* root = Spawn(family.kind);
      engine::GameObject* sight = root->GetComponentInChildren<engine::BoxCollider>()->gameObject();
      sight->SetName(family.there(member));
      auto* object = root->GetComponent<InteractableObjects>();
      auto* clips = root->GetComponent<engine::ClipPlayer>();
      TakeCues();
      Use(*sight);
      EXPECT_EQ(clips->playingClip(), family.there(member));
      EXPECT_EQ(engine::EnumName(object->currentAnimationState), family.back(member));
      EXPECT_EQ(TakeCues(), family.toThere) << family.there(member);
      // Lets the first clip end so that the second use meets an object at rest.
      Seconds(1.6);
      Use(*sight);
      EXPECT_EQ(clips->playingClip(), family.back(member));
      EXPECT_EQ(engine::EnumName(object->currentAnimationState), family.there(member));
      EXPECT_EQ(TakeCues(), family.toBack) << family.back(member);
    }
  }
}

TEST_F(ObjectsFixture, TheLiftClosesWithItsCues) {
  for (const char* state : {"ElevatorDoorClose", "ElevatorDoorCloseBasement"}) {
    engine::GameObject* lift = Spawn("Elevator");
    engine::GameObject* panel = Named(*lift, "ElevatorDoorOpen");
    // The template's part is named for the opening, which plays nothing in the kinds table, so it
    // is renamed to reach the two closing states. Both of them must raise the same two cues in
    // this order and keep their state.
    panel->SetName(state);
    TakeCues();
    Use(*panel);
    EXPECT_EQ(lift->GetComponent<engine::ClipPlayer>()->playingClip(), state);
    EXPECT_EQ(TakeCues(), (Names{"Elevator", "ElevatorCloseSound"}));
    EXPECT_EQ(engine::EnumName(lift->GetComponent<InteractableObjects>()->currentAnimationState), state);
  }
}

// --- states, failures and the level's fixtures --------------------------------------------------

TEST_F(ObjectsFixture, TheStateIsTakenFromANameOnlyWhileNoneIsSet) {
  engine::Log::Capture log;
  InteractableObjects* object = Spawn("Lamp")->GetComponent<InteractableObjects>();
  // A name that matches no state is logged and leaves None, so the next call can still set a
  // state.
  object->SetAnimationState("NoSuchClip");
  EXPECT_EQ(object->currentAnimationState, AnimationState::None);
  EXPECT_EQ(log.Count("Animation not found... : NoSuchClip"), 1u);
  object->SetAnimationState("LampLightOff");
  // Ignored, because the previous call has already set LampLightOff.
  object->SetAnimationState("LampLightOn");
  EXPECT_EQ(object->currentAnimationState, AnimationState::LampLightOff);
}

TEST_F(ObjectsFixture, MissingKindStateOrClipIsLoggedAndDoesNothing) {
  engine::GameObject* root = Spawn("Lamp");
  auto* object = root->GetComponent<InteractableObjects>();
  auto* clips = root->GetComponent<engine::ClipPlayer>();
  TakeCues();
  engine::Log::Capture log;
  // Nothing has named a state yet, so this is the failure for a missing state.
  object->PlayAnimation();
  EXPECT_EQ(log.Count("Animation State is not declared...!"), 1u);

  // The message is matched as a whole, including its leading space and the lamp's clip count of 2,
  // and the state stays at FanOn after the failure.
  object->currentAnimationState = AnimationState::FanOn;  // a clip the lamp does not have
  object->PlayAnimation();
  EXPECT_EQ(log.Count(" Animation Clip FanOn not Found in Lamp...! TotalClipCount: 2"), 1u);
  EXPECT_EQ(object->currentAnimationState, AnimationState::FanOn);

  // The state is still FanOn here, so it is the missing kind that gets reported and not the
  // missing state.
  object->animationObject = AnimationObject::None;
  object->PlayAnimation();
  EXPECT_EQ(log.Count("Animation Object is not declared...!"), 1u);
  EXPECT_FALSE(clips->IsPlaying());
  EXPECT_TRUE(TakeCues().empty());

  // Kind and state are made valid again, leaving the null clip player as the only thing wrong. The
  // state must stay at LampLightOn and not move on to LampLightOff.
  object->animationObject = AnimationObject::Lamp;
  object->currentAnimationState = AnimationState::LampLightOn;
  object->animationObj = nullptr;  // a missing reference ends the operation silently
  object->PlayAnimation();
  EXPECT_EQ(object->currentAnimationState, AnimationState::LampLightOn);
  EXPECT_TRUE(TakeCues().empty());
}

TEST_F(ObjectsFixture, TheFanSwitchesTheLevelsFanObjectAgainstItsState) {
  LevelInPlay();
  engine::GameObject* fan = Spawn("Fan");
  Use(*Named(*fan, "FanOn"));
  EXPECT_TRUE(level->Fan->activeSelf());
  // Follows without any wait, so unlike the doors the fan accepts a use while its clip has barely
  // started. The first use left the state at FanOff with the level's fan running; this one plays
  // FanOff and stops it.
  Use(*Named(*fan, "FanOn"));
  EXPECT_FALSE(level->Fan->activeSelf());
}

TEST_F(ObjectsFixture, CollectedBottlesLogTheirLevelAndGesture) {
  LevelInPlay();
  struct Case {
    const char* kind;
    const char* cue;
    const char* adLog;
    const char* event;
  };
  for (const Case& c : {Case{"EnergyDrink", "DiffGrabSound", "Energy Collected During Gameplay: 3", "Energy_Collected"},
                        Case{"HintCollect", "GrabGlass", "Hint Collected During Gameplay: 3", "Hint_Collected"}}) {
    engine::GameObject* bottle = Spawn(c.kind);
    // Nothing in this controller clears the trigger, so without the reset the second bottle would
    // pass on the trigger set by the first.
    animator->ResetTrigger("SingleItem_Pickup");
    TakeCues();
    Use(*Named(*bottle, c.kind));
    EXPECT_EQ(bottle->GetComponent<engine::ClipPlayer>()->playingClip(), c.kind);
    EXPECT_EQ(TakeCues(), Names{c.cue});
    EXPECT_TRUE(animator->GetBool("SingleItem_Pickup")) << c.kind;
    // The 3 at the end of the expected line is the CurrentLevel assigned in SetUp. Just the latest
    // entry of each of the two records is compared, so earlier events do not matter.
    EXPECT_EQ(Last(analytics->Names("engine")), c.adLog);
    EXPECT_EQ(Last(analytics->Names("service")), c.event);
    Seconds(0.4);
    EXPECT_FALSE(Named(*bottle, "Hinge")->activeSelf()) << "a collected bottle is gone";
  }
}

TEST_F(ObjectsFixture, AnItemHittingTheBasementFloorSoundsMetal) {
  // Must come before the SoundManager template is instantiated, since the fixture's own set-up
  // does not register the audio types.
  RegisterAudioTypes(world.types());
  engine::GameObject* sounds = content.InstantiateTemplate("SoundManager");
  ASSERT_NE(sounds, nullptr);
  engine::AudioEmitter* detection = sounds->GetComponent<SoundManager>()->Emitter(SoundEmitter::ItemDetection);
  ASSERT_NE(detection, nullptr);
  auto* item = Spawn("Mug")->GetComponent<InteractableObjects>();
  engine::GameObject* wall = world.CreateGameObject("Wall");
  engine::GameObject* floor = world.CreateGameObject("BasementFloor");
  floor->SetTag("Basement");
  engine::Collision hit;
  // The contact is delivered through the component base class, so the test does not need the
  // method to be accessible on InteractableObjects itself.
  engine::Component& contact = *item;
  hit.gameObject = wall;
  contact.OnCollisionEnter(hit);
  // The wall comes first because the parameter is still unset at this point; after the floor it
  // would hold a value and this check would prove nothing.
  EXPECT_FALSE(detection->GetParameter("Material").has_value());
  hit.gameObject = floor;
  contact.OnCollisionEnter(hit);
  // Compares an optional with a float, so a parameter that was not set counts as unequal and needs
  // no check of its own.
  EXPECT_EQ(detection->GetParameter("Material"), 1.0f);
}

// --- rewarded power-ups ---------------------------------------------------------------------

class PowerUpTest : public ObjectsFixture {
 protected:
  // Ads are brought up and the level is in place before the dispensers are spawned. All three
  // stand in the same world for every test, so a reward raised for one of them reaches the others
  // as well.
  void SetUp() override {
    ObjectsFixture::SetUp();
    InitializeOnline();
    LevelInPlay();
    speed = Spawn("SpeedBooster");
    sleep = Spawn("SleepPortion");
    energy = Spawn("EnergyUnlimited");
  }
  // Operates a dispenser and agrees to watch the ad. Named starts with the root, so searching for
  // the dispenser's own name returns the dispenser itself. A missing prompt ends this helper but
  // not the test.
  void Accept(engine::GameObject& dispenser, const char* title) {
    Use(*Named(dispenser, dispenser.name()));
    ASSERT_NE(OpenNote(title), nullptr) << title;
    Press(title, "Yes");
  }
  InteractableObjects* Of(engine::GameObject* dispenser) { return dispenser->GetComponent<InteractableObjects>(); }

  engine::GameObject* speed = nullptr;
  engine::GameObject* sleep = nullptr;
  engine::GameObject* energy = nullptr;
};

TEST_F(PowerUpTest, DecliningThePromptMarksNothing) {
  Use(*Named(*speed, "SpeedBooster"));
  // Compares the full list of open notes as title and message, so a second prompt would fail it as
  // well.
  EXPECT_EQ(OpenNotes(), Names{"Need SpeedBooster?: Would you like to Watch an Ad, and Get a Free SpeedBoster?"});
  Press("Need SpeedBooster?", "No");
  EXPECT_FALSE(Of(speed)->isSpeed);
  EXPECT_FALSE(OverlayActive());
}

TEST_F(PowerUpTest, TheSpeedBoosterServesOnlyItsOwnRewardAndLastsSixtySeconds) {
  TakeCues();
  Accept(*speed, "Need SpeedBooster?");
  EXPECT_TRUE(Of(speed)->isSpeed);
  // The flag means that a reward is pending: agreeing sets it and handling the reward clears it.
  // Waiting for it to clear therefore stops right where the reward has been handled, whatever the
  // ad's length.
  ASSERT_TRUE(TickUntil([this] { return !Of(speed)->isSpeed; }));
  EXPECT_EQ(UserPrefs::currentPlayerSpeed, 9);
  EXPECT_EQ(controls->speedTimeDuration, 60);
  EXPECT_TRUE(speedLabel->gameObject()->activeSelf());
  EXPECT_TRUE(animator->GetBool("SingleItem_Pickup"));
  EXPECT_EQ(Last(analytics->Names("service")), "SpeedPowerAd");
  EXPECT_NE(OpenNote("Congratulations"), nullptr);
  const Names cues = TakeCues();
  // Looked for anywhere in the list, since everything raised from the prompt onwards is in there.
  EXPECT_NE(std::find(cues.begin(), cues.end(), "PowerUpGrabSoundSpeed"), cues.end());
  // The other dispensers listened too but had nothing pending.
  EXPECT_FALSE(scientist->isSleep);
  EXPECT_EQ(scientist->sleepFreezes, 0);
  EXPECT_FALSE(Of(sleep)->isSleep);
  // One note in all: a dispenser that wrongly reacted to the same reward would have opened
  // another.
  EXPECT_EQ(OpenNotes().size(), 1u);

  // Counted from the tick at which the reward was handled. Speed 9 must hold at 59 seconds and be
  // back to 6 at 60.2, with the label hidden and the stop cue raised last.
  Seconds(59);
  EXPECT_EQ(UserPrefs::currentPlayerSpeed, 9);
  Seconds(1.2);
  EXPECT_EQ(UserPrefs::currentPlayerSpeed, 6);
  EXPECT_EQ(controls->speedTimeDuration, 0);
  EXPECT_FALSE(speedLabel->gameObject()->activeSelf());
  EXPECT_EQ(Last(TakeCues()), "PowerUpGrabSoundStop");
}

TEST_F(PowerUpTest, TheSleepPortionPutsTheScientistToSleep) {
  Accept(*sleep, "Need SleepPortion?");
  ASSERT_TRUE(TickUntil([this] { return !Of(sleep)->isSleep; }));
  EXPECT_TRUE(scientist->isSleep);
  // Exactly one freeze, so the reward must not call the scientist twice.
  EXPECT_EQ(scientist->sleepFreezes, 1);
  EXPECT_EQ(controls->sleepTimeDuration, 60);
  EXPECT_TRUE(sleepLabel->gameObject()->activeSelf());
  EXPECT_EQ(Last(analytics->Names("service")), "SleepPowerAd");
  // The ordinary speed, which shows that the speed dispenser did not act on the sleep reward.
  EXPECT_EQ(UserPrefs::currentPlayerSpeed, 6);
  ASSERT_NE(OpenNote("Congratulations"), nullptr);
  EXPECT_EQ(OpenNote("Congratulations")->message->text,
            "You have successfully claimed free Sleep Portion for 60 Seconds. Now you can roam freely without getting "
            "caught.");
}

TEST_F(PowerUpTest, UnlimitedEnergyStartsAFifteenMinutePeriodByItsStoredDeadline) {
  Accept(*energy, "Need Unlimited Energy?");
  // Read after the prompt is accepted but before the reward arrives, so the time until the reward
  // adds to the measured span. The limits of 14.9 and 15.1 minutes allow 6 seconds either way.
  const engine::LocalDateTime asked = world.clock().LocalNow();
  ASSERT_TRUE(TickUntil([this] { return !Of(energy)->isEnergy; }));
  EXPECT_EQ(Last(analytics->Names("service")), "UnlimitedEnergyPowerAd");
  // In spite of its name, energyUnlimitedTimeDiffernce holds a point in time, the end of the
  // period, and the difference is worked out here.
  const double minutes = engine::SecondsBetween(asked, UserPrefs::energyUnlimitedTimeDiffernce) / 60;
  EXPECT_GT(minutes, 14.9);
  EXPECT_LT(minutes, 15.1);
  EXPECT_TRUE(prefs->HasKey(std::string(UserPrefs::kEnergyUnlimitedTimeKey)));
}

TEST_F(PowerUpTest, ARewardWithNothingPendingChangesNothing) {
  // Raises the event by hand, without an ad. All three dispensers hear it, and with no pending
  // flag set none of them may act or open a note.
  AdsManager::OnRewardedAdShown().Raise();
  EXPECT_EQ(UserPrefs::currentPlayerSpeed, 6);
  EXPECT_FALSE(scientist->isSleep);
  EXPECT_TRUE(OpenNotes().empty());
}

TEST_F(PowerUpTest, ADisabledDispenserDoesNotListen) {
  // Marked pending by hand, so that the missing listener is the only thing that can stop the
  // reward.
  Of(speed)->isSpeed = true;
  Of(speed)->SetEnabled(false);
  AdsManager::OnRewardedAdShown().Raise();
  // The pending mark survives the missed event, which is why the next reward after enabling is
  // handled and raises the speed to 9.
  EXPECT_TRUE(Of(speed)->isSpeed);
  EXPECT_EQ(UserPrefs::currentPlayerSpeed, 6);
  Of(speed)->SetEnabled(true);
  AdsManager::OnRewardedAdShown().Raise();
  EXPECT_FALSE(Of(speed)->isSpeed);
  EXPECT_EQ(UserPrefs::currentPlayerSpeed, 9);
}

TEST(PowerUpListeners, AWorldThatEndsWithDispensersLeavesNoListenerBehind) {
  // The event is static and outlives any world, so the count is compared with its value at the
  // start and not with zero.
  const size_t before = AdsManager::OnRewardedAdShown().Count();
  {
    // The inner block ends the world before the last check. The loader refers to the world and is
    // declared after it, so it is destroyed before it.
    engine::World world;
    engine::RegisterEngineTypes(world.types());
    RegisterGameplayTypes(world.types());
    RegisterEnemyTypes(world.types());
    engine::ContentLoader content(world);
    ASSERT_NE(content.InstantiateTemplate("house/objects/SpeedBooster"), nullptr);
    EXPECT_EQ(AdsManager::OnRewardedAdShown().Count(), before + 1);
  }
  EXPECT_EQ(AdsManager::OnRewardedAdShown().Count(), before);
}

// --- the vending machine -----------------------------------------------------------------------

TEST_F(PowerUpTest, TheVendingMachineHandsOutOneItemPerWatchedAd) {
  // Registered before the ItemManager template is instantiated, since neither fixture's SetUp
  // registers the core types itself.
  RegisterCoreTypes(world.types());
  ASSERT_NE(content.InstantiateTemplate("ItemManager"), nullptr);
  engine::GameObject* machine = Spawn("VendingMachine");
  auto* vending = machine->GetComponent<VendingMachine>();
  level->vendingMachine = vending;
  Use(*Named(*machine, "VendingMachineButton"));
  EXPECT_TRUE(vending->isVending);
  EXPECT_TRUE(OverlayActive());
  // isVending is the machine's pending mark: it is set by the button, and once it clears, the
  // dispensing clip is already playing.
  ASSERT_TRUE(TickUntil([&] { return !vending->isVending; }));
  EXPECT_EQ(machine->GetComponent<engine::ClipPlayer>()->playingClip(), "VendingMachine");
  // After this wait the clip has ended and the item lies under Spawn.
  Seconds(3.1);
  engine::Transform* spawn = machine->transform()->Find("Spawn");
  ASSERT_EQ(spawn->childCount(), 1);
  const std::string item = spawn->GetChild(0)->gameObject()->name();
  // Counts the displays left switched on. There must be one, and it must have the name of the item
  // that came out, whichever item that was.
  int shown = 0;
  for (const auto& display : vending->Items) {
    if (!display->activeSelf()) continue;
    ++shown;
    EXPECT_EQ(display->name(), item);
  }
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(machine->GetComponent<engine::ClipPlayer>()->IsPlaying());
  AdsManager::OnRewardedAdShown().Raise();  // a later reward for someone else
  Seconds(3.1);
  // The second reward found isVending already false, so the same single item is still all there
  // is.
  EXPECT_EQ(spawn->childCount(), 1);
}

// --- the house's object templates ----------------------------------------------------------------

/// The clips an object plays besides those named after its states.
bool IsOtherClip(std::string_view clip) {
  // A template clip that is neither listed here nor named after an AnimationState makes the
  // template test below fail.
  return clip == "OpenBasementTutorial" || clip == "CloseBasementTutorial" || clip == "VendingMachine";
}

// Checks the templates in two directions: a clip must be named after a state or be a listed
// exception, and a part with a collider that is named after a state must have a clip of that name.
// A state clip without such a part is allowed, as closing clips are reached from the opening part.
TEST(ObjectTemplates, EveryTemplateLoadsStrictlyWithAClipForEachStateItsPartsAreNamedAfter) {
  engine::World world;
  engine::RegisterEngineTypes(world.types());
  RegisterGameplayTypes(world.types());
  RegisterEnemyTypes(world.types());
  engine::ContentLoader content(world);
  // Set before the first template is instantiated, so that it applies to all of them.
  content.SetStrict(true);
  int templates = 0;
  for (const std::string& name : content.TemplateNames()) {
    // Searching backwards from position 0 can match only at the start, which makes this a test for
    // the prefix.
    if (name.rfind("house/objects/", 0) != 0) continue;
    ++templates;
    engine::GameObject* root = content.InstantiateTemplate(name);
    ASSERT_NE(root, nullptr) << name;
    // The argument asks for inactive objects too, so hidden parts are checked as well.
    for (InteractableObjects* object : root->GetComponentsInChildren<InteractableObjects>(true)) {
      EXPECT_NE(object->animationObject, AnimationObject::None) << name;
      // Uses the clip player the object refers to and falls back to the one beside it when the
      // reference is not set, as it may be in a template that has not been started.
      engine::ClipPlayer* clips = object->animationObj ? object->animationObj.Get()
                                                       : object->GetComponent<engine::ClipPlayer>();
      ASSERT_NE(clips, nullptr) << name;
      for (const std::string& clip : clips->GetClipNames())
        EXPECT_TRUE(engine::EnumFromName<AnimationState>(clip) || IsOtherClip(clip)) << name << ": " << clip;
      int looked = 0;
      for (engine::BoxCollider* collider : object->gameObject()->GetComponentsInChildren<engine::BoxCollider>(true)) {
        const std::string& part = collider->gameObject()->name();
        // Colliders with other names are not starting points for a use and need no clip.
        if (!engine::EnumFromName<AnimationState>(part)) continue;
        ++looked;
        EXPECT_NE(clips->clip(part), nullptr) << name << ": " << part;
      }
      EXPECT_GT(looked, 0) << name << " has nothing named after a state to look at";
    }
  }
  // Guards against a loop that passes because it found few templates or none; the number must be
  // lowered if templates are removed below it.
  EXPECT_GE(templates, 60);
  EXPECT_TRUE(content.errors().empty());
}

TEST(ObjectTemplates, LockableObjectsCarryTheirFourLockModelsFirst) {
  engine::World world;
  engine::RegisterEngineTypes(world.types());
  RegisterGameplayTypes(world.types());
  RegisterEnemyTypes(world.types());
  engine::ContentLoader content(world);
  for (const char* kind : {"SingleDoor", "DoubleDoor", "Drawer"}) {
    engine::GameObject* root = content.InstantiateTemplate(std::string("house/objects/") + kind);
    ASSERT_NE(root, nullptr) << kind;
    // Fatal, because GetChild is called for indexes 0 to 3 below.
    ASSERT_GE(root->transform()->childCount(), 4) << kind;
    for (int i = 0; i < 4; ++i) {
      // The position matters: the locks must be children 0 to 3, so a part placed before them in a
      // template fails here. They also have to start inactive and carry the UnlockBlue clip.
      engine::GameObject* lock = root->transform()->GetChild(i)->gameObject();
      EXPECT_EQ(lock->name(), "Lock") << kind;
      EXPECT_FALSE(lock->activeSelf()) << kind;
      auto* clips = lock->GetComponent<engine::ClipPlayer>();
      ASSERT_NE(clips, nullptr) << kind;
      EXPECT_NE(clips->clip("UnlockBlue"), nullptr) << kind;
    }
  }
}

}  // namespace
}  // namespace game
