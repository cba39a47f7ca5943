// The house's pickups, placements and props, each on the objects it acts on.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "../gameplay/PlayerFixture.h"
#include "core/UserPrefs.h"
#include "enemy/EnablePianoSound.h"
#include "enemy/EnergyBottlePlacement.h"
#include "enemy/EnergyDrink.h"
#include "enemy/HintBottle.h"
#include "enemy/HintBottlePlacement.h"
#include "enemy/LookAtAri.h"
#include "enemy/ObjectRotator.h"
#include "enemy/OnHolograph.h"
#include "enemy/PowerUpsPlacement.h"
#include "enemy/PropsAnimations.h"
#include "enemy/RandomToolsPlacement.h"
#include "enemy/RotateBehaviour.h"
#include "enemy/RotateObject.h"
#include "enemy/SlicerObject.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/graphics/MeshData.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace game {
namespace {

// Length of one tick in seconds; speeds and waits below are worked out from it.
constexpr double kStep = 0.02;

// Compares the distance between two points with the tolerance, not each coordinate on its own.
bool Near(const engine::Vec3& a, const engine::Vec3& b, float tolerance = 1e-3f) {
  return glm::length(a - b) < tolerance;
}

/// A holder of a placement with `children` empty children, as the house places them.
template <class Placement>
Placement* MakePlacement(engine::World& world, int children = 2) {
  engine::GameObject* holder = world.CreateGameObject("Placement");
  // The holder stays inactive until it is complete, so the placement starts with its children
  // already there.
  holder->SetActive(false);
  for (int i = 0; i < children; ++i) world.CreateGameObject("Child" + std::to_string(i), holder->transform());
  auto* placement = holder->AddComponent<Placement>();
  holder->SetActive(true);
  return placement;
}

// Reads the child's own active flag, whatever its parents are set to. The index must be below the
// child count.
bool ChildActive(engine::Component* placement, int index) {
  return placement->transform()->GetChild(index)->gameObject()->activeSelf();
}

// --- placements ----------------------------------------------------------------------------------

TEST(PlacementTest, TheOptionalEnergyBottleTurnsUpInAboutOneLevelInSix) {
  engine::World world;
  // A fixed seed makes the draws the same on each run, so the bounds below cannot fail by chance
  // from one run to the next.
  world.random().Seed(7);
  std::vector<EnergyBottlePlacement*> placements;
  for (int i = 0; i < 1200; ++i) placements.push_back(MakePlacement<EnergyBottlePlacement>(world));
  world.Tick(kStep);
  int shown = 0;
  for (auto* p : placements) {
    EXPECT_TRUE(ChildActive(p, 0)) << "the first child is the spot, never touched";
    shown += ChildActive(p, 1);
  }
  // 200 expected; five standard deviations (about 13 each) either side.
  EXPECT_GT(shown, 135);
  EXPECT_LT(shown, 265);
}

TEST(PlacementTest, RandomToolsTurnUpOnlyWhenThereAreEnoughToChooseFrom) {
  struct Case {
    int listed, wanted, minShown, maxShown;
  };
  // With 8 or 5 tools listed and 5 wanted, between 1 and 5 turn up, since draws can repeat. With
  // only 3 listed for 5 wanted nothing is shown at all, not even the three. A wanted number of 0
  // or -2 also shows nothing.
  for (const Case c : {Case{8, 5, 1, 5}, Case{5, 5, 1, 5}, Case{3, 5, 0, 0}, Case{8, 0, 0, 0}, Case{8, -2, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.listed) + " tools, " + std::to_string(c.wanted) + " wanted");
    engine::World world;
    engine::GameObject* holder = world.CreateGameObject("RandomToolsPlacement");
    // Inactive while the list is filled, so the placement makes its choice from the full list.
    holder->SetActive(false);
    auto* placement = holder->AddComponent<RandomToolsPlacement>();
    placement->totalNumberOfActiveTools = c.wanted;
    std::vector<engine::GameObject*> tools;
    for (int i = 0; i < c.listed; ++i) {
      tools.push_back(world.CreateGameObject("Tool" + std::to_string(i)));
      // The tools begin hidden, so each one found active was turned on by the placement.
      tools.back()->SetActive(false);
      placement->randomTools.push_back(tools.back());
    }
    holder->SetActive(true);
    world.Tick(kStep);
    int shown = 0;
    for (auto* tool : tools) shown += tool->activeSelf();
    EXPECT_GE(shown, c.minShown);
    EXPECT_LE(shown, c.maxShown);
  }
}

TEST(PlacementTest, RandomToolDrawsMayRepeatSoFewerToolsSometimesTurnUp) {
  int fewer = 0;
  // Each seed gets its own world, which makes 40 separate runs that come out the same each time.
  for (uint64_t seed = 0; seed < 40; ++seed) {
    engine::World world;
    world.random().Seed(seed);
    engine::GameObject* holder = world.CreateGameObject("RandomToolsPlacement");
    holder->SetActive(false);
    // The wanted number is left at its default, which the check for fewer than five below relies
    // on.
    auto* placement = holder->AddComponent<RandomToolsPlacement>();
    for (int i = 0; i < 6; ++i) {
      engine::GameObject* tool = world.CreateGameObject("Tool");
      tool->SetActive(false);
      placement->randomTools.push_back(tool);
    }
    holder->SetActive(true);
    world.Tick(kStep);
    int shown = 0;
    for (const auto& tool : placement->randomTools) shown += tool->activeSelf();
    // Five draws from six tools all differ with a chance of 6x5x4x3x2 / 6^5 = 720 / 7776, about
    // 0.09. Around 36 of the 40 runs should therefore count here, well above the bound of 25.
    fewer += shown < 5;
  }
  // Five draws from six tools repeat in about nine runs out of ten.
  EXPECT_GT(fewer, 25);
}

/// Placements that read the level: its script and the router's power-up guidance.
class LevelPlacementTest : public testing::PlayerFixture {};

TEST_F(LevelPlacementTest, TheHintBottleStaysAwayFromTheSerumAndNoiseMachineLevels) {
  for (const auto& [scriptName, shown] : {std::pair{"SerumXLevel", false}, {"NoiseMachineLevel", false},
                                          {"TurorialLevel", true}, {"BotSpankLevel", true}}) {
    script->scriptName = scriptName;
    // Each script name gets a new placement, so each result is a fresh decision. The bottle child
    // starts active, which means a placement has to turn it off for the two excluded levels.
    auto* placement = MakePlacement<HintBottlePlacement>(world);
    Tick();
    EXPECT_EQ(ChildActive(placement, 1), shown) << scriptName;
  }
}

// The house starts before the objective panel creates the level's content: the placements wait.
TEST_F(LevelPlacementTest, PlacementsThatReadTheLevelWaitForItsContent) {
  // Without a level object the placements have nothing to read, as when the house starts first.
  manager->currentLevelObject = nullptr;
  script->scriptName = "SerumXLevel";
  // Guidance is not skipped at first, so a placement that decided too early would show the
  // power-up, and the check after five ticks would catch it.
  router->isPowerUpSkip = false;
  auto* hint = MakePlacement<HintBottlePlacement>(world);
  auto* powerUp = MakePlacement<PowerUpsPlacement>(world, 1);
  // Hidden by hand, so that both an early and a wrong later decision would be visible as a change.
  powerUp->transform()->GetChild(0)->gameObject()->SetActive(false);
  Tick(5);
  EXPECT_TRUE(ChildActive(hint, 1)) << "untouched while there is no level";
  EXPECT_FALSE(ChildActive(powerUp, 0));
  router->isPowerUpSkip = true;  // the intro sets it before the content exists
  manager->currentLevelObject = levelObject;
  Tick(2);
  // Now both have decided from the values present when the content arrived: the serum level takes
  // the hint bottle away, and the skip set in the meantime keeps the power-up hidden.
  EXPECT_FALSE(ChildActive(hint, 1));
  EXPECT_FALSE(ChildActive(powerUp, 0));
}

TEST_F(LevelPlacementTest, ThePowerUpShowsUnlessItsGuidanceIsSkipped) {
  for (const bool skipped : {false, true}) {
    router->isPowerUpSkip = skipped;
    // The only child starts active, so the skipped case shows that the placement hides it and does
    // not just leave it alone.
    auto* placement = MakePlacement<PowerUpsPlacement>(world, 1);
    Tick();
    EXPECT_EQ(ChildActive(placement, 0), !skipped);
  }
}

// --- walk-in bottles -----------------------------------------------------------------------------

class BottleTest : public testing::PlayerFixture {
 protected:
  // The base set-up has to come first, since it provides the manager. The game is then started and
  // given one tick before a bottle is made.
  void SetUp() override {
    PlayerFixture::SetUp();
    manager->StartGame();
    Tick();
  }

