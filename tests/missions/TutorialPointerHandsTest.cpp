// The interface's pointer hands in the real level-0 interface: which the lessons show and hide,
// what each points at, and that a shown hand moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include <glm/common.hpp>

#include "MissionWorld.h"
#include "missions/TurorialLevel.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game::mission_testing {
namespace {

// The size PointerHand must have before a test indexes it; the tables below use fixed indices up
// to 13, so adding or reordering hands means revisiting them.
constexpr size_t kHands = 14;

// Adds the tutorial's script and two lookups to the mission fixture. The lessons are called
// directly on the script instead of being reached by walking, so a test controls exactly which
// steps have run. `tutorial` stays null until StartTutorialLevel has succeeded.
class TutorialPointerHandsTest : public MissionWorld {
 protected:
  void StartTutorialLevel() {
    // Passing false accepts a level without a MissionLevel component; the tutorial's script is
    // fetched by its own type just below.
    ASSERT_NO_FATAL_FAILURE(StartLevel(0, false));
    tutorial = manager->currentLevelObject->GetComponent<TurorialLevel>();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_EQ(panel->PointerHand.size(), kHands);
  }

  /// The hands a player sees: up, with everything above them up.
  std::set<size_t> Visible() const {
    // Membership depends on activeInHierarchy, not activeSelf: a hand that is switched on under a
    // hidden button is left out until that button appears.
    std::set<size_t> shown;
    for (size_t i = 0; i < panel->PointerHand.size(); ++i)
      if (const engine::GameObject* hand = panel->PointerHand[i].Get(); hand && hand->activeInHierarchy()) shown.insert(i);
    return shown;
  }

  // The path starts at the interface's root. A path that leads nowhere gives null, which callers
  // must check before using the target.
  engine::GameObject* Hud(std::string_view path) const {
    engine::Transform* found = manager->uiManager->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
  }

  TurorialLevel* tutorial = nullptr;
};

// Starts level 3 through StartLevel directly, since no tutorial script is wanted here.
TEST_F(TutorialPointerHandsTest, EveryHandIsAPictureOnTheInterfaceAndOnlyTheTutorialRaisesAny) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(3));
  ASSERT_EQ(panel->PointerHand.size(), kHands);
  for (size_t i = 0; i < kHands; ++i) {
    SCOPED_TRACE("pointer hand " + std::to_string(i));
    engine::GameObject* hand = panel->PointerHand[i].Get();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->transform()->IsChildOf(manager->uiManager->transform())) << "a hand of the level's interface";
    // The search has to include inactive objects, because the hands are expected to be down in
    // this level.
    const auto* picture = hand->GetComponentInChildren<engine::Image>(true);
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->sprite.empty());
    EXPECT_FALSE(picture->raycastTarget) << "a hand over a button must not take its taps";
    EXPECT_FALSE(hand->activeSelf()) << "a mission level starts with no hand up";
  }
}

TEST_F(TutorialPointerHandsTest, TheLessonsShowAndHideTheHandsAlongTheRoute) {
  ASSERT_NO_FATAL_FAILURE(StartTutorialLevel());
  EXPECT_EQ(Visible(), (std::set<size_t>{0})) << "the stick's hand; those on the hidden buttons wait for them";

  struct Step {
    const char* name;
    std::function<void(TurorialLevel&)> run;
    std::set<size_t> visible;
  };
  // The rows share one tutorial and run in order, so each set is what remains after every row so
  // far, not what that step adds. Swiping down gives {0, 1, 12}, the fountain in sight leaves {1},
  // and opening it leaves none. Moving or dropping a row changes what the later ones should
  // expect.
  const Step route[] = {
      {"walking seen", [](TurorialLevel& t) { t.TutorialStep(); }, {0, 1}},
      {"swipe down", [](TurorialLevel& t) { t.TutorialSwipeDown(); }, {0, 1, 12}},
      {"fountain in sight", [](TurorialLevel& t) { t.TutorialStepOne(); }, {1}},
      {"fountain opened", [](TurorialLevel& t) { t.TutorialStepTwo(nullptr); }, {}},
      {"swipe in the basement", [](TurorialLevel& t) { t.TutorialStepThree(); }, {4}},
      {"swipe done", [](TurorialLevel& t) { t.TutorialStepFour(); }, {}},
      {"energy low", [](TurorialLevel& t) {
         // Where a row calls two steps, just the state after both is checked; a hand raised by the
         // first and hidden by the second would go unnoticed.
         t.EnergyReset();
         t.TutorialSpeedLow();
       }, {}},
      {"energy drink picked up", [](TurorialLevel& t) { t.TutorialEnergyPickUp(); }, {7}},
      {"energy refilled", [](TurorialLevel& t) { t.TutorialSpeedFull(); }, {}},
      {"the hurdle", [](TurorialLevel& t) { t.TutorialStepFive(); }, {3}},
      {"over the hurdle", [](TurorialLevel& t) { t.TutorialStepSix(); }, {}},
      {"the lift", [](TurorialLevel& t) {
         t.TutorialStepSixPart2();
         t.TutorialSixComp();
       }, {}},
      {"turn right", [](TurorialLevel& t) { t.TutorialSixComp2(); }, {11}},
      {"turned", [](TurorialLevel& t) {
         t.TutorialSixComp3();
         t.TutorialStepSeven();
       }, {}},
      {"the plank in sight", [](TurorialLevel& t) { t.TutorialStepTen(); }, {}},
      {"hint bottle picked up", [](TurorialLevel& t) { t.HintPickUp(); }, {9}},
      {"hint used", [](TurorialLevel& t) { t.InventoryOpen(); }, {13}},
      {"store closed", [](TurorialLevel& t) { t.InventoryClose(); }, {}},
      {"the plank lesson", [](TurorialLevel& t) { t.TutorialStepEleven(); }, {10}},
      {"the plank off", [](TurorialLevel& t) { t.TutorialStepEleven2(); }, {}},
  };
  for (const Step& step : route) {
    SCOPED_TRACE(step.name);
    step.run(*tutorial);
    Ticks(1);
    EXPECT_EQ(Visible(), step.visible);
  }
}

