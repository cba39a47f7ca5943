/*
 * Checks the scripted input source in two parts: ParseStep, which turns one line of text into a
 * ScriptAction, and playback, which feeds queued steps to TouchControls frame by frame. A parsed
 * step comes back as an optional, with the error string telling a bad line from one that holds no
 * step. The playback test queues steps through the source's own methods, runs 14 frames and
 * compares what the controls report in each.
 */
#include "platform/input/ScriptedInputSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../ui/UiTestScene.h"
#include "platform/input/InputFrame.h"
#include "platform/input/TouchControls.h"

namespace engine {
namespace {

using Kind = ScriptAction::Kind;

// The expected action is compared only when ok is true; rows that must fail leave it at its
// default.
struct StepCase {
  const char* line;
  bool ok;
  ScriptAction expected;
};

class ScriptStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(ScriptStep, ParsesTheInputSteps) {
  const StepCase& c = GetParam();
  std::string error;
  const std::optional<ScriptAction> a = ScriptedInputSource::ParseStep(c.line, error);
  ASSERT_EQ(a.has_value(), c.ok) << c.line << ": " << error;
  if (c.ok) {
    EXPECT_EQ(*a, c.expected);
    EXPECT_TRUE(error.empty());
  } else {
    EXPECT_FALSE(error.empty()) << c.line;
  }
}

// A move takes two axes and then its seconds, so both two and four numbers are refused. Text after
// # is dropped, and quotes allow a tap name with spaces.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptStep,
    ::testing::Values(StepCase{"wait 1.5", true, {Kind::Wait, {0, 0}, 1.5, {}}},
                      StepCase{"  move 0 1 2   # forward", true, {Kind::Move, {0, 1}, 2, {}}},
                      StepCase{"button J", true, {Kind::Button, {0, 0}, 0, "J"}},
                      StepCase{"look -90 10", true, {Kind::Look, {-90, 10}, 0, {}}},
                      StepCase{"tap Shop/Close", true, {Kind::Tap, {0, 0}, 0, "Shop/Close"}},
                      StepCase{"tap \"Blue book\"", true, {Kind::Tap, {0, 0}, 0, "Blue book"}},
                      StepCase{"wait", false, {}}, StepCase{"wait -1", false, {}}, StepCase{"wait soon", false, {}},
                      StepCase{"move 1 0", false, {}}, StepCase{"move 1 0 2 3", false, {}},
                      StepCase{"button X", false, {}}, StepCase{"look 1", false, {}}, StepCase{"tap", false, {}},
                      StepCase{"jump", false, {}}));

TEST(ScriptStep, EmptyAndCommentLinesAreNotSteps) {
  for (const char* line : {"", "   ", "# only a comment"}) {
    // Starting with a stale text proves that ParseStep clears the error. No action together with
    // an empty error means there is nothing to run on this line, which is not a failure.
    std::string error = "stale";
    EXPECT_FALSE(ScriptedInputSource::ParseStep(line, error).has_value());
    EXPECT_TRUE(error.empty()) << line;
  }
}

TEST(ScriptedInputSource, PlaysStepsFrameByFrameThroughTheControls) {
  test::UiTestScene ui;
  ui.AddButton("Play", {0, 0}, {100, 100});
  TouchControls& controls = TouchControls::Get(ui.world);
  auto script = std::make_unique<ScriptedInputSource>();
  ScriptedInputSource& s = *script;
  // 0.1 / 0.02 is 5, and rounding in the remaining time must not add a sixth frame.
  s.Move({1, 0}, 0.1);  // five frames of 0.02 s
  s.Button("U");
  s.Look({5, 0});
  s.Tap("Play");
  s.Tap("Missing");
  // 0.05 / 0.02 is 2.5, and a frame that has been started counts in full.
  s.Wait(0.05);  // three frames
  s.Look({0, 1});
  controls.SetSource(std::move(script));
  std::vector<std::pair<std::string, EventSystem::TapResult>> taps;
  controls.tapped.Subscribe([&](const std::string& name, EventSystem::TapResult r) { taps.emplace_back(name, r); });

  struct Seen {
    float x;
    bool pressed, released;
    float look;
    int clicks;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
  for (int frame = 0; frame < 14; ++frame) {
    // The values are read between BeginFrame and Tick, so they show what this frame's input did by
    // itself. That includes the click, which is already counted at this point.
    controls.BeginFrame(0.02);
    // Packs both look axes into one number: {5, 0} gives 5 and {0, 1} gives 100.
    seen.push_back({controls.Horizontal(), controls.IsKeyPressed("U"), controls.IsKeyReleased("U"),
                    controls.LookDelta().x + controls.LookDelta().y * 100, ui.clicks});
    ui.world.Tick(0.02);
  }
  // Frames 0 to 4 are the move, 5 and 6 the press and release of U, 7 the first look, 8 the tap on
  // Play, 9 the tap on Missing, 10 to 12 the wait and 13 the last look. A button step thus takes
  // two frames.
  const std::vector<Seen> expected = {
      {1, false, false, 0, 0}, {1, false, false, 0, 0}, {1, false, false, 0, 0}, {1, false, false, 0, 0},
      {1, false, false, 0, 0}, {0, true, false, 0, 0},  {0, false, true, 0, 0},  {0, false, false, 5, 0},
      {0, false, false, 0, 1}, {0, false, false, 0, 1}, {0, false, false, 0, 1}, {0, false, false, 0, 1},
      {0, false, false, 0, 1}, {0, false, false, 100, 1}};
  EXPECT_EQ(seen, expected);
  // A tap whose target does not exist is reported as NotFound, and the script goes on with the
  // next step.
  EXPECT_EQ(taps, (std::vector<std::pair<std::string, EventSystem::TapResult>>{
                      {"Play", EventSystem::TapResult::Clicked}, {"Missing", EventSystem::TapResult::NotFound}}));
  EXPECT_TRUE(s.finished());
}

}  // namespace
}  // namespace engine
