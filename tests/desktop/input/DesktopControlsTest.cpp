/*
 * Checks the settings side of the controls: rebinding an action, cancelling, mouse sensitivity,
 * inverted look and the return to defaults. A rebind is a small state machine: Rebind starts
 * waiting for one action, the next fitting SDL event sent to the input is captured as its binding,
 * and Escape or CancelRebind ends the wait without a change. The controls and the input under test
 * work on the same settings, and the file is read back to see what was saved.
 */
#include "desktop/input/DesktopControls.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../helpers/TempFolder.h"
#include "SdlEvents.h"
#include "desktop/input/DesktopInput.h"

namespace engine {
namespace {

using namespace test;

class DesktopControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { controls.changed.Subscribe([this] { ++changes; }); }
  // Drains the input: keys reported here are not reported by the next call.
  std::vector<KeyInput> Keys() {
    InputFrame frame;
    input.Poll(0.02, frame);
    return frame.keys;
  }
  // Loads from disk each time, so it shows what was written and not what the controls hold in
  // memory.
  InputSettings Saved() const { return InputSettings::Load(file); }

  TempFolder folder;
  // Members are built in the order written: the path needs the folder, and the controls need both
  // the input and the path.
  std::filesystem::path file = folder / "input.json";
  DesktopInput input;
  DesktopControls controls{input, file};
  int changes = 0;
};

TEST_F(DesktopControlsTest, TheNextKeyBecomesTheActionsKeyInsteadOfPressingAnything) {
  EXPECT_EQ(controls.KeyNames("use"), "E");
  EXPECT_EQ(controls.PadNames("use"), "X");
  EXPECT_EQ(controls.KeyNames("throw"), "Q, Right mouse");
  // False asks for a key or mouse button, true for a pad button.
  controls.Rebind("use", false);
  EXPECT_EQ(controls.waitingFor(), "use");
  input.HandleEvent(Key(SDLK_f, true));
  input.HandleEvent(Key(SDLK_f, false));
  EXPECT_TRUE(Keys().empty()) << "the captured key pressed nothing";
  EXPECT_EQ(controls.waitingFor(), "");
  EXPECT_EQ(controls.KeyNames("use"), "F");
  EXPECT_EQ(controls.PadNames("use"), "X") << "the pad binding stays";
  EXPECT_EQ(Saved().binding(InputSettings::Action::Use).keys, (std::vector<int32_t>{SDLK_f}));
  input.HandleEvent(Key(SDLK_f, true));
  // The rebound key reports "U", the same action key that E pressed before.
  EXPECT_EQ(Keys(), (std::vector<KeyInput>{{"U", true}}));
  input.HandleEvent(Key(SDLK_e, true));
  EXPECT_TRUE(Keys().empty()) << "the old key is free";
  EXPECT_GE(changes, 2);
}

TEST_F(DesktopControlsTest, EscapeGivesUpAndTheLeftButtonStaysTheInterfaces) {
  controls.Rebind("throw", false);
  input.HandleEvent(MouseButton(SDL_BUTTON_LEFT, true));
  EXPECT_EQ(controls.waitingFor(), "throw") << "a left click is a tap on the interface";
  input.HandleEvent(Key(SDLK_ESCAPE, true));
  EXPECT_EQ(controls.waitingFor(), "");
  EXPECT_EQ(controls.KeyNames("throw"), "Q, Right mouse");
  EXPECT_TRUE(Keys().empty()) << "the Escape that gave up does not pause";
  controls.Rebind("throw", false);
  input.HandleEvent(MouseButton(SDL_BUTTON_MIDDLE, true));
  // The new button replaces the whole list, both Q and the right mouse button.
  EXPECT_EQ(controls.KeyNames("throw"), "Middle mouse");
  controls.Rebind("crouch", false);
  controls.CancelRebind();
  EXPECT_EQ(controls.waitingFor(), "");
  input.HandleEvent(Key(SDLK_z, true));
  // After the cancel, Z is an ordinary key again and the old bindings stand.
  EXPECT_EQ(controls.KeyNames("crouch"), "C, Left Ctrl, Right Ctrl");
}

TEST_F(DesktopControlsTest, APadRebindTakesOnlyAPadButton) {
  controls.Rebind("jump", true);
  input.HandleEvent(Key(SDLK_j, true));
  EXPECT_EQ(controls.waitingFor(), "jump") << "a key does not answer a pad rebind";
  input.HandleEvent(PadButton(2, SDL_CONTROLLER_BUTTON_Y, true));
  EXPECT_EQ(controls.waitingFor(), "");
  EXPECT_EQ(controls.PadNames("jump"), "Y");
  EXPECT_EQ(controls.PadNames("throw"), "RB");
  EXPECT_EQ(controls.KeyNames("jump"), "Space");
  EXPECT_EQ(Saved().binding(InputSettings::Action::Jump).gamepadButtons,
            (std::vector<int>{SDL_CONTROLLER_BUTTON_Y}));
}

TEST_F(DesktopControlsTest, SensitivityInvertAndDefaultsAreKept) {
  // Values outside the limits are clamped, not refused: 5 becomes the maximum and 0 the minimum.
  controls.SetMouseSensitivity(5);
  EXPECT_EQ(controls.mouseSensitivity(), DesktopControls::kMaxSensitivity);
  controls.SetMouseSensitivity(0);
  EXPECT_EQ(controls.mouseSensitivity(), DesktopControls::kMinSensitivity);
  controls.SetMouseSensitivity(0.3f);
  controls.SetInvertY(true);
  EXPECT_EQ(input.settings().mouseSensitivity, 0.3f);
  EXPECT_TRUE(input.settings().invertY);
  EXPECT_EQ(Saved().mouseSensitivity, 0.3f);
  EXPECT_TRUE(Saved().invertY);
  controls.Rebind("use", false);
  input.HandleEvent(Key(SDLK_g, true));
  controls.ResetToDefaults();
  // Compares the complete settings, so the sensitivity, the inversion and the new key for "use"
  // must all be undone, both on disk and in the live input.
  EXPECT_EQ(Saved(), InputSettings::Defaults());
  EXPECT_EQ(input.settings(), InputSettings::Defaults());
}

}  // namespace
}  // namespace engine
