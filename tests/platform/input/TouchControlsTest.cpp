/*
 * Drives on-screen buttons, sticks and look pads with pointer events, and keys from scripted
 * sources, then reads the result through TouchControls as game code would. Events arrive between
 * frames; BeginFrame turns them into the pressed, held and released state of one frame, and the
 * world tick lets components read it. Stick axes are the exception, since they follow the finger
 * at once. Other tests tie keys to the buttons they stand for and switch layout and key labels
 * with the input device.
 */
#include "platform/input/TouchControls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../ui/UiTestScene.h"
#include "platform/input/InputGlyph.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/input/TouchButton.h"
#include "platform/input/TouchLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/input/TouchPad.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {
namespace {

// Reads the keys the way game code does: in Update.
class KeyWatcher : public Component {
 public:
  // One entry is added per tick, so the index in these lists is the frame number the tests compare
  // against.
  void Update() override {
    const TouchControls& c = TouchControls::Get(world());
    released.push_back(c.IsKeyReleased("U"));
    held.push_back(c.IsKeyHeld("U"));
  }
  std::vector<bool> released, held;
};

class TouchControlsTest : public ::testing::Test {
 protected:
  TouchControlsTest() : controls(TouchControls::Get(ui.world)) {}

  // BeginFrame has to come before Tick, or Update would read the key state of the previous frame.
  void Frame() {
    controls.BeginFrame(0.02);
    ui.world.Tick(0.02);
  }