  /// A walk-in bottle of type T with its trigger 3 m from the player's start.
  template <class T>
  T* MakeBottle() {
    engine::GameObject* o = world.CreateGameObject("Bottle");
    o->transform()->SetPosition(kPlayerStart + engine::Vec3(3, 0, 0));
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({1, 2, 1});
    // Raising the centre by 1 makes the 2 m high box reach from the bottle's base to 2 m above it,
    // so it does not sink into the floor.
    box->SetCenter({0, 1, 0});
    // The model is a child of the trigger object. Hiding it leaves the trigger in place, so a
    // second visit still reaches the script and can be tested.
    bottle = world.CreateGameObject("Model", o->transform());
    auto* b = o->AddComponent<T>();
    b->Bottle = bottle;
    return b;
  }

  // Puts the player straight into the trigger, with no walk between. The three ticks give the
  // overlap time to be noticed and handled.
  void WalkIn() {
    Player()->transform()->SetPosition(kPlayerStart + engine::Vec3(3, 0, 0));
    Tick(3);
  }
  // Leaving the trigger makes the next WalkIn a new entry and not a longer stay.
  void WalkOut() {
    Player()->transform()->SetPosition(kPlayerStart);
    Tick(3);
  }

  // The model of the bottle made last, set by MakeBottle and owned by the world.
  engine::GameObject* bottle = nullptr;
};

TEST_F(BottleTest, TheHintBottleGivesOneHintAndDisappears) {
  MakeBottle<HintBottle>();
  const int32_t hints = UserPrefs::player.Hint;
  WalkIn();
  EXPECT_EQ(UserPrefs::player.Hint, hints + 1);
  EXPECT_FALSE(bottle->activeSelf());
  WalkOut();
  WalkIn();
  EXPECT_EQ(UserPrefs::player.Hint, hints + 1) << "a taken bottle gives nothing more";
}

TEST_F(BottleTest, TheEnergyDrinkDisappearsWhenThePlayerWalksIn) {
  MakeBottle<EnergyDrink>();
  Tick(3);
  EXPECT_TRUE(bottle->activeSelf()) << "nobody there yet";
  // A speed chosen by the test, so that finding 9 on the walker shows that it was taken from the
  // player data.
  UserPrefs::currentPlayerSpeed = 9;
  WalkIn();
  EXPECT_FALSE(bottle->activeSelf());
  EXPECT_FLOAT_EQ(Player()->walker->movementSpeed, 9);
}

TEST_F(BottleTest, OnlyThePlayerTakesABottle) {
  MakeBottle<HintBottle>();
  const int32_t hints = UserPrefs::player.Hint;
  engine::GameObject* ball = world.CreateGameObject("Ball");
  // The ball starts 1 m up, inside the trigger box, and has a body of its own. The trigger
  // therefore meets a real visitor, and only the missing player identity can keep the bottle in
  // place.
  ball->transform()->SetPosition(kPlayerStart + engine::Vec3(3, 1, 0));
  ball->AddComponent<engine::BoxCollider>();
  ball->AddComponent<engine::Rigidbody>();
  Tick(10);
  EXPECT_EQ(UserPrefs::player.Hint, hints);
  EXPECT_TRUE(bottle->activeSelf());
}

// --- moving and turning props --------------------------------------------------------------------

TEST(PropsAnimationsTest, ItEasesToTheOtherEndAndAnAskDuringAMoveKeepsThatMove) {
  engine::World world;
  engine::GameObject* curtain = world.CreateGameObject("Curtain");
  curtain->transform()->SetLocalPosition({1, 2, 3});
  auto* prop = curtain->AddComponent<PropsAnimations>();
  prop->Speed = 4;
  // Despite its name this is the position at the other end. It differs from the start only in x,
  // by 1, which makes the share covered in a step easy to read.
  prop->Direction = {2, 2, 3};
  // The first tick records where the prop stands as its starting end. Asking for a move before
  // that would leave it without a place to return to.
  world.Tick(kStep);
  EXPECT_TRUE(Near(prop->startDirection, {1, 2, 3}));

  prop->AnimateObject();
  world.Tick(kStep);
  const float first = curtain->transform()->localPosition().x - 1;
  // The step is 4 x 0.02 = 0.08 of the remaining way, and the way is 1 long, so x moves by 0.08.
  // The next step takes 0.08 of the 0.92 left, so the prop slows as it nears the end.
  EXPECT_NEAR(first, 4 * kStep, 1e-4) << "a share Speed x frame time of the way";
  prop->AnimateObject();  // asked again while moving
  // The limit of 400 ticks keeps a prop that never settles from hanging the test. After n steps
  // about 0.92^n of the way is left, so a working prop finishes long before that.
  for (int i = 0; i < 400 && prop->isAnimate; ++i) world.Tick(kStep);
  EXPECT_FALSE(prop->isAnimate);
  // Being on after two asks shows that the second one was dropped. Had it been kept as another
  // move, the prop would have turned back.
  EXPECT_TRUE(prop->isOn);
  EXPECT_TRUE(Near(curtain->transform()->localPosition(), {2, 2, 3}, 1e-5f)) << "ends exactly at the other end";
  world.Tick(kStep);
  EXPECT_TRUE(Near(curtain->transform()->localPosition(), {2, 2, 3}, 1e-5f)) << "one move per ask";

  prop->AnimateObject();
  for (int i = 0; i < 400 && prop->isAnimate; ++i) world.Tick(kStep);
  EXPECT_FALSE(prop->isOn);
  EXPECT_TRUE(Near(curtain->transform()->localPosition(), {1, 2, 3}, 1e-5f)) << "and back";
}

TEST(RotatorTest, EachRotatorTurnsItsObjectAsConfigured) {
  engine::World world;
  engine::GameObject* hatch = world.CreateGameObject("Hatch");
  auto* rotator = hatch->AddComponent<ObjectRotator>();
  rotator->openingVector = {80, 0, 0};
  // The hatch is left closed at first, so this is the rotation expected before open is set.
  rotator->closingVector = {0, 10, 0};
  engine::GameObject* wing = world.CreateGameObject("Wing");
  wing->AddComponent<RotateBehaviour>()->RotationAmount = {90, 0, 0};
  engine::GameObject* fan = world.CreateGameObject("Fan");
  auto* spin = fan->AddComponent<RotateObject>();
  spin->rotationSpeed = 45;
  spin->rotationAxis = {0, 0, 2};  // any length

  // 50 ticks of 0.02 s, so the speeds given per second can be read directly as angles.
  for (int i = 0; i < 50; ++i) world.Tick(kStep);  // one second
  EXPECT_TRUE(Near(hatch->transform()->localEulerAngles(), {0, 10, 0}, 1e-2f));
  const engine::Vec3 wingUp = wing->transform()->up();
  // A quarter turn about X carries the up direction from Y to Z, which is easier to compare than
  // Euler angles.
  EXPECT_TRUE(Near(wingUp, {0, 0, 1}, 1e-2f)) << "90 degrees about X in one second";
  // The axis has length 2 and the speed is 45, yet the fan turns 45 degrees and not 90: only the
  // direction of the axis counts. Its right side ends at about (0.707, 0.707, 0).
  EXPECT_TRUE(Near(fan->transform()->right(), {std::cos(glm::radians(45.0f)), std::sin(glm::radians(45.0f)), 0}, 1e-2f));

  // The hatch takes the new rotation within a single tick; there is no easing to wait for.
  rotator->open = true;
  world.Tick(kStep);
  EXPECT_TRUE(Near(hatch->transform()->localEulerAngles(), {80, 0, 0}, 1e-2f));
}

// --- the hologram, the portrait, the piano -------------------------------------------------------

class HouseObjectTest : public testing::PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    manager->StartGame();
    Tick();
  }
};

