/*
 * Writes runs with RunWriter, loads them with RunRecording and compares the two, then gives the
 * parser damaged text and checks that the message names the place. A recording is a header
 * followed by steps, one for each frame; a step carries the events written before its frame, the
 * input that changed and, for some frames, a digest of the state. Frames are numbered from 1 in
 * the file but from 0 in steps, so frame 4 is steps[3].
 */
#include "app/RunRecording.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/services/ads/ScriptedAdsSdk.h"
#include "../helpers/TempFolder.h"

namespace app {
namespace {

// Builds the input of one frame; without arguments it is the empty frame, in which nothing
// changed.
engine::InputFrame Frame(std::optional<engine::Vec2> stick = std::nullopt, std::vector<engine::KeyInput> keys = {}) {
  engine::InputFrame frame;
  frame.stick = stick;
  frame.keys = std::move(keys);
  return frame;
}

TEST(RunRecording, WhatIsWrittenReadsBack) {
  const engine::test::TempFolder dir;
  // The test does not create the folder "runs", so the writer has to.
  const std::filesystem::path file = dir.Path() / "runs" / "a.rec";
  RunHeader header;
  header.seed = 77;
  header.level = 12;
  header.offline = true;
  header.scriptedAds = true;
  // An odd number far above 2 to the 53rd, so a trip through a double would change its last
  // digits.
  header.clockStartNs = 1798804800123456789;
  header.clockOffsetSeconds = -18000;
  // One preference of each stored type. The string holds quotes, backslashes and a line break,
  // which must be escaped because the file is read line by line.
  header.preferences = {{"Coins", int32_t{250}},
                        {"Music Volume", 0.3f},
                        {"UserGameData", std::string("{\"name\":\"a \\\\ b\"}\nsecond line")}};
  // The second digest covers a value with all bits set, zeros and a leading zero digit.
  const StateDigest one{1, 2, 3, 4}, two{0xffffffffffffffffull, 0, 0x0123456789abcdefull, 9};
  {
    // The inner block destroys the writer, which closes the file before it is loaded.
    RunWriter writer(file, header);
    ASSERT_TRUE(writer.ok());
    // An event belongs to the next frame written, so this one must turn up in steps[0].
    writer.Event({RunEvent::Kind::Focus, 0});
    writer.Frame(1.0 / 60.0, Frame());                                  // 1: empty, after a focus change
    writer.Frame(1.0 / 60.0, Frame(engine::Vec2(0, 1)));                // 2: the stick moves
    writer.Frame(1.0 / 60.0, Frame(engine::Vec2(0, 1)));                // 3: it stays: an empty frame
    writer.Event({RunEvent::Kind::Screen, 640, 360});
    writer.Event({RunEvent::Kind::Ad, static_cast<double>(static_cast<int>(engine::ScriptedAd::Timeout))});
    writer.Frame(1.0 / 60.0, Frame(engine::Vec2(0, 1), {{"U", true}}));  // 4: a key with the stick where it stands
    writer.Digest(4, one);
    writer.Event({RunEvent::Kind::Clock, 86400.5});
    writer.Frame(1.0 / 60.0, Frame());                                  // 5
    writer.End(5, two);
  }
  RunRecording back;
  std::string error;
  ASSERT_TRUE(RunRecording::Load(file, back, error)) << error;
  EXPECT_EQ(back.header.seed, 77u);
  EXPECT_EQ(back.header.level, 12);
  EXPECT_TRUE(back.header.offline);
  EXPECT_TRUE(back.header.scriptedAds);
  EXPECT_EQ(back.header.clockStartNs, header.clockStartNs);
  EXPECT_EQ(back.header.clockOffsetSeconds, -18000);
  // Compared exactly, not within a tolerance: a frame time that came back slightly different would
  // make a replay drift from its run.
  EXPECT_EQ(back.header.frameTime, 1.0 / 60.0);
  EXPECT_EQ(back.header.preferences, header.preferences);

  ASSERT_EQ(back.steps.size(), 5u);
  EXPECT_EQ(back.steps[0].events, (std::vector<RunEvent>{{RunEvent::Kind::Focus, 0}}));
  EXPECT_EQ(back.steps[1].frame.input.stick, engine::Vec2(0, 1));
  EXPECT_TRUE(back.steps[2].frame.input.empty());
  EXPECT_TRUE(back.steps[2].events.empty());
  EXPECT_EQ(back.steps[3].events.size(), 2u);
  EXPECT_EQ(back.steps[3].events[0], (RunEvent{RunEvent::Kind::Screen, 640, 360}));
  // The advert's outcome travels as a number in the event's first field, though the file spells it
  // as a word.
  EXPECT_EQ(back.steps[3].events[1].a, static_cast<int>(engine::ScriptedAd::Timeout));
  EXPECT_EQ(back.steps[3].frame.input.keys, (std::vector<engine::KeyInput>{{"U", true}}));
  // Frame 4 was given a stick, but at the position it already had, so only the key is recorded. A
  // missing stick means unchanged, not centred.
  EXPECT_FALSE(back.steps[3].frame.input.stick);
  ASSERT_TRUE(back.steps[3].digest);
  EXPECT_EQ(*back.steps[3].digest, one);
  EXPECT_FALSE(back.steps[4].digest);
  EXPECT_EQ(back.steps[4].events, (std::vector<RunEvent>{{RunEvent::Kind::Clock, 86400.5}}));
  ASSERT_TRUE(back.final);
  EXPECT_EQ(*back.final, two);
}

// End is not called here. Destroying the writer must still leave all three empty frames in the
// file, and the missing end shows as a recording without a final digest.
TEST(RunRecording, AWriterClosedWithoutAnEndKeepsItsLastEmptyFrames) {
  const engine::test::TempFolder dir;
  {
    RunWriter writer(dir / "cut.rec", RunHeader{});
    writer.Event({RunEvent::Kind::Pause, 1});
    for (int i = 0; i < 3; ++i) writer.Frame(1.0 / 60.0, Frame());
  }
  RunRecording back;
  std::string error;
  ASSERT_TRUE(RunRecording::Load(dir / "cut.rec", back, error)) << error;
  EXPECT_EQ(back.steps.size(), 3u);
  EXPECT_EQ(back.steps[0].events.size(), 1u);
  EXPECT_FALSE(back.final);
}

TEST(RunRecording, DigestsDifferWhereTheirPartsDo) {
  const StateDigest base{1, 2, 3, 4};
  // The last variant only swaps the first two parts; a plain sum or exclusive-or of the parts
  // would not tell it from the base.
  for (StateDigest changed : {StateDigest{9, 2, 3, 4}, StateDigest{1, 9, 3, 4}, StateDigest{1, 2, 9, 4},
                              StateDigest{1, 2, 3, 9}, StateDigest{2, 1, 3, 4}})
    EXPECT_NE(changed.all(), base.all()) << FormatDigest(changed);
}

TEST(RunRecording, RefusesDamagedRecordingsNamingTheLine) {
  const std::string head = "prankhouse-run 1\nseed 1\n";
  struct Case {
    std::string text;
    const char* fragment;
  };
  // Blank lines count too: after the head, the line of spaces is 3, "n 2" is 4 and "warp" is
  // reported at 5. Faults of the whole text, such as an empty recording or events with no frame
  // after them, carry the name alone. A hash line must name the number of frames read so far, so
  // frame 2 after three frames is refused.
  const Case cases[] = {
      {"prankhouse-input 1\n", "r:1: not a recording of this version"},
      {"prankhouse-run 2\nseed 1\n", "r:1: not a recording of this version"},
      {"", "r: empty recording"},
      {"prankhouse-run 1\nseed -4\n", "r:2: bad seed line"},
      {"prankhouse-run 1\nlevel 20\n", "r:2: bad level line"},
      {"prankhouse-run 1\nframe-time 0\n", "r:2: bad frame-time line"},
      {"prankhouse-run 1\nclock 12\n", "r:2: bad clock line"},
      {"prankhouse-run 1\npref s \"Coins\n", "r:2: bad pref line"},
      {"prankhouse-run 1\npref x \"Coins\" 3\n", "r:2: bad pref line"},
      {head + " \t\nn 2\nwarp 3\n", "r:5: unknown line 'warp'"},
      {head + "f 0.02 s 1\n", "r:3: missing y"},
      {head + "n 0\n", "r:3: bad count of empty frames"},
      {head + "e dance 1\nn 1\n", "r:3: bad event"},
      {head + "e ad Maybe\nn 1\n", "r:3: bad event"},
      {head + "e screen 640\nn 1\n", "r:3: bad event"},
      {head + "e clock nan\nn 1\n", "r:3: bad event"},
      {head + "e screen -640 360\nn 1\n", "r:3: bad event"},
      {head + "n 1\nn 2000000\n", "r:4: more frames than a recording may hold"},
      {head + "n 3\nh 2 1 2 3 4\n", "r:4: h line of frame 2 after 3 frames"},
      {head + "h 0 1 2 3 4\n", "r:3: a state hash before the first frame"},
      {head + "n 3\nh 3 1 2 zz 4\n", "r:4: bad h line"},
      {head + "n 3\nend 3 1 2 3 4\nn 1\n", "r:5: text after the end line"},
      {head + "n 3\ne focus 1\n", "r: events after the last frame"},
  };
  for (const Case& c : cases) {
    RunRecording out;
    std::string error;
    // The "r" stands for the file name and opens each message.
    EXPECT_FALSE(RunRecording::Parse(c.text, "r", out, error)) << c.text;
    EXPECT_NE(error.find(c.fragment), std::string::npos) << c.text << "\n -> " << error;
  }
  RunRecording out;
  std::string error;
  EXPECT_FALSE(RunRecording::Load("/nonexistent/run.rec", out, error));
  EXPECT_NE(error.find("cannot read the recording"), std::string::npos) << error;
}

}  // namespace
}  // namespace app
