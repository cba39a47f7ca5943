/*
 * Checks the ride between basement and house: the player is moved behind a loading overlay, the
 * tutorial is completed when its conditions hold, and the elevator door starts the way up. The
 * fixture links player, interface and level script through one level controller. Tests start a
 * ride, advance simulated time in frames of 0.02 s and look on both sides of each delay. UserPrefs
 * is static state shared between tests, so it is reset before and after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/UserPrefs.h"
#include "gameplay/BasementManager.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/ElevatorDoorDetection.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/PlayerController.h"
#include "hud/UIManager.h"
#include "missions/ILevelScript.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace game {
namespace {

// The fixed points of the house: the ground-floor elevator exit and the basement landing.
const engine::Vec3 kHouse(-98.089645f, 3.6524067f, -240.02779f);
const engine::Vec3 kBasement(-93.590004f, -19.800913f, -239.9411f);
// Somewhere in the basement away from the landing, next to the elevator door.
const engine::Vec3 kBasementCorner(-90, -19.8f, -230);

/// Stands in for the tutorial's level script: its last-step flag and the step that finishes it.
class TutorialScript : public engine::Component, public ILevelScript {
 public:
  static void Describe(engine::TypeBuilder<TutorialScript>& t) {
    // Makes the step reachable by its name for code that does not know this test class.
    t.Operation("TutorialDone", &TutorialScript::TutorialDone);
  }
  std::string_view LevelScriptName() const override { return "TurorialLevel"; }
  void MissionCheck(engine::GameObject*, engine::GameObject*) override {}
  // Hands out the address of the flag itself, so a reader sees the value the test set last; an
  // unknown name gives null.
  bool* Flag(std::string_view name) override { return name == "isLastStep" ? &isLastStep : nullptr; }
  // Counts the calls instead of setting a flag, so a second call would show.
  void TutorialDone() { ++done; }

  bool isLastStep = false;
  int done = 0;
};

/// A level controller with a player (its controller disabled), an in-level interface whose
/// interaction controller holds the loading overlay and six pointing hands, and the basement
/// manager, which finds both through the level controller.
class BasementManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UserPrefs::Reset();
    UserPrefs::player.CurrentLevel = 4;
    // Lives until the end of SetUp, so the objects are created and linked within one batch.
    engine::World::Batch batch(world);
    level = world.CreateGameObject("GameplayManager")->AddComponent<GameplayManager>();

    player = world.CreateGameObject("Player");
    player->transform()->SetPosition(kBasementCorner);
    // Positions are compared to a thousandth, so the controller must not move the player on its
    // own.
    player->AddComponent<PlayerController>()->SetEnabled(false);
    player->AddComponent<engine::BoxCollider>();
    // There is no floor in this scene; a body that is not kinematic would fall under gravity.
    player->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    level->playerCharacter = player;

    engine::GameObject* ui = world.CreateGameObject("InLevelUI");
    UIManager* hud = ui->AddComponent<UIManager>();
    hud->SetEnabled(false);
    controls = ui->AddComponent<ControlPanel>();
    controls->SetEnabled(false);
    hud->controlPanelObj = controls;
    overlay = world.CreateGameObject("LoadingImg", ui->transform());
    overlay->SetActive(false);
    controls->LoadingImg = overlay;
    // Six are needed because the tests look at index 5, the last one.
    for (int i = 0; i < 6; ++i)
      controls->PointerHand.push_back(world.CreateGameObject("Hand" + std::to_string(i), ui->transform()));
    level->uiManager = ui;

    engine::GameObject* levelObject = world.CreateGameObject("Level0");
    tutorial = levelObject->AddComponent<TutorialScript>();
    level->currentLevelObject = levelObject;

    basement = world.CreateGameObject("BasementManager")->AddComponent<BasementManager>();
  }
  void TearDown() override { UserPrefs::Reset(); }

  void Advance(double seconds) {
    // Adding 0.5 rounds to the nearest frame count. 1.2 s gives 60 frames, and a quotient that
    // falls just short of a whole number through floating point does not lose a frame.
    for (int frames = static_cast<int>(seconds / 0.02 + 0.5); frames > 0; --frames) world.Tick(0.02);
  }
  engine::Vec3 PlayerPosition() const { return player->transform()->position(); }
  bool HandFiveShown() const { return controls->PointerHand[5]->activeSelf(); }

  engine::World world;
  GameplayManager* level = nullptr;
  engine::GameObject* player = nullptr;
  ControlPanel* controls = nullptr;
  engine::GameObject* overlay = nullptr;
  TutorialScript* tutorial = nullptr;
  BasementManager* basement = nullptr;
};

void ExpectAt(const engine::Vec3& actual, const engine::Vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(BasementManagerTest, UpToTheHouseAndDownAgainBehindTheOverlay) {
  basement->PlayerPositionChangeHouse();
  EXPECT_TRUE(overlay->activeSelf());
  // The checks fall at 1.2, 1.4 and 1.6 s after the call: not yet moved, moved but still covered,
  // uncovered.
  Advance(1.2);
  ExpectAt(PlayerPosition(), kBasementCorner);
  EXPECT_TRUE(HandFiveShown());
  Advance(0.2);
  ExpectAt(PlayerPosition(), kHouse);
  EXPECT_FALSE(HandFiveShown());
  EXPECT_TRUE(overlay->activeSelf()) << "the overlay stays until 1.5 s";
  Advance(0.2);
  EXPECT_FALSE(overlay->activeSelf());
  // A ride that left another time scale behind would change the pace of the level after it.
  EXPECT_EQ(world.time().timeScale(), 1.0);
  EXPECT_EQ(basement->playerCharacter.Get(), player->GetComponent<PlayerController>());

  // The way up has hidden the hand, so it is shown again to see what the way down does with it.
  controls->PointerHand[5]->SetActive(true);
  basement->PlayerPositionBasement();
  EXPECT_TRUE(overlay->activeSelf());
  // On the way down the checks fall at 1.3, 1.5 and 1.7 s.
  Advance(1.3);
  ExpectAt(PlayerPosition(), kHouse);
  Advance(0.2);
  ExpectAt(PlayerPosition(), kBasement);
  EXPECT_TRUE(HandFiveShown()) << "only the way up hides the elevator hand";
  Advance(0.2);
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_EQ(world.time().timeScale(), 1.0);
}

TEST_F(BasementManagerTest, TheWayUpFinishesTheTutorialOnlyAtItsLastStep) {
  struct Case {
    int level;
    bool lastStep;
    int done;
  };
  // Level 0 and the last step are both required: dropping either one leaves the count at 0.
  const Case cases[] = {{0, true, 1}, {0, false, 0}, {4, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + (c.lastStep ? ", last step" : ""));
    UserPrefs::player.CurrentLevel = c.level;
    tutorial->isLastStep = c.lastStep;
    tutorial->done = 0;
    basement->PlayerPositionChangeHouse();
    // Checked before a frame has run, and again after the ride to show that the step is not
    // repeated.
    EXPECT_EQ(tutorial->done, c.done) << "at once, not after the move";
    Advance(1.6);
    EXPECT_EQ(tutorial->done, c.done);
  }
  // The same level and flag that finished the tutorial on the way up must have no effect on the
  // way down.
  UserPrefs::player.CurrentLevel = 0;
  tutorial->isLastStep = true;
  tutorial->done = 0;
  basement->PlayerPositionBasement();
  Advance(1.6);
  EXPECT_EQ(tutorial->done, 0);
}

TEST_F(BasementManagerTest, TheElevatorDoorTakesThePlayerUpOncePerLevel) {
  engine::GameObject* door = world.CreateGameObject("ElevatorDoor");
  // Six units from the player's corner, so the player does not stand in the doorway from the
  // start.
  door->transform()->SetPosition(kBasementCorner + engine::Vec3(0, 0, 6));
  door->transform()->SetLocalScale(engine::Vec3(2, 2, 2));
  door->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  ElevatorDoorDetection* detector = door->AddComponent<ElevatorDoorDetection>();
  detector->basementManager = basement;

  // Another object walking in does not start the ride.
  engine::GameObject* box = world.CreateGameObject("Box");
  box->transform()->SetPosition(kBasementCorner + engine::Vec3(3, 0, 0));
  box->AddComponent<engine::BoxCollider>();
  box->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  // Lets some frames pass with the box outside, so that moving it afterwards is a real entry into
  // the trigger.
  Advance(0.1);
  box->transform()->SetPosition(door->transform()->position());
  Advance(0.1);
  EXPECT_FALSE(detector->isTrigger);

  player->transform()->SetPosition(door->transform()->position());
  Advance(0.1);
  EXPECT_TRUE(detector->isTrigger);
  // Together with the 0.1 s above this makes 3.9 s since the player was put in the doorway; the
  // next 0.2 s crosses the 4 s mark.
  Advance(3.8);
  EXPECT_FALSE(overlay->activeSelf()) << "the ride takes 4 s";
  Advance(0.2);
  EXPECT_TRUE(overlay->activeSelf());
  // The overlay marks the start of the usual ride, so another 1.6 s covers the move to the house.
  Advance(1.6);
  ExpectAt(PlayerPosition(), kHouse);

  // Back in the basement and through the door again: nothing more.
  player->transform()->SetPosition(kBasementCorner);
  // The player has to be seen outside first, otherwise the return to the door would not count as
  // entering again.
  Advance(0.1);
  player->transform()->SetPosition(door->transform()->position());
  // A second ride would be over after 4 + 1.5 s with its overlay hidden again, so at 6 s it is the
  // position that would give it away.
  Advance(6.0);
  ExpectAt(PlayerPosition(), door->transform()->position());
  EXPECT_FALSE(overlay->activeSelf());
}

}  // namespace
}  // namespace game