TEST_F(HouseObjectTest, TheHologramShowsWhileThePlayerStandsInItsZone) {
  engine::GameObject* zone = world.CreateGameObject("HoloZone");
  zone->transform()->SetPosition(kPlayerStart + engine::Vec3(4, 0, 0));
  auto* box = zone->AddComponent<engine::BoxCollider>();
  box->SetIsTrigger(true);
  // The zone is 2 m wide and centred 4 m from the player's start, so its near side is 3 m away and
  // the player begins outside.
  box->SetSize({2, 3, 2});
  engine::GameObject* hologram = world.CreateGameObject("Hologram");
  hologram->SetActive(false);
  auto* holo = zone->AddComponent<OnHolograph>();
  holo->OnHolo = hologram;
  Tick(3);
  EXPECT_FALSE(hologram->activeSelf());
  Player()->transform()->SetPosition(kPlayerStart + engine::Vec3(4, 0, 0));
  Tick(3);
  EXPECT_TRUE(hologram->activeSelf());
  // Hides the hologram at once, without a tick. It does not end the visit: while the player stays
  // in the zone the next ticks turn it on again, so hiding it for good needs the player to leave.
  holo->OffCharacter();
  EXPECT_FALSE(hologram->activeSelf());
  Tick(2);
  EXPECT_TRUE(hologram->activeSelf()) << "still inside: it shows again";
  Player()->transform()->SetPosition(kPlayerStart);
  Tick(3);
  EXPECT_FALSE(hologram->activeSelf());
}

