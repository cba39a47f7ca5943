/*
 * Feeds hand-made SDL events into the desktop input and checks the frame that each Poll returns.
 * HandleEvent gathers keys, mouse, fingers and pads; Poll turns what changed since the last call
 * into action keys, a stick, a look movement, pointers and a device switch. Held state such as a
 * stick's tilt or a pressed key lives on between polls, so the order of events and polls is part
 * of most tests. The later tests go through the touch controls to real widgets, then cover device
 * reports and the names shown for bindings.
 */
#include "desktop/input/DesktopInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "../../platform/ui/UiTestScene.h"
#include "SdlEvents.h"
#include "platform/input/TouchButton.h"
#include "platform/input/TouchControls.h"

namespace engine {
namespace {

using namespace test;
using Phase = PointerInput::Phase;

class DesktopInputTest : public ::testing::Test {
 protected:
  // Starts from an empty frame each time, so whatever is missing from the result was not reported
  // by this poll. The time matters only for input that works per second, like looking with a
  // stick.
  InputFrame Poll(double seconds = 0.02) {
    InputFrame frame;
    input.Poll(seconds, frame);
    return frame;
  }
  void Send(const SDL_Event& e) { input.HandleEvent(e); }

  DesktopInput input;
};

// The action keys of a poll, without the menu keys the pad also presses (tested on their own).
std::vector<KeyInput> ActionKeys(std::vector<KeyInput> keys) {
  // Besides the two fixed names this drops every key that begins with "Menu": rfind with position
  // 0 can match only at the start.
  std::erase_if(keys, [](const KeyInput& k) {
    return k.key == "Submit" || k.key == "Cancel" || k.key.rfind("Menu", 0) == 0;
  });
  return keys;
}

void ExpectNear(const Vec2& actual, const Vec2& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// --- Keys -------------------------------------------------------------------------------------

struct KeyCase {
  SDL_Keycode key;
  const char* expected;
};
// GoogleTest finds this by the argument's type and prints the expected key for a parameter instead
// of its raw bytes. It has to stay in the namespace of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.expected; }

// Joins the fixture, for its input and helpers, with a parameter per test.
class DesktopInputKeys : public DesktopInputTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DesktopInputKeys, KeyPressesAndReleasesItsActionOnce) {
  const KeyCase& c = GetParam();
  Send(Key(c.key, true));
  // The system repeats a held key; the single entry expected below shows that the repeat is not a
  // second press.
  Send(Key(c.key, true, /*repeat=*/true));
  EXPECT_EQ(Poll().keys, (std::vector<KeyInput>{{c.expected, true}}));
  EXPECT_TRUE(Poll().keys.empty());
  Send(Key(c.key, false));
  EXPECT_EQ(Poll().keys, (std::vector<KeyInput>{{c.expected, false}}));
}

INSTANTIATE_TEST_SUITE_P(Defaults, DesktopInputKeys,
                         ::testing::Values(KeyCase{SDLK_e, "U"}, KeyCase{SDLK_q, "T"}, KeyCase{SDLK_c, "C"},
                                           KeyCase{SDLK_LCTRL, "C"}, KeyCase{SDLK_RCTRL, "C"}, KeyCase{SDLK_r, "R"},
                                           KeyCase{SDLK_SPACE, "J"}, KeyCase{SDLK_ESCAPE, "Escape"}));

// Z and F12 have no binding. W has one, but it steers the stick and so gives no key.
TEST_F(DesktopInputTest, UnboundKeysAndMovementKeysReportNoKey) {
  Send(Key(SDLK_z, true));
  Send(Key(SDLK_w, true));
  Send(Key(SDLK_F12, true));
  EXPECT_TRUE(Poll().keys.empty());
}

TEST_F(DesktopInputTest, ArrowsEnterAndThePadPressTheMenuKeysBesideTheirActions) {
  // Where a button has both a menu key and an action, the menu key comes first: A gives "Submit"
  // and then "J". The release keeps that order.
  const struct {
    SDL_Event down, up;
    std::vector<KeyInput> pressed;
  } cases[] = {
      {Key(SDLK_UP, true), Key(SDLK_UP, false), {{"MenuUp", true}}},
      {Key(SDLK_LEFT, true), Key(SDLK_LEFT, false), {{"MenuLeft", true}}},
      {Key(SDLK_RETURN, true), Key(SDLK_RETURN, false), {{"Submit", true}}},
      {Key(SDLK_KP_ENTER, true), Key(SDLK_KP_ENTER, false), {{"Submit", true}}},
      {PadButton(1, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true), PadButton(1, SDL_CONTROLLER_BUTTON_DPAD_DOWN, false),
       {{"MenuDown", true}}},
      {PadButton(1, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true), PadButton(1, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false),
       {{"MenuRight", true}}},
      {PadButton(1, SDL_CONTROLLER_BUTTON_A, true), PadButton(1, SDL_CONTROLLER_BUTTON_A, false),
       {{"Submit", true}, {"J", true}}},
      {PadButton(1, SDL_CONTROLLER_BUTTON_B, true), PadButton(1, SDL_CONTROLLER_BUTTON_B, false),
       {{"Cancel", true}, {"C", true}}},
  };
  // The cases share one input, so each must release what it pressed before the next starts.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pressed[0].key);
    Send(c.down);
    EXPECT_EQ(Poll().keys, c.pressed);
    Send(c.up);
    std::vector<KeyInput> released = c.pressed;
    for (KeyInput& k : released) k.down = false;
    EXPECT_EQ(Poll().keys, released);
  }
}

TEST_F(DesktopInputTest, ALeftStickPushedFarIsAMenuKeyUntilItComesBack) {
  // The steps build on each other, because pressing takes a stronger push than holding: 12000
  // (about 0.37 of the full range) is too little to press, yet 18000 (0.55) on the way back still
  // holds. The key goes up only nearer the centre, here at 2000 (0.06).
  const struct {
    Sint16 x, y;
    std::vector<KeyInput> keys;
  } steps[] = {
      {12000, 0, {}},                                    // a nudge is no key
      {30000, 0, {{"MenuRight", true}}},                  // pushed far right
      {32767, 5000, {}},                                  // still right
      {18000, 0, {}},                                     // eased back, not yet home
      {2000, 0, {{"MenuRight", false}}},                  // home
      {0, 30000, {{"MenuDown", true}}},                   // y grows downward on a pad
      {-30000, 0, {{"MenuDown", false}, {"MenuLeft", true}}},
      {0, 0, {{"MenuLeft", false}}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(std::to_string(step.x) + ", " + std::to_string(step.y));
    Send(PadAxis(3, SDL_CONTROLLER_AXIS_LEFTX, step.x));
    Send(PadAxis(3, SDL_CONTROLLER_AXIS_LEFTY, step.y));
    // When the stick swings from down to left in one poll, the old direction is released before
    // the new one is pressed.
    EXPECT_EQ(Poll().keys, step.keys);
  }
}

// The action counts as held while any of its keys is down, so letting go of C alone reports
// nothing.
TEST_F(DesktopInputTest, AnActionHeldByTwoKeysGoesUpWithTheLast) {
  Send(Key(SDLK_c, true));
  Send(Key(SDLK_LCTRL, true));
  EXPECT_EQ(Poll().keys, (std::vector<KeyInput>{{"C", true}}));
  Send(Key(SDLK_c, false));
  EXPECT_TRUE(Poll().keys.empty());
  Send(Key(SDLK_LCTRL, false));
  EXPECT_EQ(Poll().keys, (std::vector<KeyInput>{{"C", false}}));
}

TEST_F(DesktopInputTest, PressAndReleaseBetweenPollsBothArriveInOrder) {
  Send(Key(SDLK_SPACE, true));
  Send(Key(SDLK_SPACE, false));
  // A poll reports the changes in order, not just the final state; otherwise a tap shorter than a
  // frame would be lost.
  EXPECT_EQ(Poll().keys, (std::vector<KeyInput>{{"J", true}, {"J", false}}));
}

TEST_F(DesktopInputTest, CustomBindingsReplaceTheDefaults) {
  InputSettings s = InputSettings::Defaults();
  s.binding(InputSettings::Action::Use).keys = {SDLK_f};
  input.SetSettings(s);
  Send(Key(SDLK_e, true));
  Send(Key(SDLK_f, true));
  // One press, though two keys went down: F gave it, and E no longer has an action.
  EXPECT_EQ(Poll().keys, (std::vector<KeyInput>{{"U", true}}));
}

TEST_F(DesktopInputTest, ReleaseAfterTheBindingChangedStillLetsGo) {
  Send(Key(SDLK_e, true));
  Poll();
  InputSettings s = InputSettings::Defaults();
  s.binding(InputSettings::Action::Use).keys = {SDLK_f};
  input.SetSettings(s);
  // E has lost its binding by now, but its release must still end the action it pressed, or "U"
  // would stay down for good.
  Send(Key(SDLK_e, false));
  EXPECT_EQ(Poll().keys, (std::vector<KeyInput>{{"U", false}}));
}

// --- Movement ---------------------------------------------------------------------------------

struct StickCase {
  const char* name;
  std::vector<SDL_Keycode> held;
  Vec2 expected;
};
void PrintTo(const StickCase& c, std::ostream* os) { *os << c.name; }

class DesktopInputStick : public DesktopInputTest, public ::testing::WithParamInterface<StickCase> {};

TEST_P(DesktopInputStick, HeldKeysSteerANormalisedStick) {
  const StickCase& c = GetParam();
  for (SDL_Keycode k : c.held) Send(Key(k, true));
  const InputFrame frame = Poll();
  // Opposite keys add up to zero, which equals the resting stick, and an unchanged stick is not
  // reported at all.
  if (c.expected == Vec2(0, 0)) {
    EXPECT_FALSE(frame.stick.has_value());  // unchanged from rest
  } else {
    ASSERT_TRUE(frame.stick.has_value());
    ExpectNear(*frame.stick, c.expected);
  }
}

// The length of each part of a unit diagonal, about 0.7071. Two keys together must not move faster
// than one.
const float kDiagonal = std::sqrt(0.5f);
// W and the up arrow both mean up, yet together they still give (0, 1) and not (0, 2). The
// function at the end names each test after its case; GoogleTest needs those names to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, DesktopInputStick,
    ::testing::Values(StickCase{"W", {SDLK_w}, {0, 1}}, StickCase{"S", {SDLK_s}, {0, -1}},
                      StickCase{"A", {SDLK_a}, {-1, 0}}, StickCase{"D", {SDLK_d}, {1, 0}},
                      StickCase{"Up", {SDLK_UP}, {0, 1}}, StickCase{"Left", {SDLK_LEFT}, {-1, 0}},
                      StickCase{"WD", {SDLK_w, SDLK_d}, {kDiagonal, kDiagonal}},
                      StickCase{"DownLeft", {SDLK_DOWN, SDLK_LEFT}, {-kDiagonal, -kDiagonal}},
                      StickCase{"WS", {SDLK_w, SDLK_s}, {0, 0}}, StickCase{"WUp", {SDLK_w, SDLK_UP}, {0, 1}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(DesktopInputTest, StickIsReportedOnlyWhenItChanges) {
  Send(Key(SDLK_w, true));
  ASSERT_TRUE(Poll().stick.has_value());
  EXPECT_FALSE(Poll().stick.has_value());
  Send(Key(SDLK_w, false));
  // Coming back to rest is a change too, so it is reported once as a zero stick.
  const InputFrame released = Poll();
  ASSERT_TRUE(released.stick.has_value());
  EXPECT_EQ(*released.stick, Vec2(0, 0));
}

TEST_F(DesktopInputTest, LosingFocusLetsEveryHeldInputGo) {
  Send(Key(SDLK_w, true));
  Send(Key(SDLK_e, true));
  Send(PadButton(3, SDL_CONTROLLER_BUTTON_A, true));
  Poll();
  Send(FocusLost());
  const InputFrame frame = Poll();
  EXPECT_EQ(frame.keys, (std::vector<KeyInput>{{"U", false}, {"J", false}}));
  ASSERT_TRUE(frame.stick.has_value());
  EXPECT_EQ(*frame.stick, Vec2(0, 0));
  // The key coming up later (in another window) changes nothing.
  Send(Key(SDLK_e, false));
  EXPECT_TRUE(Poll().empty());
}

// --- Mouse ------------------------------------------------------------------------------------

TEST_F(DesktopInputTest, CapturedMouseTurnsTheViewBySensitivity) {
  input.SetMouseCaptured(true);
  Send(MouseMotion(0, 0, 10, -4));
  Send(MouseMotion(0, 0, 2, 0));
  const InputFrame frame = Poll();
  // Motions between two polls add up: 10 + 2 = 12 across and -4 down. At the default sensitivity
  // of 0.15 that gives 1.8 and, with y turned round, 0.6.
  ExpectNear(frame.look, Vec2(12 * 0.15f, 4 * 0.15f));  // up on the screen is up in look
  EXPECT_TRUE(frame.pointers.empty());
  // The movement is used up by the poll; otherwise the view would go on turning with the mouse at
  // rest.
  EXPECT_EQ(Poll().look, Vec2(0, 0));
}

TEST_F(DesktopInputTest, InvertYAndSensitivityComeFromTheSettings) {
  InputSettings s = InputSettings::Defaults();
  s.mouseSensitivity = 0.5f;
  s.invertY = true;
  input.SetSettings(s);
  input.SetMouseCaptured(true);
  Send(MouseMotion(0, 0, 4, -6));
  // 4 * 0.5 = 2 across. Inverted, y keeps the sign of the mouse: -6 * 0.5 = -3.
  ExpectNear(Poll().look, Vec2(2, -3));
}

TEST_F(DesktopInputTest, FreeMouseDoesNotLook) {
  Send(MouseMotion(100, 100, 30, 30));
  EXPECT_TRUE(Poll().empty());
}

TEST_F(DesktopInputTest, FreeMouseLeftButtonIsAUiPointerInDrawablePixelsWithYUp) {
  // Mouse events come in window units, here half the size of drawable pixels. The press at (100,
  // 50) becomes x = 200 and y = 720 - 100 = 620.
  input.SetWindowSize({640, 360}, {1280, 720});
  Send(MouseMotion(10, 10, 0, 0));  // hover: no pointer
  Send(MouseButton(SDL_BUTTON_LEFT, true, 100, 50));
  Send(MouseMotion(110, 60, 10, 10));
  Send(MouseButton(SDL_BUTTON_LEFT, false, 120, 70));
  const InputFrame frame = Poll();
  EXPECT_EQ(frame.pointers, (std::vector<PointerInput>{{Phase::Down, DesktopInput::kMousePointerId, {200, 620}},
                                                       {Phase::Move, DesktopInput::kMousePointerId, {220, 600}},
                                                       {Phase::Up, DesktopInput::kMousePointerId, {240, 580}}}));
  EXPECT_TRUE(frame.keys.empty());
}

TEST_F(DesktopInputTest, CapturedMouseLeftButtonIsNoPointer) {
  input.SetMouseCaptured(true);
  Send(MouseButton(SDL_BUTTON_LEFT, true, 100, 50));
  Send(MouseButton(SDL_BUTTON_LEFT, false, 100, 50));
  EXPECT_TRUE(Poll().pointers.empty());
}

TEST_F(DesktopInputTest, CapturingWhilePressedLetsThePointerGo) {
  Send(MouseButton(SDL_BUTTON_LEFT, true, 100, 100));
  Poll();
  input.SetMouseCaptured(true);
  // No size was set here, and 620 = 720 - 100 shows a default height of 720 with no scaling. The
  // pointer goes up where it was last seen, so a widget under it is not left pressed.
  EXPECT_EQ(Poll().pointers, (std::vector<PointerInput>{{Phase::Up, DesktopInput::kMousePointerId, {100, 620}}}));
  Send(MouseButton(SDL_BUTTON_LEFT, false, 100, 100));
  // The real release comes after the pointer has already gone up and must not send a second one.
  EXPECT_TRUE(Poll().empty());
}

TEST_F(DesktopInputTest, RightButtonThrowsWhetherCapturedOrFree) {
  for (bool captured : {false, true}) {
    input.SetMouseCaptured(captured);
    Send(MouseButton(SDL_BUTTON_RIGHT, true));
    EXPECT_EQ(Poll().keys, (std::vector<KeyInput>{{"T", true}})) << "captured " << captured;
    Send(MouseButton(SDL_BUTTON_RIGHT, false));
    EXPECT_EQ(Poll().keys, (std::vector<KeyInput>{{"T", false}})) << "captured " << captured;
  }
}

TEST_F(DesktopInputTest, MouseEventsMadeFromTouchesAreIgnored) {
  // SDL also makes mouse events out of touches and marks them with this id. The finger events
  // already report the same touch, so taking both would count it twice.
  Send(MouseButton(SDL_BUTTON_LEFT, true, 10, 10, SDL_TOUCH_MOUSEID));
  Send(MouseButton(SDL_BUTTON_RIGHT, true, 10, 10, SDL_TOUCH_MOUSEID));
  // Captured only now, because a free mouse would not turn the view anyway and the motion below
  // would prove nothing.
  input.SetMouseCaptured(true);
  Send(MouseMotion(10, 10, 5, 5, SDL_TOUCH_MOUSEID));
  EXPECT_TRUE(Poll().empty());
}

// --- Touch ------------------------------------------------------------------------------------

TEST_F(DesktopInputTest, FingersArePointersOfTheirOwnWithYFlipped) {
  input.SetWindowSize({400, 300}, {800, 600});
  Send(Finger(SDL_FINGERDOWN, 501, 0.25f, 0.1f));
  Send(Finger(SDL_FINGERDOWN, 502, 0.5f, 0.5f));
  Send(Finger(SDL_FINGERMOTION, 501, 0.5f, 0.25f));
  Send(Finger(SDL_FINGERUP, 501, 0.5f, 0.25f));
  // Finger positions are fractions of the window, measured from the top: (0.25, 0.1) becomes x =
  // 0.25 * 800 = 200 and y = 0.9 * 600 = 540. SDL's own finger ids are replaced by small ones
  // counted from 1.
  EXPECT_EQ(Poll().pointers, (std::vector<PointerInput>{{Phase::Down, 1, {200, 540}},
                                                        {Phase::Down, 2, {400, 300}},
                                                        {Phase::Move, 1, {400, 450}},
                                                        {Phase::Up, 1, {400, 450}}}));
  // A new finger takes the lowest free id again.
  Send(Finger(SDL_FINGERDOWN, 503, 0, 1));
  // Finger 501 was lifted, so id 1 is free again, while 502 still holds 2.
  EXPECT_EQ(Poll().pointers, (std::vector<PointerInput>{{Phase::Down, 1, {0, 0}}}));
}

TEST_F(DesktopInputTest, FingersReachTheInterfaceWhileTheMouseIsCaptured) {
  input.SetMouseCaptured(true);
  Send(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
  EXPECT_EQ(Poll().pointers.size(), 1u);
}

TEST_F(DesktopInputTest, UnknownFingersAndMouseMadeTouchesAreIgnored) {
  Send(Finger(SDL_FINGERMOTION, 9, 0.5f, 0.5f));
  Send(Finger(SDL_FINGERUP, 9, 0.5f, 0.5f));
  // The reverse of the touch-made mouse event: a touch that SDL made from the mouse. The mouse
  // events cover it already.
  Send(Finger(SDL_FINGERDOWN, 10, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
  EXPECT_TRUE(Poll().empty());
}

// --- Gamepad ----------------------------------------------------------------------------------

struct AxisCase {
  const char* name;
  Sint16 x, y;
  float deadZone;
  Vec2 expected;
};
void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }

// The conversion is called without an input object, so no fixture is needed.
class GamepadStick : public ::testing::TestWithParam<AxisCase> {};

TEST_P(GamepadStick, DeadZoneAndRescaling) {
  const AxisCase& c = GetParam();
  ExpectNear(DesktopInput::StickFromAxes(c.x, c.y, c.deadZone), c.expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Axes, GamepadStick,
    ::testing::Values(AxisCase{"Rest", 0, 0, 0.2f, {0, 0}}, AxisCase{"InsideDeadZone", 6000, 0, 0.2f, {0, 0}},
                      AxisCase{"DiagonalInsideDeadZone", 4000, 4000, 0.2f, {0, 0}},
                      AxisCase{"FullRight", 32767, 0, 0.2f, {1, 0}}, AxisCase{"FullLeft", -32768, 0, 0.2f, {-1, 0}},
                      AxisCase{"UpIsPositive", 0, -32767, 0.2f, {0, 1}},
                      AxisCase{"HalfwayPastTheDeadZone", 19660, 0, 0.2f, {0.5f, 0}},
                      AxisCase{"RadialNotPerAxis", 6000, 6000, 0.2f, {0.0521f, -0.0521f}},
                      AxisCase{"FullDiagonalIsUnitLength", 32767, 32767, 0.2f, {0.7071f, -0.7071f}},
                      AxisCase{"NoDeadZone", 16384, 0, 0, {0.5f, 0}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(DesktopInputTest, LeftStickMovesAndAddsToTheKeys) {
  Send(PadAxis(4, SDL_CONTROLLER_AXIS_LEFTX, 32767));
  InputFrame frame = Poll();
  ASSERT_TRUE(frame.stick.has_value());
  ExpectNear(*frame.stick, {1, 0});
  Send(Key(SDLK_w, true));  // together: clamped to unit length
  frame = Poll();
  ASSERT_TRUE(frame.stick.has_value());
  // The stick's (1, 0) and the key's (0, 1) add up to (1, 1), which is cut back to length 1.
  ExpectNear(*frame.stick, {kDiagonal, kDiagonal});
}

TEST_F(DesktopInputTest, RightStickLooksAtTheLookSpeedOverTheFrameTime) {
  Send(PadAxis(4, SDL_CONTROLLER_AXIS_RIGHTX, 32767));
  Send(PadAxis(4, SDL_CONTROLLER_AXIS_RIGHTY, 32767));  // down on the stick looks down
  // Full tilt turns 180 per second, so half a second gives 90. The tilt is diagonal and its length
  // is limited to 1, so each axis gets 90 * 0.7071, about 63.6.
  ExpectNear(Poll(0.5).look, Vec2(90, -90) * kDiagonal, 1e-2f);
  Send(PadAxis(4, SDL_CONTROLLER_AXIS_RIGHTY, 0));
  // No new event for x: the axis keeps its last value, and 0.1 s at 180 per second gives 18.
  ExpectNear(Poll(0.1).look, {18, 0}, 1e-3f);
}

struct PadButtonCase {
  SDL_GameControllerButton button;
  const char* expected;
};
void PrintTo(const PadButtonCase& c, std::ostream* os) { *os << c.expected; }

class DesktopInputPadButtons : public DesktopInputTest, public ::testing::WithParamInterface<PadButtonCase> {};

TEST_P(DesktopInputPadButtons, ButtonPressesItsAction) {
  Send(PadButton(4, GetParam().button, true));
  // Filtered, because A and B also press the menu keys "Submit" and "Cancel".
  EXPECT_EQ(ActionKeys(Poll().keys), (std::vector<KeyInput>{{GetParam().expected, true}}));
  Send(PadButton(4, GetParam().button, false));
  EXPECT_EQ(ActionKeys(Poll().keys), (std::vector<KeyInput>{{GetParam().expected, false}}));
}

INSTANTIATE_TEST_SUITE_P(Defaults, DesktopInputPadButtons,
                         ::testing::Values(PadButtonCase{SDL_CONTROLLER_BUTTON_A, "J"},
                                           PadButtonCase{SDL_CONTROLLER_BUTTON_X, "U"},
                                           PadButtonCase{SDL_CONTROLLER_BUTTON_B, "C"},
                                           PadButtonCase{SDL_CONTROLLER_BUTTON_Y, "R"},
                                           PadButtonCase{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "T"},
                                           PadButtonCase{SDL_CONTROLLER_BUTTON_START, "Escape"}));

TEST_F(DesktopInputTest, DpadMovesLikeTheKeys) {
  Send(PadButton(4, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));
  const InputFrame frame = Poll();
  ASSERT_TRUE(frame.stick.has_value());
  ExpectNear(*frame.stick, {-1, 0});
  // No action key: only the menus' own.
  EXPECT_EQ(frame.keys, (std::vector<KeyInput>{{"MenuLeft", true}}));
}

TEST_F(DesktopInputTest, UnpluggingAControllerLetsGoOfWhatItHeldOnly) {
  Send(PadButton(4, SDL_CONTROLLER_BUTTON_A, true));
  Send(PadButton(5, SDL_CONTROLLER_BUTTON_X, true));
  Send(PadAxis(4, SDL_CONTROLLER_AXIS_LEFTY, -32767));
  Poll();
  Send(PadRemoved(4));
  const InputFrame frame = Poll();
  // Pad 5 still holds X, so no release of "U" may appear here. What each pad holds has to be kept
  // apart.
  EXPECT_EQ(ActionKeys(frame.keys), (std::vector<KeyInput>{{"J", false}}));
  ASSERT_TRUE(frame.stick.has_value());
  EXPECT_EQ(*frame.stick, Vec2(0, 0));
  // No plug-in event was sent for either pad; their button events alone made them known, and one
  // is left.
  EXPECT_EQ(input.controllerCount(), 1u);
}

// --- Through the touch controls -------------------------------------------------------------------

TEST(DesktopInputWithTouchControls, ClicksAndTapsReachTheWidgets) {
  test::UiTestScene ui;  // 800 x 600
  Button* play = ui.AddButton("Play", {100, 100}, {200, 50});
  GameObject* jump = ui.Panel("JumpButton", {600, 0}, {100, 100});
  jump->AddComponent<TouchButton>()->key = "J";
  TouchControls& controls = TouchControls::Get(ui.world);
  auto owned = std::make_unique<DesktopInput>();
  // The controls take ownership in SetSource below, so a reference is kept for sending events
  // afterwards.
  DesktopInput& input = *owned;
  controls.SetSource(std::move(owned));
  input.SetWindowSize({800, 600}, {800, 600});

  input.HandleEvent(MouseButton(SDL_BUTTON_LEFT, true, 150, 480));  // (150, 120) in UI space
  input.HandleEvent(MouseButton(SDL_BUTTON_LEFT, false, 150, 480));
  // The events wait in the input until the controls begin a frame. Press and release arrive in the
  // same frame and must still make one click.
  controls.BeginFrame(0.02);
  EXPECT_EQ(ui.clicks, 1);
  EXPECT_EQ(ui.lastClicked, play);

  // Fractions of the 800 x 600 window: x is 650, and y is 600 - 550 = 50 counted from the bottom,
  // which is inside the jump panel.
  input.HandleEvent(Finger(SDL_FINGERDOWN, 1, 650.0f / 800, 550.0f / 600));
  controls.BeginFrame(0.02);
  EXPECT_TRUE(controls.IsKeyPressed("J"));
  input.HandleEvent(Finger(SDL_FINGERUP, 1, 650.0f / 800, 550.0f / 600));
  input.HandleEvent(Key(SDLK_e, true));
  controls.BeginFrame(0.02);
  // The touch button's release and the keyboard's press come in one frame, and neither hides the
  // other.
  EXPECT_TRUE(controls.IsKeyReleased("J"));
  EXPECT_TRUE(controls.IsKeyPressed("U"));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// --- Device and glyphs ------------------------------------------------------------------------

TEST_F(DesktopInputTest, ReportsEachSwitchOfDeviceOnceStartingFromKeyboardAndMouse) {
  EXPECT_EQ(input.device(), InputDevice::KeyboardMouse);
  EXPECT_FALSE(Poll().device) << "the start needs no report";
  Send(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
  EXPECT_EQ(Poll().device, InputDevice::Touch);
  Send(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
  // Lifting the finger comes from the device already reported, so there is no new report.
  EXPECT_FALSE(Poll().device);
  Send(PadButton(3, SDL_CONTROLLER_BUTTON_A, true));
  EXPECT_EQ(Poll().device, InputDevice::Gamepad);
  Send(PadAxis(3, SDL_CONTROLLER_AXIS_LEFTX, 2000));  // inside the dead zone: still the pad
  Send(Key(SDLK_e, true));
  EXPECT_EQ(Poll().device, InputDevice::KeyboardMouse);
  Send(MouseButton(SDL_BUTTON_LEFT, true, 10, 10, SDL_TOUCH_MOUSEID));
  EXPECT_FALSE(Poll().device) << "a mouse event made from a touch is no switch";
}

TEST_F(DesktopInputTest, GlyphsComeFromTheBindings) {
  // The lookup goes from an action key such as "U" through the current bindings to the name of the
  // key or button.
  EXPECT_EQ(input.Glyph("U", InputDevice::KeyboardMouse), "E");
  EXPECT_EQ(input.Glyph("J", InputDevice::KeyboardMouse), "Space");
  EXPECT_EQ(input.Glyph("Escape", InputDevice::KeyboardMouse), "Esc");
  EXPECT_EQ(input.Glyph("Hint", InputDevice::KeyboardMouse), "H");
  EXPECT_EQ(input.Glyph("U", InputDevice::Gamepad), "X");
  EXPECT_EQ(input.Glyph("T", InputDevice::Gamepad), "RB");
  EXPECT_EQ(input.Glyph("Status", InputDevice::Gamepad), "") << "no pad binding";
  EXPECT_EQ(input.Glyph("Unknown", InputDevice::KeyboardMouse), "");
  InputSettings settings = InputSettings::Defaults();
  settings.binding(InputSettings::Action::Use).keys = {SDLK_f};
  input.SetSettings(settings);
  // The name follows the new settings at once, so a prompt shows the rebound key.
  EXPECT_EQ(input.Glyph("U", InputDevice::KeyboardMouse), "F");
}

}  // namespace
}  // namespace engine