// No lesson is run, so most hands are still hidden; the test compares layout positions and does
// not need them shown.
TEST_F(TutorialPointerHandsTest, EachHandsFingertipRestsOnWhatItPointsAt) {
  ASSERT_NO_FATAL_FAILURE(StartTutorialLevel());
  // The counters of the main canvas, made beside the interface on a canvas of the same scaling.
  engine::GameObject* counters = loader.InstantiateTemplate("ui/Counters", manager->uiManager->transform());
  ASSERT_NE(counters, nullptr);
  // Hand 7 points at the energy display, which is looked up in these counters and not under the
  // interface root that Hud searches.
  engine::Transform* energy = counters->transform()->Find("EnergyGroup");
  ASSERT_NE(energy, nullptr);
  // Several hands may share a target: 4, 11 and 12 all rest on the touch pad, 1 and 10 on the use
  // button. Hands 2, 5, 6 and 8 have no entry, so their placement is not checked here.
  const std::pair<size_t, engine::GameObject*> aims[] = {
      {0, Hud("ControlPanel/Joystick")},
      {1, Hud("ControlPanel/UseButton")},
      {3, Hud("ControlPanel/JumpButton")},
      {4, Hud("ControlPanel/TouchPad")},
      {7, energy->gameObject()},
      {9, Hud("HintButton")},
      {10, Hud("ControlPanel/UseButton")},
      {11, Hud("ControlPanel/TouchPad")},
      {12, Hud("ControlPanel/TouchPad")},
      {13, Hud("ControlPanel/InventoryPanel/ShopButton")},
  };
  for (const auto& [index, target] : aims) {
    SCOPED_TRACE("pointer hand " + std::to_string(index));
    ASSERT_NE(target, nullptr);
    const auto* place = panel->PointerHand[index]->GetComponent<engine::RectTransform>();
    ASSERT_NE(place, nullptr);
    // The hand's own rect ends at its fingertip (its pivot); the picture moves about it.
    engine::UiRect around = engine::RectTransform::ScreenRectOf(*target);
    // Each side grows by 2% of the target's size plus 8 units: a target 200 wide gains 4 + 8 = 12
    // on the left and on the right.
    const engine::Vec2 slack = engine::Vec2(0.02f) * around.size() + engine::Vec2(8.0f);
    around.min -= slack;
    around.max += slack;
    const engine::Vec2 tip = place->screenPosition();
    EXPECT_TRUE(around.Contains(tip)) << "the fingertip at (" << tip.x << ", " << tip.y << ") is off its target ("
                                      << around.min.x << ", " << around.min.y << ")-(" << around.max.x << ", "
                                      << around.max.y << ")";
  }
}

TEST_F(TutorialPointerHandsTest, AShownHandMovesWithItsGestureBesideItsTarget) {
  ASSERT_NO_FATAL_FAILURE(StartTutorialLevel());
  tutorial->TutorialStep();
  tutorial->TutorialSwipeDown();
  ASSERT_EQ(Visible(), (std::set<size_t>{0, 1, 12}));
  // The set is taken once, before the loop, so frames ticked for one hand cannot change which
  // hands are measured.
  for (size_t index : Visible()) {
    SCOPED_TRACE("pointer hand " + std::to_string(index));
    // The moving part is the child picture; the pointer hand above it marks the fingertip's
    // resting place, so measuring the parent would miss the gesture.
    engine::Transform* picture = panel->PointerHand[index]->transform()->Find("Hand");
    ASSERT_NE(picture, nullptr);
    const auto* place = picture->gameObject()->GetComponent<engine::RectTransform>();
    ASSERT_NE(place, nullptr);
    // The bounds start inside out, so the first frame's position replaces both.
    engine::Vec2 low(1e9f), high(-1e9f);
    for (int frame = 0; frame < 100; ++frame) {  // two seconds: a whole gesture of each hand
      Ticks(1);
      low = glm::min(low, place->anchoredPosition);
      high = glm::max(high, place->anchoredPosition);
    }
    const engine::Vec2 travel = high - low;
    // The larger axis is judged, so a sideways swipe and an up-and-down tap both count. A picture
    // that moves 30 across and 5 down is judged as 30, which lies between the limits of 12 and
    // 200.
    EXPECT_GT(std::max(travel.x, travel.y), 12.0f) << "it shows the gesture";
    EXPECT_LT(std::max(travel.x, travel.y), 200.0f) << "and stays by its target";
  }
}

}  // namespace
}  // namespace game::mission_testing