TEST_F(HouseObjectTest, ThePortraitFacesThePlayerWhenEnabledDuringPlay) {
  engine::GameObject* portrait = world.CreateGameObject("Portrait");
  // Inactive while it is set up, because the portrait turns at the moment it is enabled. No tick
  // runs in this test, so each direction read below comes from the enabling alone.
  portrait->SetActive(false);
  portrait->transform()->SetPosition(kPlayerStart + engine::Vec3(0, 0, -5));
  portrait->AddComponent<LookAtAri>();
  manager->isGamePlaying = false;
  portrait->SetActive(true);
  EXPECT_TRUE(Near(portrait->transform()->forward(), engine::kForward)) << "not during play";
  // Turned off and on again to enable it a second time, now with play running. Changing
  // isGamePlaying alone would not turn the portrait.
  portrait->SetActive(false);
  manager->isGamePlaying = true;
  portrait->SetActive(true);
  const engine::Vec3 toPlayer = glm::normalize(Player()->transform()->position() - portrait->transform()->position());
  EXPECT_TRUE(Near(portrait->transform()->forward(), toPlayer));
  // The portrait finds the player through the manager; the test never sets the reference itself.
  EXPECT_EQ(portrait->GetComponent<LookAtAri>()->Ari.Get(), manager->playerCharacter.Get());
}