  test::UiTestScene ui;
  TouchControls& controls;
};

TEST_F(TouchControlsTest, ButtonReleaseIsReportedForExactlyOneFrame) {
  ui.Panel("Use", {600, 100}, {100, 100})->AddComponent<TouchButton>()->key = "U";
  KeyWatcher* watcher = ui.world.CreateGameObject("Watcher")->AddComponent<KeyWatcher>();
  Frame();                                  // 0: nothing
  ui.events.PointerDown(4, {650, 150});
  Frame();                                  // 1: down
  Frame();                                  // 2: held
  ui.events.PointerUp(4, {100, 100});       // let go away from the button: still a release
  Frame();                                  // 3: released
  Frame();                                  // 4: gone
  // The frame that reports the release no longer reports the key as held.
  EXPECT_EQ(watcher->released, (std::vector<bool>{false, false, false, true, false}));
  EXPECT_EQ(watcher->held, (std::vector<bool>{false, true, true, false, false}));
}

// A tap shorter than a frame must not get lost: both edges show in the next frame although the key
// is never seen as held. The frame after that clears them.
TEST_F(TouchControlsTest, PressAndReleaseBeforeOneFrameShowBothInIt) {
  controls.PressKey("T");
  controls.ReleaseKey("T");
  controls.BeginFrame(0.02);
  EXPECT_TRUE(controls.IsKeyPressed("T"));
  EXPECT_TRUE(controls.IsKeyReleased("T"));
  EXPECT_FALSE(controls.IsKeyHeld("T"));
  EXPECT_FALSE(controls.IsKeyReleased("U"));
  controls.BeginFrame(0.02);
  EXPECT_FALSE(controls.IsKeyPressed("T"));
  EXPECT_FALSE(controls.IsKeyReleased("T"));
}

TEST_F(TouchControlsTest, ButtonUnderANonInteractableGroupOrDisabledWhileHeldReportsNothing) {
  GameObject* panel = ui.Panel("Panel", {0, 0}, {800, 600}, nullptr, false);
  CanvasGroup* group = panel->AddComponent<CanvasGroup>();
  TouchButton* reveal = ui.Panel("Reveal", {0, 0}, {100, 100}, panel)->AddComponent<TouchButton>();
  reveal->key = "R";
  group->interactable = false;
  // The group blocks the tap, so neither a press nor a release reaches the controls.
  ui.Tap({50, 50});
  controls.BeginFrame(0.02);
  EXPECT_FALSE(controls.IsKeyPressed("R"));
  EXPECT_FALSE(controls.IsKeyReleased("R"));

  group->interactable = true;
  ui.events.PointerDown(0, {50, 50});
  controls.BeginFrame(0.02);
  EXPECT_TRUE(controls.IsKeyHeld("R"));
  // Disabling the button under the finger drops the hold without a release, so an action that
  // fires on release does not happen. The later PointerUp must not bring it back.
  reveal->SetEnabled(false);
  ui.events.PointerUp(0, {50, 50});
  controls.BeginFrame(0.02);
  EXPECT_FALSE(controls.IsKeyReleased("R"));
  EXPECT_FALSE(controls.IsKeyHeld("R"));
}

// A key from an input source acts as a tap on the on-screen button it stands for.
enum class ButtonShown { Running, Hidden, ComponentDisabled, GroupNotInteractable, NoButton };
// Here acts says whether a scripted key gets through for that state of its button.
struct SourceKeyCase {
  const char* name;
  ButtonShown button;
  bool acts;
};

class SourceKeyTest : public TouchControlsTest, public ::testing::WithParamInterface<SourceKeyCase> {};

// A key is blocked when its button exists but is hidden, disabled or in a group that is not
// interactable. With no button for the key there is nothing to block it, so it acts.
TEST_P(SourceKeyTest, ActsOnlyWhileItsButtonCouldBeTapped) {
  const SourceKeyCase& c = GetParam();
  if (c.button != ButtonShown::NoButton) {
    GameObject* panel = ui.Panel("Panel", {0, 0}, {800, 600}, nullptr, false);
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    GameObject* object = ui.Panel("Crouch", {0, 0}, {100, 100}, panel);
    TouchButton* button = object->AddComponent<TouchButton>();
    button->key = "C";
    if (c.button == ButtonShown::Hidden) object->SetActive(false);
    if (c.button == ButtonShown::ComponentDisabled) button->SetEnabled(false);
    if (c.button == ButtonShown::GroupNotInteractable) group->interactable = false;
  }
  auto source = std::make_unique<ScriptedInputSource>();
  source->Button("C");
  controls.SetSource(std::move(source));
  KeyWatcher* watcher = ui.world.CreateGameObject("Watcher")->AddComponent<KeyWatcher>();
  bool pressed = false, released = false;
  // Press and release each show for one frame and may fall in different frames, so they are
  // gathered over several.
  for (int i = 0; i < 4; ++i) {
    Frame();
    pressed = pressed || controls.IsKeyPressed("C");
    released = released || controls.IsKeyReleased("C");
  }
  EXPECT_EQ(pressed, c.acts);
  EXPECT_EQ(released, c.acts);
  (void)watcher;
}

// The name becomes part of the test's name, where GoogleTest accepts letters, digits and
// underscores, hence no spaces.
INSTANTIATE_TEST_SUITE_P(Buttons, SourceKeyTest,
                         ::testing::Values(SourceKeyCase{"Running", ButtonShown::Running, true},
                                           SourceKeyCase{"Hidden", ButtonShown::Hidden, false},
                                           SourceKeyCase{"ComponentDisabled", ButtonShown::ComponentDisabled, false},
                                           SourceKeyCase{"GroupNotInteractable", ButtonShown::GroupNotInteractable, false},
                                           SourceKeyCase{"NoButtonAtAll", ButtonShown::NoButton, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TouchControlsTest, AKeyClicksTheButtonBoundToItOnlyWhileItIsInteractable) {
  Button* pause = ui.Panel("Pause", {0, 0}, {100, 100})->AddComponent<Button>();
  pause->key = "Escape";
  int clicks = 0;
  pause->onClick.Subscribe([&] { ++clicks; });
  auto source = std::make_unique<ScriptedInputSource>();
  source->Button("Escape");
  source->Wait(0.1);
  source->Button("Escape");
  // The raw pointer stays usable after the move because the controls now own the source, and the
  // test needs it to see when the script ends.
  ScriptedInputSource* script = source.get();
  controls.SetSource(std::move(source));
  // Three frames make 0.06 s, which is still inside the 0.1 s wait, so just the first of the two
  // key presses has arrived.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ui.events.currentSelectedGameObject(), pause->gameObject()) << "the key selects it, as a tap would";
  EXPECT_TRUE(controls.HasReadyButton("Escape"));
  // This happens before the second press comes, so that press meets a button that is shown but
  // cannot be tapped.
  pause->interactable = false;
  EXPECT_FALSE(controls.HasReadyButton("Escape"));
  while (!script->finished()) Frame();
  // One more frame after the script ends gives a late click the chance to show up.
  Frame();
  EXPECT_EQ(clicks, 1) << "a button that cannot be tapped is not clicked by its key either";
}

TEST_F(TouchControlsTest, TheDeviceOfTheSourceSwitchesTheLayoutAndTheGlyphs) {
  GameObject* stick = ui.Panel("Stick", {0, 0}, {100, 100});
  TouchLayout* layout = ui.world.CreateGameObject("Layout")->AddComponent<TouchLayout>();
  layout->touchOnly = {stick};
  GameObject* label = ui.world.CreateGameObject("Lbl");
  // The label is kept inactive until its text and key are set, so its components wake with both in
  // place.
  label->SetActive(false);
  label->AddComponent<Text>()->text = "USE";
  label->AddComponent<InputGlyph>()->key = "U";
  label->SetActive(true);
  // The prefix tells the devices apart: key "U" becomes "EU" on keyboard and "XU" on gamepad, and
  // the label shows it in brackets on a second line.
  controls.glyphs = [](std::string_view key, InputDevice device) {
    return std::string(device == InputDevice::Gamepad ? "X" : "E") + std::string(key);
  };
  Frame();
  EXPECT_TRUE(stick->activeSelf());
  EXPECT_EQ(label->GetComponent<Text>()->text, "USE");

  controls.SetDevice(InputDevice::KeyboardMouse);
  Frame();
  EXPECT_FALSE(stick->activeSelf());
  EXPECT_EQ(label->GetComponent<Text>()->text, "USE\n[EU]");

  controls.SetDevice(InputDevice::Gamepad);
  Frame();
  // The new glyph replaces the old one. It is built from the label's own text, so the lines do not
  // pile up with each switch.
  EXPECT_EQ(label->GetComponent<Text>()->text, "USE\n[XU]");

  controls.SetDevice(InputDevice::Touch);
  Frame();
  // Going back to touch must undo both effects, showing the stick again and restoring the plain
  // text.
  EXPECT_TRUE(stick->activeSelf());
  EXPECT_EQ(label->GetComponent<Text>()->text, "USE");
}

struct ClampCase {
  Vec2 in, out;
};

class JoystickClamp : public ::testing::TestWithParam<ClampCase> {};

// Input inside the disc passes unchanged, while longer input keeps its direction and is cut to
// length 1: (1, 1) has length 1.414 and becomes (0.7071, 0.7071).
TEST_P(JoystickClamp, KeepsAxesInTheUnitDisc) {
  const Vec2 v = VirtualJoystick::ClampAxes(GetParam().in);
  EXPECT_NEAR(v.x, GetParam().out.x, 1e-5f);
  EXPECT_NEAR(v.y, GetParam().out.y, 1e-5f);
}

// In the last case the axis that is not a number counts as 0 and the other keeps its value, so a
// bad coordinate cannot spread into movement code.
INSTANTIATE_TEST_SUITE_P(Axes, JoystickClamp,
                         ::testing::Values(ClampCase{{0.3f, -0.4f}, {0.3f, -0.4f}}, ClampCase{{3, 0}, {1, 0}},
                                           ClampCase{{0, -7}, {0, -1}}, ClampCase{{1, 1}, {0.70710678f, 0.70710678f}},
                                           ClampCase{{-5, 5}, {-0.70710678f, 0.70710678f}},
                                           ClampCase{{NAN, 0.5f}, {0, 0.5f}}));

TEST_F(TouchControlsTest, JoystickFollowsTheFingerInsideItsArea) {
  GameObject* area = ui.Panel("Joystick", {0, 0}, {200, 200});
  VirtualJoystick* stick = area->AddComponent<VirtualJoystick>();
  RectTransform* handle = ui.Panel("Handle", {0, 0}, {40, 40}, area)->GetComponent<RectTransform>();
  stick->handle = handle;

  ui.events.PointerDown(1, {150, 100});  // centre is (100, 100), half size 100
  // The finger is 50 pixels right of the centre, and 50 / 100 gives 0.5. The handle moves by the
  // same 50 pixels.
  EXPECT_EQ(stick->axes(), Vec2(0.5f, 0));
  EXPECT_EQ(handle->anchoredPosition, Vec2(50, 0));
  ui.events.PointerMove(1, {400, 100});  // far outside: clamped
  EXPECT_EQ(stick->axes(), Vec2(1, 0));
  // The corner gives (1, 1) before clamping, so both axes end at 0.7071. The controls report it
  // without a BeginFrame in between.
  ui.events.PointerMove(1, {200, 200});
  EXPECT_NEAR(stick->axes().x, 0.70710678f, 1e-5f);
  EXPECT_NEAR(controls.Vertical(), 0.70710678f, 1e-5f);
  stick->SetAxes({-1, 0});  // a held stick ignores code
  EXPECT_GT(controls.Horizontal(), 0.7f);
  ui.events.PointerUp(1, {200, 200});
  EXPECT_EQ(stick->axes(), Vec2(0, 0));
  EXPECT_EQ(handle->anchoredPosition, Vec2(0, 0));
  EXPECT_EQ(controls.Axes(), Vec2(0, 0));
}

TEST_F(TouchControlsTest, AxesAddTheSticksAndTheSourceWithinTheDisc) {
  VirtualJoystick* stick = ui.Panel("Joystick", {0, 0}, {200, 200})->AddComponent<VirtualJoystick>();
  stick->SetAxes({0.5f, 0});
  controls.SetSourceAxes({0, 0.5f});
  // The sum (0.5, 0.5) has length 0.707 and needs no clamping. Below, 0.5 + 0.9 = 1.4 along x is
  // cut back to 1.
  EXPECT_EQ(controls.Axes(), Vec2(0.5f, 0.5f));
  controls.SetSourceAxes({0.9f, 0});
  EXPECT_NEAR(glm::length(controls.Axes()), 1, 1e-5f);
  stick->gameObject()->SetActive(false);  // a hidden stick lets go
  // Hiding the stick drops its 0.5 and leaves the source's 0.9 alone.
  EXPECT_EQ(controls.Axes(), Vec2(0.9f, 0));
}

TEST_F(TouchControlsTest, TouchPadTurnsTheViewForOneFrameWhileAnotherFingerSteers) {
  TouchPad* pad = ui.Panel("TouchPad", {400, 0}, {400, 600})->AddComponent<TouchPad>();
  pad->degreesPerPixel = 0.5f;
  VirtualJoystick* stick = ui.Panel("Joystick", {0, 0}, {200, 200})->AddComponent<VirtualJoystick>();
  ui.events.PointerDown(1, {100, 200});  // top edge of the stick
  ui.events.PointerDown(2, {600, 300});
  ui.events.PointerMove(2, {610, 300});
  ui.events.PointerMove(2, {620, 296});
  controls.BeginFrame(0.02);
  // Both moves fall in one frame and add up: 20 pixels right and 4 down, times 0.5 degrees per
  // pixel, gives (10, -2).
  EXPECT_EQ(controls.LookDelta(), Vec2(10, -2));
  EXPECT_EQ(stick->axes(), Vec2(0, 1));
  controls.BeginFrame(0.02);
  // A look delta is movement and lasts one frame, whereas the stick is a position and holds while
  // its finger stays down.
  EXPECT_EQ(controls.LookDelta(), Vec2(0, 0));
  EXPECT_EQ(controls.Axes(), Vec2(0, 1));
}

}  // namespace
}  // namespace engine
