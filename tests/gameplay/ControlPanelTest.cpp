/*
 * Plays the in-level controls with simulated key presses and stepped time, then checks the hand,
 * the inventory, the player's state, the sounds and the messages. A typical test places an object,
 * makes it the thing in sight, presses a key and lets time run, because part of the effect comes a
 * fraction of a second after the press. Parameterized classes repeat the same steps over tables of
 * levels, locks and countdown values. Two later fixtures add to the shared setup in BeforeLevel
 * and SetUp: one puts an ad broker on a scripted SDK, the other loads the interface template and
 * plays through that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InteractionFixture.h"
#include "../services/AdsTestFixture.h"
#include "gameplay/AnimationState.h"
#include "gameplay/GameplayTypes.h"
#include "economy/EconomyTypes.h"
#include "gameplay/UnLockedOn.h"
#include "core/CoreTypes.h"
#include "core/SoundState.h"
#include "hud/HudTypes.h"
#include "hud/MenuManager.h"
#include "menus/GenericMiniMessage.h"
#include "menus/MenusTypes.h"
#include "platform/EngineTypes.h"
#include "platform/content/ContentLoader.h"
#include "platform/input/TouchButton.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/ads/ScriptedAdsSdk.h"
#include "platform/services/analytics/MemoryAnalytics.h"
#include "platform/services/audio/AudioEvents.h"
#include "platform/services/audio/RecordingAudio.h"
#include "platform/services/device/FakeDeviceInfo.h"
#include "services/AdsManager.h"
#include "services/ServicesTypes.h"

namespace game {
namespace {

using interaction_testing::InteractionFixture;

class ControlPanelTest : public InteractionFixture {
 protected:
  // Returns a copy of the names in inventory order, so a test compares the whole list at once. An
  // item that is put away stays listed; one that is thrown, eaten or left in a lock does not.
  std::vector<std::string> Assigned() const { return inventory->assignedItem; }
};

TEST_F(ControlPanelTest, UsePicksUpTheItemInSightIntoTheHandAfterAQuarterSecond) {
  engine::GameObject* hammer = Item("Hammer");
  // The body is added so that its removal by the pickup can be seen below.
  hammer->AddComponent<engine::Rigidbody>();
  LookAt(hammer);
  Press(engine::TouchControls::kUse);
  EXPECT_EQ(player->playerState, PlayerStates::PickingUp);
  EXPECT_EQ(panel->HeldItem(), nullptr);

  // The press changes the player's state at once, but the item reaches the hand only after this
  // wait, so the two checks above have to come before it.
  Seconds(0.25);
  EXPECT_EQ(panel->HeldItem(), hammer);
  EXPECT_EQ(hammer->transform()->parent(), player->inventoryTransform.Get());
  // The position is relative to inventoryTransform, so these numbers are the carrying pose
  // wherever the player stands.
  const engine::Vec3 pose = hammer->transform()->localPosition();
  EXPECT_NEAR(pose.x, 0.14f, 1e-5);
  EXPECT_NEAR(pose.y, 0.34f, 1e-5);
  EXPECT_NEAR(pose.z, -0.2f, 1e-5);
  // With its collider off the held item does not stop the sight ray, and without a body physics
  // cannot pull it out of the hand.
  EXPECT_FALSE(hammer->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_EQ(hammer->GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_TRUE(player->objectInHand);
  EXPECT_EQ(player->objectInSight.Get(), nullptr);
  EXPECT_EQ(player->playerState, PlayerStates::Carrying);
  EXPECT_EQ(Assigned(), (std::vector<std::string>{"Hammer"}));
  // The reveal request carries what was held before the pickup: nothing.
  ASSERT_FALSE(script->reveals.empty());
  EXPECT_EQ(script->reveals.front(), "none");
  EXPECT_TRUE(panel->isPickUp);
  EXPECT_FALSE(panel->isThrow);
}

TEST_F(ControlPanelTest, AnItemFoundByTheSightRayIsPickedUpAndNoLongerBlocksTheView) {
  // Both boxes are centred at height 1.2 on the line along -Z, the glue at z -1.5 and the wall at
  // z -4, so the ray meets the glue first and reaches the wall only once the glue stops blocking
  // it.
  engine::GameObject* wall = Thing("Wall");
  wall->GetComponent<engine::BoxCollider>()->SetSize({4, 4, 0.2f});
  wall->transform()->SetPosition({0, 1.2f, -4});
  engine::GameObject* glue = Item("Glue");
  glue->GetComponent<engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
  glue->transform()->SetPosition({0, 1.2f, -1.5f});
  // With the player component running, objectInSight comes from its own ray instead of from
  // LookAt.
  player->SetEnabled(true);
  Ticks(3);
  ASSERT_EQ(player->objectInSight.Get(), glue);

  Press(engine::TouchControls::kUse);
  Seconds(0.3);
  EXPECT_EQ(panel->HeldItem(), glue);
  Ticks(3);
  EXPECT_EQ(player->objectInSight.Get(), wall);  // the held item's colliders are off
}

TEST_F(ControlPanelTest, ASecondPickupPutsTheFirstItemAwayAndReportsItAsHeldBefore) {
  engine::GameObject* hammer = Hold("Hammer");
  // Cleared so that front() below is the request of the second pickup and not one left over from
  // the first.
  script->reveals.clear();
  engine::GameObject* card = Item("BlueCard", AnimationObject::DoublePickupObject);
  LookAt(card);
  // Called directly instead of through the use key, so the swap can be checked at once without the
  // quarter-second wait.
  panel->CheckItemInLevel("BlueCard");
  EXPECT_EQ(script->reveals.front(), "Hammer");
  // Putting an item away switches its object off but keeps its name in the inventory, as the list
  // at the end shows.
  EXPECT_FALSE(hammer->activeSelf());
  EXPECT_EQ(panel->HeldItem(), card);
  const engine::Vec3 pose = card->transform()->localPosition();
  EXPECT_NEAR(pose.y, 0.345f, 1e-5);  // the double-handed pose
  EXPECT_NEAR(pose.z, 0.2f, 1e-5);
  EXPECT_EQ(Assigned(), (std::vector<std::string>{"Hammer", "BlueCard"}));
}

TEST_F(ControlPanelTest, PickingUpAFifthItemDropsTheHeldOneIntoTheWorldWithARigidBody) {
  // Four names fill the inventory, and the last one, Napkin, is still in the hand. That makes it
  // the item that has to give way to the fifth.
  for (const char* name : {"Hammer", "BlueCard", "Glue", "Napkin"}) Hold(name);
  engine::GameObject* held = panel->HeldItem();
  ASSERT_NE(held, nullptr);
  ASSERT_EQ(held->name(), "Napkin");
  LookAt(Item("Spon"));
  panel->UpdateObjectInHand();
  EXPECT_EQ(held->transform()->parent(), nullptr);
  EXPECT_NE(held->GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_EQ(panel->HeldItem()->name(), "Spon");
  // Spon takes the place Napkin left, so the list still has four names and the first three keep
  // their order.
  EXPECT_EQ(Assigned(), (std::vector<std::string>{"Hammer", "BlueCard", "Glue", "Spon"}));
}

TEST_F(ControlPanelTest, AThrownItemFliesForwardWithARigidBodyAndLandsOnTheFloor) {
  // The box is 1 high and centred at y -0.5, so its top face lies at y 0, which is the height the
  // landing checks below go by.
  engine::GameObject* floor = world.CreateGameObject("Floor");
  floor->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
  floor->transform()->SetPosition({0, -0.5f, 0});
  // A parent other than the world root lets the test tell that a throw gives the hammer back to
  // the parent it had before the pickup.
  engine::GameObject* room = world.CreateGameObject("Room");
  engine::GameObject* hammer = Item("Hammer");
  hammer->transform()->SetParent(room->transform());
  hammer->transform()->SetPosition({0, 1, -1});
  LookAt(hammer);
  panel->CheckItemInLevel("Hammer");
  Seconds(0.3);
  // Drops the requests made by the pickup, so the exact comparison below sees the throw's request
  // alone.
  script->reveals.clear();

  Press(engine::TouchControls::kThrow);
  EXPECT_EQ(player->playerState, PlayerStates::Throwing);
  EXPECT_TRUE(Heard(SoundState::Throw));
  EXPECT_EQ(script->reveals, (std::vector<std::string>{"Hammer"}));
  EXPECT_TRUE(panel->isThrow);

  // The throw is also delayed: right after the press the state is Throwing, and by 0.35 s the
  // hammer has left the hand and the state is Idle again.
  Seconds(0.35);
  EXPECT_EQ(hammer->transform()->parent(), room->transform());
  auto* body = hammer->GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  // Interpolation smooths the drawn motion between physics steps, and continuous detection keeps a
  // small fast item from passing through a collider within one step.
  EXPECT_TRUE(body->interpolate());
  EXPECT_TRUE(body->continuousCollisionDetection());
  EXPECT_TRUE(hammer->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_EQ(panel->HeldItem(), nullptr);
  EXPECT_FALSE(player->objectInHand);
  EXPECT_EQ(player->playerState, PlayerStates::Idle);
  EXPECT_TRUE(Assigned().empty());

  // Taken after the release, so the distance checked below is flight and not the movement of the
  // hand.
  const engine::Vec3 start = hammer->transform()->position();
  Seconds(2);
  const engine::Vec3 end = hammer->transform()->position();
  EXPECT_LT(end.z, start.z - 0.5f);  // along the camera's forward, -Z
  EXPECT_GT(end.y, -0.05f);           // resting on the floor, not through it
  EXPECT_LT(end.y, 1.0f);
}

TEST_F(ControlPanelTest, ThrowWithoutTheHeldFlagDoesNothingAtAll) {
  Hold("Hammer");
  // Only the flag is cleared while the hammer stays in the hand, which shows that the throw key
  // goes by objectInHand and not by HeldItem.
  player->objectInHand = false;
  player->playerState = PlayerStates::Idle;
  Press(engine::TouchControls::kThrow);
  // Longer than the 0.35 s in which a real throw lets go, so a delayed throw would be noticed too.
  Seconds(0.5);
  EXPECT_FALSE(Heard(SoundState::Throw));
  EXPECT_EQ(player->playerState, PlayerStates::Idle);
  EXPECT_NE(panel->HeldItem(), nullptr);
}

class ControlPanelStartTest : public ControlPanelTest, public ::testing::WithParamInterface<int> {};

TEST_P(ControlPanelStartTest, TheTutorialStartsWithTheActionButtonsHidden) {
  UserPrefs::player.CurrentLevel = GetParam();
  UserPrefs::isHintTriggerTime = false;
  engine::GameObject* object = world.CreateGameObject("SecondPanel");
  std::vector<engine::GameObject*> buttons;
  {
    engine::World::Batch batch(world);
    auto* second = object->AddComponent<ControlPanel>();
    // Looping over the addresses of the fields creates each button and assigns it in one place.
    // The plain pointers are kept as well, for the check at the end.
    for (auto* field : {&second->interactionButton, &second->crouchButton, &second->throwButton,
                        &second->jumpButton, &second->revealButton}) {
      buttons.push_back(world.CreateGameObject("Button", object->transform()));
      *field = buttons.back();
    }
  }
  // Any value but 6 would do: it is set before the object is switched off and on, so the 6 below
  // has to come from enabling.
  UserPrefs::currentPlayerSpeed = 9;
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(UserPrefs::currentPlayerSpeed, 6);  // enabling resets the walking speed
  Seconds(0.2);
  // For level 0 the right side is false and all five buttons must be hidden; for level 4 it is
  // true and all five must be showing.
  for (engine::GameObject* button : buttons) EXPECT_EQ(button->activeSelf(), GetParam() != 0);
  EXPECT_TRUE(UserPrefs::isHintTriggerTime);
  EXPECT_TRUE(UserPrefs::isItemReveal);
  // Looks up the pending calls by method name, so the test need not wait until they fire.
  EXPECT_TRUE(object->GetComponent<ControlPanel>()->IsInvoking("AnimateHintButton"));
  EXPECT_TRUE(object->GetComponent<ControlPanel>()->IsInvoking("EnableRevealButton"));
  EXPECT_TRUE(Heard(SoundState::PowerUpGrabSoundStop));
}

INSTANTIATE_TEST_SUITE_P(Levels, ControlPanelStartTest, ::testing::Values(0, 4));

// One row of the lock table: the lock on the drawer, the name of the item to hold, and the
// expected result. The message is compared only when the drawer stays shut; a row that opens
// expects no message at all.
struct LockCase {
  UnLockedOn lock;
  const char* held;  // empty: nothing in hand
  bool opens;
  SoundState cue;
  const char* message;  // empty: none
};

class ControlPanelLockTest : public ControlPanelTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(ControlPanelLockTest, TheLockDecidesWhetherTheDrawerOpensAndWhatIsSaid) {
  const LockCase& c = GetParam();
  // The name matters: the drawer DrawerOpen1 is expected to end in the animation state
  // DrawerOpen1, just as DrawerOpen2 does in the scanner test.
  engine::GameObject* drawer = Thing("DrawerOpen1");
  auto* target = drawer->AddComponent<InteractableObjects>();
  target->animationObject = AnimationObject::Drawer;
  target->unLockWith = c.lock;
  engine::GameObject* key = std::string(c.held).empty() ? nullptr : Hold(c.held);
  // An unusual scale, so that finding 2 on the key later proves finalScale was applied when the
  // key went into the lock.
  if (key) key->GetComponent<InteractableObjects>()->finalScale = {2, 2, 2};
  // Forgets the sounds of picking up the key, so that Heard answers for the use of the lock.
  cues.clear();

  LookAt(drawer);
  Press(engine::TouchControls::kUse);
  EXPECT_TRUE(Heard(c.cue));
  if (c.opens) {
    // The lock is cleared and the key handed over in the same step as the press; the opening
    // animation alone waits.
    EXPECT_EQ(target->unLockWith, UnLockedOn::None);
    EXPECT_EQ(target->currentAnimationState, AnimationState::None);  // opens 0.25 s later
    if (key) {
      EXPECT_EQ(key->transform()->parent(), drawer->transform());
      EXPECT_FLOAT_EQ(key->transform()->localScale().x, 2);
      EXPECT_TRUE(Assigned().empty());
      EXPECT_EQ(panel->HeldItem(), nullptr);
    }
    Seconds(0.25);
    EXPECT_EQ(target->currentAnimationState, AnimationState::DrawerOpen1);
    EXPECT_EQ(target->whoTriggered.Get(), player->transform());
    EXPECT_TRUE(hud->lastMessages().empty());
  } else {
    // Twice the opening delay, so a drawer that opened late in spite of its lock would be caught.
    Seconds(0.5);
    EXPECT_EQ(target->unLockWith, c.lock);
    EXPECT_EQ(target->currentAnimationState, AnimationState::None);
    EXPECT_EQ(hud->lastMessages(), (std::deque<std::string>{c.message}));
    // A refused item is not used up: it stays in the hand, unlike a key that opened the lock.
    if (key) {
      EXPECT_EQ(panel->HeldItem(), key);
    }
  }
}

// The item need not match the lock by name: a hammer opens the red key's lock and a lock pick the
// crowbar's. Both Permanent rows refuse, with and without an item. A wrong item gives the same
// kind of message as an empty hand, naming the lock's own key, and the card lock has its own pair
// of sounds.
INSTANTIATE_TEST_SUITE_P(
    Locks, ControlPanelLockTest,
    ::testing::Values(LockCase{UnLockedOn::MasterKeyRed, "MasterKeyRed", true, SoundState::DoorUnlocking, ""},
                      LockCase{UnLockedOn::MasterKeyRed, "Hammer", true, SoundState::DoorUnlocking, ""},
                      LockCase{UnLockedOn::BlueCard, "BlueCard", true, SoundState::ControlPanelUnlockSound, ""},
                      LockCase{UnLockedOn::Crowbar, "LockPick", true, SoundState::DoorUnlocking, ""},
                      LockCase{UnLockedOn::Permanent, "Hammer", false, SoundState::DoorLockedSound, "Permanently Locked"},
                      LockCase{UnLockedOn::Permanent, "", false, SoundState::DoorLockedSound, "Permanently Locked"},
                      LockCase{UnLockedOn::MasterKeyGreen, "", false, SoundState::DoorLockedSound,
                               "Use MasterKeyGreen to unlock"},
                      LockCase{UnLockedOn::BlueCard, "Glue", false, SoundState::ControlPanelLockSound,
                               "Use BlueCard to unlock"}));

TEST_F(ControlPanelTest, AFooledScannerOpensTheNextLockWithoutItsKeyOnce) {
  engine::GameObject* drawer = Thing("DrawerOpen2");
  auto* target = drawer->AddComponent<InteractableObjects>();
  target->animationObject = AnimationObject::Drawer;
  target->unLockWith = UnLockedOn::MasterKeyBlue;
  // Nothing is in the hand, so this flag alone has to open the blue lock. It is spent in doing so,
  // and the next lock needs its key again.
  panel->isBiometricActive = true;
  LookAt(drawer);
  Press(engine::TouchControls::kUse);
  Seconds(0.3);
  EXPECT_EQ(target->currentAnimationState, AnimationState::DrawerOpen2);
  EXPECT_FALSE(panel->isBiometricActive);
}

TEST_F(ControlPanelTest, ACakeUsedOnNothingIsEatenByTheScientistButOnAWallItIsKept) {
  engine::GameObject* cake = Hold("Cake");
  // A Ref turns false once its object is destroyed, which a plain pointer cannot show. The
  // variable cake must not be followed after the second press.
  const engine::Ref<engine::GameObject> eaten = cake;
  LookAt(Thing("Wall"));
  Press(engine::TouchControls::kUse);
  Seconds(0.1);
  EXPECT_EQ(panel->HeldItem(), cake);
  EXPECT_TRUE(scientist->reactions.empty());

  // Having nothing in sight is what makes the use key offer the held item to the scientist; with
  // the wall in sight the same press did nothing.
  LookAt(nullptr);
  Press(engine::TouchControls::kUse);
  EXPECT_EQ(scientist->reactions, (std::vector<std::string>{"AnimCake"}));
  EXPECT_EQ(panel->HeldItem(), nullptr);
  EXPECT_FALSE(player->objectInHand);
  EXPECT_TRUE(Assigned().empty());
  EXPECT_FALSE(eaten);
}

TEST_F(ControlPanelTest, AnItemThatIsNoTreatStaysInTheHandWhenUsedOnNothing) {
  // The steps match the second half of the cake test, so the different result comes from the item
  // alone.
  Hold("Hammer");
  LookAt(nullptr);
  Press(engine::TouchControls::kUse);
  EXPECT_NE(panel->HeldItem(), nullptr);
  EXPECT_TRUE(scientist->reactions.empty());
}

TEST_F(ControlPanelTest, CrouchTogglesTheCapsuleHeightAndStaysInTheCrouchingState) {
  auto* capsule = player->gameObject()->AddComponent<engine::CapsuleCollider>();
  // The two round ends take up 0.6 of the height, so both 0.92 and 1.3 still describe a proper
  // capsule.
  capsule->SetRadius(0.3f);
  Press(engine::TouchControls::kCrouch);
  EXPECT_TRUE(player->isCrouching);
  EXPECT_FLOAT_EQ(capsule->height(), 0.92f);
  EXPECT_EQ(player->playerState, PlayerStates::Crouching);
  EXPECT_TRUE(Heard(SoundState::Crouch));
  Press(engine::TouchControls::kCrouch);
  EXPECT_FALSE(player->isCrouching);
  EXPECT_FLOAT_EQ(capsule->height(), 1.3f);
  // Standing up does not bring back another state, so isCrouching and the capsule's height tell
  // the two postures apart, not playerState.
  EXPECT_EQ(player->playerState, PlayerStates::Crouching);
}

TEST_F(ControlPanelTest, OnlyOneButtonIsHandledPerFrameInTheOrderUseThrowCrouch) {
  Hold("Hammer");
  cues.clear();
  engine::TouchControls& controls = engine::TouchControls::Get(world);
  LookAt(nullptr);
  // Both keys go down before a single tick, so the panel meets them in the same frame. They are
  // released before the next tick, so the crouch that lost is not picked up one frame later.
  controls.PressKey(engine::TouchControls::kThrow);
  controls.PressKey(engine::TouchControls::kCrouch);
  Ticks(1);
  controls.ReleaseKey(engine::TouchControls::kThrow);
  controls.ReleaseKey(engine::TouchControls::kCrouch);
  Ticks(1);
  EXPECT_TRUE(Heard(SoundState::Throw));
  EXPECT_FALSE(Heard(SoundState::Crouch));
  EXPECT_FALSE(player->isCrouching);
}

struct CountdownCase {
  float seconds;
  const char* shown;
};

class ControlPanelCountdownFormatTest : public ControlPanelTest, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(ControlPanelCountdownFormatTest, ShowsWholeMinutesAndSeconds) {
  auto* label = world.CreateGameObject("SpeedTimer")->AddComponent<engine::Text>();
  panel->speedTimer = label;
  // Called with the number directly, so the formatting is tested apart from the counting down.
  panel->DisplaySpeedBoostTime(GetParam().seconds);
  EXPECT_EQ(label->text, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Formats, ControlPanelCountdownFormatTest,
                         ::testing::Values(CountdownCase{90.5f, "01:30"}, CountdownCase{0, "00:00"},
                                           CountdownCase{59.99f, "00:59"}, CountdownCase{600, "10:00"},
                                           CountdownCase{-3, "00:00"}));

TEST_F(ControlPanelTest, TheCountdownsRunDownWithTheFramesAndStopAtZero) {
  auto* sleepLabel = world.CreateGameObject("SleepTimer")->AddComponent<engine::Text>();
  panel->sleepTimer = sleepLabel;
  // After 1 s about 1.5 s remain, shown as 00:01. Two more seconds would lead to -0.5, so the last
  // check proves that the value stops at zero.
  panel->sleepTimeDuration = 2.5f;
  Seconds(1);
  EXPECT_EQ(sleepLabel->text, "00:01");
  Seconds(2);
  EXPECT_FLOAT_EQ(panel->sleepTimeDuration, 0);
  EXPECT_EQ(sleepLabel->text, "00:00");
}

TEST_F(ControlPanelTest, TheRevealButtonBecomesUsableThirtySecondsAfterThePickupThatRestartedIt) {
  engine::GameObject* reveal = world.CreateGameObject("RevealButton");
  auto* touch = reveal->AddComponent<engine::TouchButton>();
  touch->key = "R";
  touch->SetEnabled(false);
  panel->revealButton = reveal;
  // Hidden first, so that the restart has to be what shows the timer again.
  panel->timer->gameObject()->SetActive(false);

  Seconds(20);
  panel->EnableRevealButtonOnItemPickUp();  // restarts the wait
  EXPECT_TRUE(panel->timer->gameObject()->activeSelf());
  EXPECT_FALSE(UserPrefs::isItemReveal);
  // Half a second into the new wait 29.5 s remain, and the fraction is cut off.
  Seconds(0.5);
  EXPECT_EQ(panel->timer->text, "00:29");
  // This makes 21 s since the restart and 41 s since the test began, so the first wait would have
  // ended long ago while the second has 9 s to go.
  Seconds(20.5);
  EXPECT_FALSE(touch->enabled());  // the first wait was cancelled
  // 21 + 9.2 is 30.2 s after the restart, just past the end of the second wait.
  Seconds(9.2);
  EXPECT_TRUE(touch->enabled());
  EXPECT_FALSE(panel->timer->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(panel->timeDuration, 0);
}

TEST_F(ControlPanelTest, TheFinishedPrankSendsTheScientistAndTypesTheLastHint) {
  engine::GameObject* prank = Thing("TableCloth");
  engine::GameObject* reveal = world.CreateGameObject("RevealButton");
  panel->revealButton = reveal;
  // Whatever is in sight when the prank finishes becomes the objective the scientist is sent to.
  LookAt(prank);
  panel->MoveEnemyToObjective();
  EXPECT_TRUE(level->objectiveComplete);
  EXPECT_EQ(level->objectiveTransform.Get(), prank->transform());
  EXPECT_EQ(scientist->reactions, (std::vector<std::string>{"SetEnemyDestination"}));
  EXPECT_FALSE(reveal->activeSelf());
  EXPECT_TRUE(UserPrefs::isItemReveal);
  EXPECT_FALSE(panel->IsInvoking("AnimateHintButton"));
  EXPECT_EQ(hud->hintLbl->text, "");
  const std::string line = "Leave the house or hide";
  // The line has 23 characters; at 0.055 s each that allows about 1.27 s. At half of that the text
  // must still be incomplete, and a further 1.27 s is ample for the rest.
  Seconds(line.size() * 0.055 / 2);
  EXPECT_LT(hud->hintLbl->text.size(), line.size());
  EXPECT_EQ(line.rfind(hud->hintLbl->text, 0), 0u);  // typed from the start
  Seconds(line.size() * 0.055);
  EXPECT_EQ(hud->hintLbl->text, line);
  EXPECT_TRUE(Heard(SoundState::TextTyping));
}

TEST_F(ControlPanelTest, TheFailureDelayReportsTheLevelLostAfterAQuarterSecond) {
  panel->StartCoroutine(panel->LevelFailDelay());
  Seconds(0.2);
  EXPECT_FALSE(hud->levelOutcome().has_value());
  Seconds(0.1);
  // An outcome that is set and false means the level was lost, which differs from the unset
  // outcome checked at 0.2 s.
  EXPECT_EQ(hud->levelOutcome(), std::optional<bool>(false));
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

/// The reveal button's rewarded video through the real ad broker and a scripted advertising SDK.
class RevealByVideoTest : public ControlPanelTest {
 protected:
  // Types and services are registered first and the broker is made last, so that what it is built
  // from is already in the world. This must be done by the time the base SetUp returns, because
  // SetUp uses ads right after that.
  void BeforeLevel() override {
    engine::RegisterEngineTypes(world.types());
    RegisterCoreTypes(world.types());
    RegisterMenusTypes(world.types());
    RegisterHudTypes(world.types());
    RegisterServicesTypes(world.types());
    // One object serves both analytics interfaces, so everything reported ends up in a single list
    // of records.
    world.SetService<engine::AnalyticsService>(analytics);
    world.SetService<engine::EngineAnalytics>(analytics);
    world.SetService<engine::DeviceInfo>(std::make_shared<engine::FakeDeviceInfo>());
    sdk = std::make_shared<engine::ScriptedAdsSdk>(world);
    world.SetService<engine::AdsSdk>(sdk);
    engine::AudioEvents::Install(world, std::make_unique<engine::RecordingAudio>());
    ads = ads_testing::MakeBrokerOnMainCanvas(world, content);
    ASSERT_NE(ads, nullptr);
  }

  void SetUp() override {
    ControlPanelTest::SetUp();
    ads->InitializeAds.Raise();
    // Start-up takes a number of frames. The limit of 500 ticks turns a start that never finishes
    // into a failed check instead of an endless loop.
    for (int i = 0; i < 500 && !ads->AdsInitialized(); ++i) Ticks(1);
    ASSERT_TRUE(ads->AdsInitialized());
    Seconds(0.1);
    revealButton = world.CreateGameObject("RevealButton", panel->transform());
    touch = revealButton->AddComponent<engine::TouchButton>();
    touch->key = "R";
    panel->revealButton = revealButton;
    // RevealLogged looks for this number in the name of the record, so the two must be changed
    // together.
    UserPrefs::player.CurrentLevel = 7;
    script->scriptName = "GiftBoxLevel";
  }

  bool RevealLogged() const {
    for (const auto& record : analytics->Records())
      if (record.channel == engine::AnalyticsRecord::kEngineChannel && record.name == "Reveal Item: 7") return true;
    return false;
  }

  // Built from the base fixture's world, which outlives it because base members are destroyed
  // after those of the derived class.
  engine::ContentLoader content{world};
  std::shared_ptr<engine::MemoryAnalytics> analytics = std::make_shared<engine::MemoryAnalytics>();
  std::shared_ptr<engine::ScriptedAdsSdk> sdk;
  AdsManager* ads = nullptr;
  engine::GameObject* revealButton = nullptr;
  engine::TouchButton* touch = nullptr;
};

TEST_F(RevealByVideoTest, AWatchedVideoRaisesTheRevealRequestOnceAndDisablesTheButton) {
  Hold("PaperCutter");
  script->reveals.clear();
  // Both flags are set by hand so that the reveal can be seen to clear them.
  panel->isThrow = true;
  panel->isPickUp = true;
  Press(engine::TouchControls::kReveal);
  EXPECT_TRUE(panel->revealVideoPending());
  EXPECT_TRUE(script->reveals.empty());  // no reward yet, no reveal

  for (int i = 0; i < 500 && panel->revealVideoPending(); ++i) Ticks(1);
  EXPECT_FALSE(panel->revealVideoPending());
  EXPECT_EQ(script->reveals, (std::vector<std::string>{"PaperCutter"}));
  EXPECT_FALSE(panel->isThrow);
  EXPECT_FALSE(panel->isPickUp);
  EXPECT_FALSE(touch->enabled());
  EXPECT_TRUE(RevealLogged());

  // A later reward meant for another screen does not reveal again.
  AdsManager::OnRewardedAdShown().Raise();
  EXPECT_EQ(script->reveals.size(), 1u);
}

TEST_F(RevealByVideoTest, AVideoThatFailsRevealsNothing) {
  // Set before the press, so the video requested by the reveal button fails to load.
  sdk->SetDefault(engine::ScriptedAd::LoadFail);
  Press(engine::TouchControls::kReveal);
  Seconds(6);
  EXPECT_TRUE(script->reveals.empty());
  EXPECT_FALSE(RevealLogged());
}

TEST_F(RevealByVideoTest, WhileARevealIsShownTheButtonAsksForNoVideo) {
  panel->isReveal = true;
  // Setting up the ads may already have caused requests, so the count is compared with its earlier
  // value and not with zero.
  const size_t loads = sdk->loadRequests();
  Press(engine::TouchControls::kReveal);
  EXPECT_FALSE(panel->revealVideoPending());
  EXPECT_EQ(sdk->loadRequests(), loads);
}

/// The in-level interface template, read strictly by the real loader and played through.
class InLevelUIContentTest : public ControlPanelTest {
 protected:
  void BeforeLevel() override {
    engine::RegisterEngineTypes(world.types());
    RegisterCoreTypes(world.types());
    RegisterMenusTypes(world.types());
    RegisterGameplayTypes(world.types());
    RegisterHudTypes(world.types());
    RegisterEconomyTypes(world.types());
    content.SetStrict(true);
  }
  void SetUp() override {
    ControlPanelTest::SetUp();
    hud->gameObject()->SetActive(false);  // the hand-made interface gives way to the template's
    ui = content.InstantiateTemplate("gameplay/InLevelUI");
    // ADD_FAILURE does not stop the test, so all loading errors are listed in one run before the
    // null check below can end the setup.
    for (const auto& e : content.errors()) ADD_FAILURE() << e.file << " " << e.objectPath << " " << e.field << ": " << e.message;
    ASSERT_NE(ui, nullptr);
    // Points the level at the loaded interface in place of the one switched off above.
    level->uiManager = ui;
    templateHud = ui->GetComponent<UIManager>();
    templatePanel = ui->GetComponentInChildren<ControlPanel>(true);
    ASSERT_NE(templateHud, nullptr);
    ASSERT_NE(templatePanel, nullptr);
    Seconds(0.2);
  }

  engine::ContentLoader content{world};
  engine::GameObject* ui = nullptr;
  UIManager* templateHud = nullptr;
  ControlPanel* templatePanel = nullptr;
};

TEST_F(InLevelUIContentTest, EveryReferenceOfThePanelAndTheHudIsWired) {
  EXPECT_EQ(templatePanel->playerController.Get(), player);
  ASSERT_NE(templatePanel->inventoryController.Get(), nullptr);
  EXPECT_EQ(templatePanel->inventoryPanel->name(), "InventoryPanel");
  EXPECT_EQ(templatePanel->uiManager.Get(), templateHud);
  for (const auto* ref : {&templatePanel->touchPad, &templatePanel->joystick, &templatePanel->interactionButton,
                          &templatePanel->crouchButton, &templatePanel->throwButton, &templatePanel->jumpButton,
                          &templatePanel->interactionPoint, &templatePanel->HintButton, &templatePanel->LoadingImg,
                          &templatePanel->revealButton})
    EXPECT_TRUE(*ref);
  EXPECT_TRUE(templatePanel->timer && templatePanel->speedTimer && templatePanel->sleepTimer);
  EXPECT_EQ(templateHud->controlPanelObj.Get(), templatePanel);
  EXPECT_TRUE(templateHud->hintLbl && templateHud->taskImage && templateHud->HintBar && templateHud->AlertEffect);
  EXPECT_TRUE(templateHud->offScreenIndicator->activeSelf());
  // The four action buttons report the keys the panel reads.
  std::vector<std::string> keys;
  for (const auto* ref : {&templatePanel->interactionButton, &templatePanel->throwButton, &templatePanel->crouchButton,
                          &templatePanel->revealButton})
    keys.push_back((*ref)->GetComponent<engine::TouchButton>()->key);
  EXPECT_EQ(keys, (std::vector<std::string>{"U", "T", "C", "R"}));
  // The reveal button starts out unusable; the panel enables it when its wait is over.
  EXPECT_FALSE(templatePanel->revealButton->GetComponent<engine::TouchButton>()->enabled());
}

TEST_F(InLevelUIContentTest, ALockedDrawerShowsItsMessageWhichRemovesItself) {
  engine::GameObject* drawer = Thing("DrawerOpen3");
  auto* target = drawer->AddComponent<InteractableObjects>();
  target->animationObject = AnimationObject::Drawer;
  target->unLockWith = UnLockedOn::Permanent;
  LookAt(drawer);
  Press(engine::TouchControls::kUse);
  EXPECT_EQ(templateHud->lastMessages(), (std::deque<std::string>{"Permanently Locked"}));
  // lastMessages tells what the HUD was asked to say, while this collects the text of the message
  // objects present in the world at the moment of the call, which is how their removal can be
  // seen.
  const auto shown = [this] {
    std::vector<std::string> texts;
    for (GenericMiniMessage* m : world.FindObjectsOfType<GenericMiniMessage>())
      if (m->messageLbl) texts.push_back(m->messageLbl->text);
    return texts;
  };
  EXPECT_EQ(shown(), (std::vector<std::string>{"Permanently Locked"}));
  Seconds(2);
  EXPECT_TRUE(shown().empty());
}

TEST_F(InLevelUIContentTest, APickedUpItemFillsTheFirstSlotOfTheTemplatesInventory) {
  engine::GameObject* glue = Item("Glue");
  LookAt(glue);
  Press(engine::TouchControls::kUse);
  // Well past the 0.25 s pickup delay.
  Seconds(0.6);
  EXPECT_EQ(templatePanel->HeldItem(), glue);
  EXPECT_EQ(templatePanel->inventoryController->assignedItem, (std::vector<std::string>{"Glue"}));
}

}  // namespace
}  // namespace game