TEST_F(HouseObjectTest, ThePianoSoundsWhileTheScientistTouchesIt) {
  engine::GameObject* piano = world.CreateGameObject("Piano");
  piano->transform()->SetPosition({-5, 0.5f, -5});
  // The piano's box is solid, not a trigger, so the sound follows contact. Centred at 0.5 m and 1
  // m high, its top lies at 1 m.
  piano->AddComponent<engine::BoxCollider>()->SetSize({1.5f, 1, 0.6f});
  engine::GameObject* music = world.CreateGameObject("PianoMusic");
  music->SetActive(false);
  piano->AddComponent<EnablePianoSound>()->PianoSound = music;

  engine::GameObject* visitor = world.CreateGameObject("Visitor");
  visitor->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
  // The body lets the visitor fall onto the piano and makes the contact come from physics.
  visitor->AddComponent<engine::Rigidbody>();
  // The untagged visitor makes the same contact and must leave the piano silent, so the tag alone
  // decides.
  for (const auto& [tag, plays] : {std::pair{"Untagged", false}, {"Enemy", true}}) {
    SCOPED_TRACE(tag);
    visitor->SetTag(tag);
    // The visitor is 0.4 m high, so its underside starts at 1.2 m, 0.2 m above the piano. The 40
    // ticks, 0.8 s, cover that short fall and the contact.
    visitor->transform()->SetPosition({-5, 1.4f, -5});  // drops onto the piano
    Tick(40);
    EXPECT_EQ(music->activeSelf(), plays);
    // Half the visitor's height above the floor, so it rests there, 10 m from the piano. Ten ticks
    // let the end of the contact stop the music.
    visitor->transform()->SetPosition({-5, 0.2f, 5});  // away on the floor
    Tick(10);
    EXPECT_FALSE(music->activeSelf());
  }
}

