/*
 * Checks that input written to a recording comes back as the same play. The first tests cover the
 * text form of one frame and how damaged or foreign text is handled. The round trip then drives a
 * small touch HUD from a scripted finger through a recorder, replays the file on a fresh HUD, and
 * compares the state seen after each frame. Frame lengths are part of the recording, because the
 * replay run takes its time steps from the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "../../helpers/TempFolder.h"
#include "../ui/UiTestScene.h"
#include "platform/Log.h"
#include "platform/input/InputFrameText.h"
#include "platform/input/RecordingInputSource.h"
#include "platform/input/ReplayInputSource.h"
#include "platform/input/TouchButton.h"
#include "platform/input/TouchControls.h"
#include "platform/input/TouchPad.h"
#include "platform/input/VirtualJoystick.h"

namespace engine {
namespace {

using Phase = PointerInput::Phase;

// The text must carry enough digits to restore values such as 1.0 / 60 and 1.0f / 3 to the same
// bits, since the frames are compared with ==. The names cover spaces, quotes, a backslash and an
// empty key, and one pointer id is negative.
TEST(InputFrameText, FramesReadBackExactly) {
  RecordedFrame frame;
  frame.deltaSeconds = 1.0 / 60;
  frame.input.pointers = {{Phase::Down, 3, {0.1f, 599.9f}}, {Phase::Move, 3, {1.0f / 3, 2}}, {Phase::Up, -100, {7, 8}}};
  frame.input.taps = {"Blue book", "Say \"hi\"\\now", "Shop/Close"};
  frame.input.keys = {{"U", true}, {"U", false}, {"", true}};
  frame.input.look = {-0.15f, 1e-7f};
  frame.input.stick = Vec2(0.70710678f, -1);
  frame.input.device = InputDevice::Gamepad;
  const std::string line = InputFrameText::Format(frame);
  RecordedFrame back;
  std::string error;
  ASSERT_TRUE(InputFrameText::Parse(line, back, error)) << error << "\n" << line;
  EXPECT_EQ(back, frame) << line;

  const RecordedFrame empty{0.02, {}};
  // Parts of the frame that hold nothing are left out of the line, so an idle frame costs just its
  // duration.
  EXPECT_EQ(InputFrameText::Format(empty), "f 0.02");
  ASSERT_TRUE(InputFrameText::Parse("f 0.02", back, error));
  EXPECT_EQ(back, empty);
}

// Each line breaks the format in one way: a missing or wrong tag, a bad or negative duration, too
// few values, an unknown phase or device, or an open quote. A refusal gives a reason and leaves
// the output frame alone, which the 0.5 put in beforehand shows.
TEST(InputFrameText, DamagedLinesAreRefusedWithTheReason) {
  const char* lines[] = {"",        "g 0.02",           "f",          "f soon",          "f -1",
                         "f 0.02 p", "f 0.02 p q 1 2 3", "f 0.02 p d x 1 2", "f 0.02 k d", "f 0.02 k x \"U\"",
                         "f 0.02 t \"open", "f 0.02 l 1",  "f 0.02 s 1 y", "f 0.02 z",
                         "f 0.02 d",  "f 0.02 d x"};
  for (const char* line : lines) {
    RecordedFrame out{0.5, {}};
    std::string error;
    EXPECT_FALSE(InputFrameText::Parse(line, out, error)) << line;
    EXPECT_FALSE(error.empty()) << line;
    EXPECT_EQ(out.deltaSeconds, 0.5) << line;  // left as it was
  }
}

TEST(ReplayInputSource, DamagedLineReplaysEmptyAndKeepsTheRestInStep) {
  const std::string text = std::string(InputFrameText::kHeader) +
                           "\n# made by hand\nf 0.02 k d \"U\"\nf 0.02 k d\nf 0.03 k u \"U\"\n";
  Log::Capture log;
  ReplayInputSource replay(text, "hand.rec");
  ASSERT_TRUE(replay.loaded());
  EXPECT_EQ(replay.frameCount(), 3u);
  EXPECT_TRUE(log.Contains("hand.rec:4"));
  InputFrame frame;
  replay.Poll(0.02, frame);
  EXPECT_EQ(frame.keys, (std::vector<KeyInput>{{"U", true}}));
  // Clearing between polls makes sure that what the frame holds next came from the next line.
  frame.Clear();
  replay.Poll(0.02, frame);
  EXPECT_TRUE(frame.empty());
  // The duration comes from the line about to be played, here 0.03, and not from the 0.02 passed
  // to Poll.
  EXPECT_EQ(replay.nextFrameSeconds(), 0.03);
  frame.Clear();
  replay.Poll(0.02, frame);
  EXPECT_EQ(frame.keys, (std::vector<KeyInput>{{"U", false}}));
  EXPECT_TRUE(replay.finished());
  EXPECT_EQ(replay.nextFrameSeconds(), std::nullopt);
}

// Text without the header and a file that does not exist both give a source that is not loaded and
// is finished at once, with one log line each.
TEST(ReplayInputSource, RefusesTextThatIsNotARecording) {
  Log::Capture log;
  ReplayInputSource replay(std::string_view("move 1 0 2\nf 0.02\n"), "script.txt");
  EXPECT_FALSE(replay.loaded());
  EXPECT_EQ(replay.frameCount(), 0u);
  EXPECT_TRUE(replay.finished());
  ReplayInputSource missing(std::filesystem::path("/nonexistent/input.rec"));
  EXPECT_FALSE(missing.loaded());
  EXPECT_EQ(log.Count("[input]"), 2u);
}

// Plays prepared frames, as a finger on the screen would produce them.
class FingerSource : public InputSource {
 public:
  explicit FingerSource(std::vector<InputFrame> frames) : frames_(std::move(frames)) {}
  void Poll(double, InputFrame& frame) override {
    // Past the last prepared frame the caller's frame is left untouched.
    if (next_ < frames_.size()) frame = frames_[next_++];
  }
  bool finished() const override { return next_ >= frames_.size(); }

 private:
  std::vector<InputFrame> frames_;
  size_t next_ = 0;
};

// The in-level controls: stick bottom left, look pad on the right, a use button, a menu button.
class Hud {
 public:
  Hud() {
    ui.Panel("Joystick", {0, 0}, {200, 200})->AddComponent<VirtualJoystick>();
    ui.Panel("TouchPad", {400, 0}, {400, 600})->AddComponent<TouchPad>();
    ui.Panel("Use", {250, 0}, {100, 100})->AddComponent<TouchButton>()->key = "U";
    ui.AddButton("Pause", {250, 500}, {100, 100});
  }

  struct State {
    Vec2 axes, look;
    bool useReleased, jumpPressed;
    int clicks;
    // The defaulted comparison is exact on the floats too, so a replay that is off by one rounding
    // step fails.
    bool operator==(const State&) const = default;
  };
  // The state is read after both BeginFrame and the world tick, so it includes what the components
  // did with this frame's input.
  State Frame(double dt) {
    TouchControls& c = TouchControls::Get(ui.world);
    c.BeginFrame(dt);
    ui.world.Tick(dt);
    return {c.Axes(), c.LookDelta(), c.IsKeyReleased("U"), c.IsKeyPressed("J"), ui.clicks};
  }

  test::UiTestScene ui;
};

TEST(RecordingInputSource, ReplayReproducesEveryFrame) {
  // Frames 4 and 11 stay empty on purpose of the count: idle frames must be recorded as well, or
  // later input would arrive early.
  std::vector<InputFrame> frames(12);
  frames[0].pointers = {{Phase::Down, 1, {150, 100}}};               // stick right
  frames[1].pointers = {{Phase::Down, 2, {600, 300}}, {Phase::Move, 2, {612, 303}}};
  frames[2].pointers = {{Phase::Move, 1, {100, 180}}, {Phase::Move, 2, {640, 290}}};
  frames[3].pointers = {{Phase::Up, 2, {640, 290}}, {Phase::Down, 3, {300, 50}}};
  frames[5].pointers = {{Phase::Up, 3, {300, 50}}};                  // use released
  frames[6].keys = {{"J", true}};
  frames[7].keys = {{"J", false}};
  frames[7].stick = Vec2(0, -0.5f);
  frames[8].pointers = {{Phase::Up, 1, {100, 180}}};
  frames[9].taps = {"Pause"};
  frames[10].look = {3, -1};
  // Uneven steps show that each frame's own duration is recorded, not one fixed rate.
  const double dts[] = {0.02, 0.016, 0.033, 0.02, 0.02, 0.05, 0.02, 0.02, 0.017, 0.02, 0.02, 0.02};

  test::TempFolder folder;
  const std::filesystem::path file = folder / "replay" / "run.rec";
  std::vector<Hud::State> recorded;
  {
    // This block ends the recording world before the file is read back. The reference r is taken
    // because ownership of the recorder moves into SetSource.
    Hud hud;
    auto recorder = std::make_unique<RecordingInputSource>(std::make_unique<FingerSource>(frames), file);
    ASSERT_TRUE(recorder->recording());
    RecordingInputSource& r = *recorder;
    TouchControls::Get(hud.ui.world).SetSource(std::move(recorder));
    for (double dt : dts) recorded.push_back(hud.Frame(dt));
    EXPECT_EQ(r.framesWritten(), 12u);
    EXPECT_TRUE(r.finished());
  }
  // The run did something worth reproducing.
  EXPECT_NE(recorded[0].axes, Vec2(0, 0));
  // Without these checks two runs in which nothing happened would also compare equal.
  EXPECT_NE(recorded[2].look, Vec2(0, 0));
  EXPECT_TRUE(recorded[5].useReleased);
  EXPECT_EQ(recorded.back().clicks, 1);

  Hud hud;
  auto replay = std::make_unique<ReplayInputSource>(file);
  ReplayInputSource& r = *replay;
  ASSERT_EQ(r.frameCount(), 12u);
  TouchControls::Get(hud.ui.world).SetSource(std::move(replay));
  std::vector<Hud::State> replayed;
  for (double dt : dts) {
    // Compared exactly: the duration must survive the trip through text unchanged.
    ASSERT_EQ(r.nextFrameSeconds(), dt);
    replayed.push_back(hud.Frame(*r.nextFrameSeconds()));
  }
  EXPECT_EQ(replayed, recorded);
  EXPECT_TRUE(r.finished());
}

TEST(RecordingInputSource, UnwritableFileStillPassesInputThrough) {
  Log::Capture log;
  std::vector<InputFrame> frames(1);
  frames[0].keys = {{"C", true}};
  // No folder can be created under /proc, so opening the file fails even for a privileged user.
  // Losing the recording must not cost the player the input.
  RecordingInputSource recorder(std::make_unique<FingerSource>(frames), "/proc/no/such/dir/run.rec");
  EXPECT_FALSE(recorder.recording());
  EXPECT_TRUE(log.Contains("cannot write"));
  InputFrame frame;
  recorder.Poll(0.02, frame);
  EXPECT_EQ(frame.keys, frames[0].keys);
  EXPECT_EQ(recorder.framesWritten(), 0u);
}

}  // namespace
}  // namespace engine
