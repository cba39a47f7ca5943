/*
 * Pins down the time arithmetic of clips with no world and no player involved: sampling a track,
 * turning a play time into a time within the clip, and collecting the events a step passes over.
 * The sampling and event tests parse their clip from a short JSON text through ClipFromJson, while
 * the wrap test fills in a clip by hand. The event test is a table of ranges, each handed to
 * CollectEvents in a single call and compared by operation name and order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimTestSupport.h"
#include "platform/anim/AnimationClip.h"

namespace engine {
namespace {

using testing::ClipFromJson;
using testing::SameRotation;

TEST(AnimationTrackTest, InterpolatesLinearlyAndHoldsOutsideTheKeys) {
  auto clip = ClipFromJson(R"({"name": "Slide", "tracks": [
      {"property": "localPosition", "keys": [[1, [0, 0, 0]], [3, [4, -2, 8]]]},
      {"property": "active", "keys": [[0, false], [1, true], [2, false]]}]})");
  const AnimationTrack& slide = clip->tracks[0];
  const AnimationTrack& flag = clip->tracks[1];
  struct Row {
    double time;
    Vec4 position;
    float active;
  };
  // Times before the key at 1 and after the key at 3 hold the end values. Between them, 1.999 is
  // (1.999 - 1) / 2 = 0.4995 of the way, so x is 4 * 0.4995 = 1.998. The active track has no
  // in-between: at 1.999 it still gives the 1 of its key at 1, and it changes at 2.
  for (const Row& row :
       {Row{0, {0, 0, 0, 0}, 0}, Row{1, {0, 0, 0, 0}, 1}, Row{2, {2, -1, 4, 0}, 0}, Row{2.5, {3, -1.5f, 6, 0}, 0},
        Row{3, {4, -2, 8, 0}, 0}, Row{9, {4, -2, 8, 0}, 0}, Row{1.999, {1.998f, -0.999f, 3.996f, 0}, 1}}) {
    const Vec4 p = slide.Evaluate(row.time);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[i], row.position[i], 1e-4) << "t=" << row.time << " lane " << i;
    EXPECT_EQ(flag.Evaluate(row.time).x, row.active) << "active steps at t=" << row.time;
  }
}

TEST(AnimationTrackTest, RotationKeysTurnAlongTheShortestArcAndEulerKeysAsNumbers) {
  auto clip = ClipFromJson(R"({"name": "Turn", "tracks": [
      {"property": "localRotation", "keys": [[0, [0, 0, 0]], [1, [0, -90, 0]]]},
      {"property": "localEulerAngles", "keys": [[0, [0, 0, 0]], [1, [0, 360, 0]]]}]})");
  EXPECT_TRUE(SameRotation(clip->tracks[0].EvaluateRotation(0.5), QuatFromEuler({0, -45, 0})));
  EXPECT_TRUE(SameRotation(clip->tracks[0].EvaluateRotation(1), QuatFromEuler({0, -90, 0})));
  // Halfway through a full turn is facing backward, which a quaternion slerp of 0 → 360 would miss.
  EXPECT_FLOAT_EQ(clip->tracks[1].Evaluate(0.5).y, 180.0f);
}

TEST(AnimationClipTest, LocalTimeWrapsLoopsAndClampsTheRest) {
  AnimationClip clip;
  clip.length = 2;
  EXPECT_DOUBLE_EQ(clip.LocalTime(5, true), 1);
  // Length 2 puts -0.5 at 1.5, counted back from the end of a pass; a plain std::fmod would keep
  // the sign and give -0.5.
  EXPECT_DOUBLE_EQ(clip.LocalTime(-0.5, true), 1.5);
  EXPECT_DOUBLE_EQ(clip.LocalTime(5, false), 2);
  EXPECT_DOUBLE_EQ(clip.LocalTime(-1, false), 0);
}

// One call of CollectEvents. A from above to means playing backward, and includeFrom is set for a
// first step, whose starting time no earlier step has covered.
struct EventRange {
  const char* what;
  double from, to;
  bool includeFrom, loop;
  std::vector<std::string> expected;
};

class ClipEventRangeTest : public ::testing::TestWithParam<EventRange> {};

TEST_P(ClipEventRangeTest, ReportsEachEventOncePerPassInPlayingOrder) {
  // Length 1 with events at its start, middle and end.
  auto clip = ClipFromJson(R"({"name": "E", "length": 1, "events": [[0, "Start"], [0.5, "Mid"], [1, "End"]]})");
  const EventRange& row = GetParam();
  std::vector<const AnimationEvent*> out;
  // Looping times run on past the length instead of being wrapped: 0.6 to 2.6 passes 1, 1.5, 2 and
  // 2.5, and at 1 and 2 the End of one pass comes before the Start of the next, which makes six
  // names.
  clip->CollectEvents(row.from, row.to, row.includeFrom, row.loop, out);
  std::vector<std::string> names;
  for (const auto* e : out) names.push_back(e->operation);
  EXPECT_EQ(names, row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, ClipEventRangeTest,
    ::testing::Values(
        EventRange{"first step includes the start", 0, 0, true, false, {"Start"}},
        EventRange{"later steps exclude where they begin", 0, 0.5, false, false, {"Mid"}},
        EventRange{"the end is reached", 0.5, 1, false, false, {"End"}},
        EventRange{"once past the end there is nothing", 1, 1.5, false, false, {}},
        EventRange{"rounding below the end still reaches it", 0.98, 0.9999999999999, false, false, {"End"}},
        EventRange{"a loop's pass ends and the next starts", 0.9, 1.1, false, true, {"End", "Start"}},
        EventRange{
            "a long step covers whole passes", 0.6, 2.6, false, true, {"End", "Start", "Mid", "End", "Start", "Mid"}},
        EventRange{"a loop's first step has no end of a pass before it", 0, 0.2, true, true, {"Start"}},
        EventRange{"backward in reverse order", 1, 0, true, false, {"End", "Mid", "Start"}},
        EventRange{"backward across a loop's start", 1.2, 0.8, false, true, {"Start", "End"}}),
    [](const ::testing::TestParamInfo<EventRange>& p) {
      // Test names may hold letters, digits and underscores, so "a loop's pass" becomes
      // "a_loop_s_pass".
      std::string name = p.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
}  // namespace engine