// --- the blade -----------------------------------------------------------------------------------

/// A blade on a kinematic body, its edge along Y from base (0.9 m) to tip (1.3 m) over a box
/// drawn at (0, 1, 0); moving along +Z it passes through the box.
class BladeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    blade = world.CreateGameObject("Blade");
    // Starts 1.5 m before the target, so the blade touches nothing until Sweep moves it.
    blade->transform()->SetPosition({0, 0, -1.5f});
    auto* trigger = blade->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({0.02f, 0.6f, 0.1f});
    // The trigger reaches from 0.8 to 1.4 m, which covers the whole edge between base and tip.
    trigger->SetCenter({0, 1.1f, 0});
    // A kinematic body goes where the test puts it, free of gravity and pushes, while its trigger
    // still takes part in physics.
    blade->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    tip = world.CreateGameObject("Tip", blade->transform());
    // With the base at 0.85 m the edge goes 0.05 m past the target at both ends, since the target
    // spans 0.9 to 1.3 m. The cut therefore crosses the whole box.
    tip->transform()->SetLocalPosition({0, 1.35f, 0});
    base = world.CreateGameObject("Base", blade->transform());
    base->transform()->SetLocalPosition({0, 0.85f, 0});
    trail = world.CreateGameObject("Trail");
    // Placed away from the origin on purpose, so that a test can see the slicer move it there.
    trail->transform()->SetPosition({4, 4, 4});
    slicer = blade->AddComponent<SlicerObject>();
    // The slicer's references are filled in before the first tick, so they are there when it sets
    // up the trail.
    slicer->_tip = tip;
    slicer->_base = base;
    slicer->_meshParent = trail;
    // A ring this short wraps around many times during one sweep.
    slicer->_trailFrameLength = 3;
  }

  // Makes a drawn and solid cube, 0.4 m on each side and centred in the blade's path. The tag is
  // what marks it as a character or an ordinary thing.
  engine::GameObject* Target(const char* name, const char* tag = "Untagged") {
    engine::GameObject* box = world.CreateGameObject(name);
    box->SetTag(tag);
    box->transform()->SetPosition({0, 1.1f, 0});
    box->transform()->SetLocalScale({0.4f, 0.4f, 0.4f});
    box->AddComponent<engine::MeshRenderer>();
    box->AddComponent<engine::BoxCollider>();
    return box;
  }

  /// Sweeps the blade through the target and well past it.
  void Sweep() {
    // Thirty steps of 0.1 m carry the blade from z = -1.5 to 1.5. The target spans -0.2 to 0.2, so
    // the blade enters it and comes out on the far side, and the remaining ticks let the pieces
    // move.
    for (int i = 0; i < 30; ++i) {
      blade->transform()->SetPosition({0, 0, -1.5f + 0.1f * static_cast<float>(i + 1)});
      world.Tick(kStep);
    }
  }

  // Finds drawn objects by the start of their name. Cut pieces keep the name of their original at
  // the front, so an uncut object gives one result and a cut one gives two. Objects without a
  // renderer are not found.
  std::vector<engine::GameObject*> Named(std::string_view prefix) const {
    std::vector<engine::GameObject*> out;
    for (engine::MeshRenderer* r : world.FindObjectsOfType<engine::MeshRenderer>())
      if (r->gameObject()->name().rfind(prefix, 0) == 0) out.push_back(r->gameObject());
    return out;
  }

  engine::World world;
  // The world owns these objects; the plain pointers are only for reaching them during a test.
  engine::GameObject* blade = nullptr;
  engine::GameObject* tip = nullptr;
  engine::GameObject* base = nullptr;
  engine::GameObject* trail = nullptr;
  SlicerObject* slicer = nullptr;
};

