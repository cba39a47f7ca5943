/*
 * Moves a selection around a five-button screen and checks where it lands, what gets pressed and
 * which widgets can be reached. Most tests call Move, Submit and Cancel directly and read the
 * result at once; the last sends key presses through the touch controls and world ticks. The event
 * system's current selection carries over from step to step, so the order of calls within a test
 * matters.
 */
#include "platform/ui/MenuNavigation.h"

#include <gtest/gtest.h>

#include <string>

#include "UiTestScene.h"
#include "platform/input/TouchControls.h"
#include "platform/ui/Toggle.h"

namespace engine {
namespace {

using test::UiTestScene;

// A menu of five buttons:      Top
//                        Left  Mid  Right
//                              Low
class MenuNavigationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    top = ui.AddButton("Top", {350, 450}, {100, 50});
    left = ui.AddButton("Left", {100, 275}, {100, 50});
    mid = ui.AddButton("Mid", {350, 275}, {100, 50});
    right = ui.AddButton("Right", {600, 275}, {100, 50});
    low = ui.AddButton("Low", {330, 100}, {100, 50});
  }
  std::string Selected() const {
    const GameObject* o = ui.events.currentSelectedGameObject();
    return o ? o->name() : "";
  }
  UiTestScene ui;
  // Declared after ui because its initialiser reads ui.world, and members are initialised in
  // declaration order.
  MenuNavigation& nav = MenuNavigation::Get(ui.world);
  Button *top, *left, *mid, *right, *low;
};

TEST_F(MenuNavigationTest, TheKeysWalkToTheNearestButtonThatWayAndStopAtTheEdge) {
  // The first key only shows where the selection starts: in the middle.
  EXPECT_TRUE(nav.Move({0, 1}));
  // Mid's centre is (350 + 50, 275 + 25) = (400, 300), the middle of the 800 x 600 screen.
  EXPECT_EQ(Selected(), "Mid");
  // One continuous walk: each step starts where the last ended. A blocked move returns false and
  // leaves the selection where it was.
  const struct {
    Vec2 way;
    const char* to;
    bool moved;
  } steps[] = {{{0, 1}, "Top", true},   {{0, 1}, "Top", false}, {{0, -1}, "Mid", true}, {{-1, 0}, "Left", true},
               {{-1, 0}, "Left", false}, {{1, 0}, "Mid", true},  {{1, 0}, "Right", true}, {{0, -1}, "Low", true}};
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string("to ") + step.to);
    EXPECT_EQ(nav.Move(step.way), step.moved);
    EXPECT_EQ(Selected(), step.to);
    EXPECT_EQ(nav.highlighted(), ui.events.currentSelectedGameObject());
  }
  EXPECT_EQ(ui.clicks, 0) << "moving presses nothing";
}

TEST_F(MenuNavigationTest, SubmitPressesTheSelectedButtonAndFlipsAToggle) {
  EXPECT_FALSE(nav.Submit()) << "nothing selected yet";
  nav.Move({0, 1});
  nav.Move({0, 1});
  EXPECT_TRUE(nav.Submit());
  EXPECT_EQ(ui.lastClicked, top);
  // The toggle's centre (630, 480) is almost level with Top's (400, 475), so a move right picks it
  // over Right, whose centre (650, 300) is far below.
  auto* toggle = ui.Panel("Sound", {600, 450}, {60, 60})->AddComponent<Toggle>();
  toggle->SetIsOn(true);
  nav.Move({1, 0});
  ASSERT_EQ(Selected(), "Sound");
  EXPECT_TRUE(nav.Submit());
  EXPECT_FALSE(toggle->isOn());
}

TEST_F(MenuNavigationTest, WidgetsUnderADialogueOrSwitchedOffAreSkipped) {
  mid->interactable = false;
  right->gameObject()->SetActive(false);
  nav.Move({0, 1});
  EXPECT_NE(Selected(), "Mid");
  // A dialogue over the screen: only its own button is left, and Cancel is its back button.
  GameObject* dialogue = ui.Panel("Dialogue", {0, 0}, {800, 600});
  Button* no = ui.AddButton("No", {350, 275}, {100, 50}, dialogue);
  // Both buttons have the same key, so which one Cancel presses depends on whether the dialogue
  // covers Top.
  no->key = "Escape";
  top->key = "Escape";
  const auto candidates = nav.Candidates();
  ASSERT_EQ(candidates.size(), 1u);
  EXPECT_EQ(candidates[0]->gameObject(), no->gameObject());
  EXPECT_TRUE(nav.Cancel());
  EXPECT_EQ(ui.lastClicked, no);
  dialogue->SetActive(false);
  EXPECT_TRUE(nav.Cancel()) << "then the screen's own back button";
  EXPECT_EQ(ui.lastClicked, top);
}

TEST_F(MenuNavigationTest, TheTouchControlsMenuKeysDriveItUnlessSwitchedOff) {
  TouchControls& controls = TouchControls::Get(ui.world);
  // A press takes one frame down and one frame up, so two calls in a row arrive as two presses:
  // the first selects Mid, the second reaches Low.
  auto press = [&](std::string_view key) {
    controls.PressKey(key);
    controls.BeginFrame(1.0 / 60);
    ui.world.Tick(1.0 / 60);
    controls.ReleaseKey(key);
    controls.BeginFrame(1.0 / 60);
    ui.world.Tick(1.0 / 60);
  };
  press(MenuNavigation::kDown);
  press(MenuNavigation::kDown);
  EXPECT_EQ(Selected(), "Low");
  press(MenuNavigation::kSubmit);
  EXPECT_EQ(ui.lastClicked, low);
  nav.enabled = false;
  press(MenuNavigation::kUp);
  EXPECT_EQ(Selected(), "Low");
}

}  // namespace
}  // namespace engine