TEST_F(BladeTest, ABoxTheBladePassesThroughFallsInTwoAlongTheSweptPlane) {
  Target("Crate");
  // One tick with the blade still outside lets the slicer and the target start before they meet.
  world.Tick(kStep);
  Sweep();
  const auto pieces = Named("Crate");
  ASSERT_EQ(pieces.size(), 2u) << "the uncut crate is gone, two pieces in its place";
  // The edge swept the plane x = 0: one piece on each side.
  std::set<int> sides;
  for (engine::GameObject* piece : pieces) {
    auto* box = piece->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(piece->GetComponent<engine::Rigidbody>(), nullptr);
    // The centre of the box is given in the piece's own space and must be carried into the world
    // first. It tells the side where the piece's origin might not, as both pieces could share the
    // original's.
    sides.insert(piece->transform()->TransformPoint(box->center()).x > 0 ? 1 : -1);
  }
  EXPECT_EQ(sides.size(), 2u);
}

TEST_F(BladeTest, TheFrontPieceIsThrownUpward) {
  Target("Crate");
  world.Tick(kStep);
  Sweep();
  // Starts below any real speed, so the first piece replaces it; if no piece is found the check
  // fails.
  float fastestUp = -1e9f;
  for (engine::GameObject* piece : Named("Crate"))
    fastestUp = std::max(fastestUp, piece->GetComponent<engine::Rigidbody>()->velocity().y);
  // Gravity alone would only give downward speeds, so an upward one must come from the cut. It is
  // enough for one of the two pieces to have it.
  EXPECT_GT(fastestUp, 0.5f);
}

TEST_F(BladeTest, CharactersAndUndrawnObjectsAreNotCut) {
  Target("Ari", "Player");
  Target("Scientist", "Enemy");
  engine::GameObject* bare = world.CreateGameObject("Bare");
  // It lies 0.6 m further along the blade's path, clear of the other two, and has a collider but
  // nothing drawn. It is looked up with world.Find below because Named sees only drawn objects.
  bare->transform()->SetPosition({0, 1.1f, 0.6f});
  bare->AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
  world.Tick(kStep);
  Sweep();
  EXPECT_EQ(Named("Ari").size(), 1u);
  EXPECT_EQ(Named("Scientist").size(), 1u);
  EXPECT_NE(world.Find("Bare"), nullptr);
}

TEST_F(BladeTest, TheTrailIsARingOfTheLastFramesSweptQuads) {
  // The first tick creates the trail's mesh and renderer, which the checks before the sweep need.
  world.Tick(kStep);
  auto* renderer = trail->GetComponent<engine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->shape, engine::PrimitiveShape::Mesh);
  EXPECT_TRUE(Near(trail->transform()->position(), {0, 0, 0})) << "trail vertices are world positions";
  ASSERT_NE(slicer->_mesh, nullptr);
  // Remembered before the sweep, because the mesh is changed in place and only a higher revision
  // tells that it has new contents.
  const uint64_t revision = slicer->_mesh->revision;
  Sweep();
  EXPECT_GT(slicer->_mesh->revision, revision) << "the renderer draws the new trail";
  // Each frame takes 12 vertices and the ring holds three frames, so the size is 3 x 12 = 36 and
  // stays there however long the blade moves.
  ASSERT_EQ(slicer->_mesh->vertices.size(), 36u);
  EXPECT_EQ(slicer->_mesh->indices.size(), 36u);
  // 31 frames so far, three quads in the ring: the 31st went into the first slot.
  EXPECT_EQ(slicer->_frameCount, 12);
  // The latest quad runs from the previous tip to the current tip.
  const size_t latest = static_cast<size_t>(slicer->_frameCount - 12);
  // Within a quad, vertex 0 is the current base, vertex 1 the current tip and vertex 2 the tip of
  // the frame before.
  EXPECT_TRUE(Near(slicer->_mesh->vertices[latest + 1].position, tip->transform()->position()));
  EXPECT_TRUE(Near(slicer->_mesh->vertices[latest + 0].position, base->transform()->position()));
  // The blade moves 0.1 m per tick, so the earlier tip lies that much behind in z.
  EXPECT_NEAR(slicer->_mesh->vertices[latest + 2].position.z, tip->transform()->position().z - 0.1f, 1e-4f);
}

}  // namespace
}  // namespace game
