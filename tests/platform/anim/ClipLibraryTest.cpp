/*
 * Parses animation clip libraries from JSON text and files, and checks both the clips that come
 * out and the log lines for what was wrong. Good input is checked field by field; a table of
 * faulty inputs shows that parsing carries on and keeps what it can. The last tests cover how a
 * content name becomes a path and how a loaded library is shared within one world.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../../helpers/TempFolder.h"
#include "AnimTestSupport.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipLibrary.h"

namespace engine {
namespace {

using testing::SameRotation;

TEST(ClipLibraryTest, ReadsEveryPartOfAClip) {
  // The rotation keys and the events are written out of time order on purpose, so the checks below
  // can see them sorted.
  auto library = ClipLibrary::Parse(R"({ "clips": [ {
      "name": "Fan", "wrap": "loop",
      "tracks": [
        { "path": "Blades", "property": "localRotation", "keys": [[0.5, [0, 90, 0]], [0, [0, 0, 0]]] },
        { "property": "localPosition", "keys": [[0, [1, 2, 3]]] },
        { "path": "Light", "property": "active", "keys": [[0, true], [0.25, false]] },
        { "path": "Glow", "property": "Image.color", "keys": [[0, [1, 0, 0, 1]], [2, [1, 0, 0, 0]]] }
      ],
      "events": [[0.75, "Second"], [0.25, "First"]] } ] })",
                                    "test");
  ASSERT_EQ(library->clips().size(), 1u);
  // The reference stays valid because the library holds the clip until the test ends.
  const AnimationClip& clip = *library->Find("Fan");
  EXPECT_EQ(clip.wrap, WrapMode::Loop);
  // The latest time in the text is the Glow key at 2; the last event comes at 0.75.
  EXPECT_DOUBLE_EQ(clip.length, 2.0) << "without a length the last key or event ends the clip";
  ASSERT_EQ(clip.tracks.size(), 4u);

  const AnimationTrack& blades = clip.tracks[0];
  EXPECT_EQ(blades.path, "Blades");
  EXPECT_EQ(blades.property, TrackProperty::LocalRotation);
  ASSERT_EQ(blades.keys.size(), 2u);
  EXPECT_DOUBLE_EQ(blades.keys[0].time, 0) << "keys are sorted by time";
  // The key written first, at 0.5, is now second, and its Euler degrees have become a quaternion.
  EXPECT_TRUE(SameRotation(blades.keys[1].rotation, QuatFromEuler({0, 90, 0})));

  EXPECT_EQ(clip.tracks[1].path, "") << "no path animates the object itself";
  // Keys share one four-component value, so a vector of three leaves the last component at 0.
  EXPECT_EQ(clip.tracks[1].keys[0].value, Vec4(1, 2, 3, 0));
  EXPECT_EQ(clip.tracks[2].property, TrackProperty::Active);
  EXPECT_EQ(clip.tracks[2].keys[1].value.x, 0.0f);

  const AnimationTrack& glow = clip.tracks[3];
  // A name with a dot addresses a component's field: the part before the dot is the component, the
  // part after it the field. The width is the number of values per key, four for this color.
  EXPECT_EQ(glow.property, TrackProperty::Field);
  EXPECT_EQ(glow.component, "Image");
  EXPECT_EQ(glow.field, "color");
  EXPECT_EQ(glow.width, 4);

  ASSERT_EQ(clip.events.size(), 2u);
  EXPECT_EQ(clip.events[0].operation, "First");
  EXPECT_EQ(clip.events[1].operation, "Second");
}

// A faulty library text with what must survive of it. The counts narrow step by step: keys and
// events are looked at only when tracks is not -1.
struct BadPart {
  const char* what;
  const char* text;
  size_t clips;
  int tracks;  // of the first clip; -1: not checked
  int keys;    // of its first track; -1: not checked
  int events;  // of the first clip; -1: not checked
  const char* warning;
};

class ClipLibraryBadPartTest : public ::testing::TestWithParam<BadPart> {};

TEST_P(ClipLibraryBadPartTest, LogsAndLeavesOutOnlyTheBadPart) {
  const BadPart& row = GetParam();
  Log::Capture capture;
  auto library = ClipLibrary::Parse(row.text, "house/Bad.json");
  // ASSERT stops the test here on a mismatch, because front() below must not be called on an empty
  // list.
  ASSERT_EQ(library->clips().size(), row.clips);
  if (row.tracks >= 0) {
    const AnimationClip& clip = *library->clips().front();
    ASSERT_EQ(clip.tracks.size(), static_cast<size_t>(row.tracks));
    if (row.keys >= 0) {
      EXPECT_EQ(clip.tracks.front().keys.size(), static_cast<size_t>(row.keys));
    }
    if (row.events >= 0) {
      EXPECT_EQ(clip.events.size(), static_cast<size_t>(row.events));
    }
  }
  // On failure the first captured line is shown, which tells a differently worded warning from
  // none at all.
  EXPECT_TRUE(capture.Contains(row.warning)) << (capture.Lines().empty() ? "no log line" : capture.Lines().front());
  EXPECT_TRUE(capture.Contains("house/Bad.json")) << "the line names the file";
}

// Damage stays as local as possible. A negative time costs one key of two, so one track with one
// key remains; a position with two numbers was its track's only key, so the track goes too. The
// first field key fixes the width at 1, which rules out [1, 1] after it. A clip with a bad wrap or
// length is kept, and an event past the end draws a warning but stays in the list.
const BadPart kBadParts[] = {
    BadPart{"not json", "{ \"clips\": [", 0, -1, -1, -1, "not a JSON object"},
    BadPart{"clips not a list", R"({"clips": 3})", 0, -1, -1, -1, "\"clips\" is not a list"},
    BadPart{"no clips", R"({"clip": []})", 0, -1, -1, -1, "no \"clips\" list"},
    BadPart{"clip without name", R"({"clips": [{"length": 1}, {"name": "Ok"}]})", 1, 0, -1, -1, "needs a \"name\""},
    BadPart{"duplicate name", R"({"clips": [{"name": "A"}, {"name": "A"}]})", 1, 0, -1, -1, "second clip named 'A'"},
    BadPart{"unknown property",
            R"({"clips": [{"name": "A", "tracks": [{"property": "colour", "keys": [[0, 1]]},
                     {"property": "localScale", "keys": [[0, [1, 1, 1]]]}]}]})",
            1, 1, 1, -1, "\"property\" must be"},
    BadPart{"vector of two", R"({"clips": [{"name": "A", "tracks": [{"property": "localPosition",
                     "keys": [[0, [1, 2]]]}]}]})",
            1, 0, -1, -1, "expected [x, y, z]"},
    BadPart{"negative key time", R"({"clips": [{"name": "A", "tracks": [{"property": "localPosition",
                     "keys": [[-1, [0, 0, 0]], [1, [1, 1, 1]]]}]}]})",
            1, 1, 1, -1, "not negative"},
    BadPart{"field keys of two widths", R"({"clips": [{"name": "A", "tracks": [{"property": "Image.fillAmount",
                     "keys": [[0, 0], [1, [1, 1]]]}]}]})",
            1, 1, 1, -1, "like the first key"},
    BadPart{"active from a number", R"({"clips": [{"name": "A", "tracks": [{"property": "active",
                     "keys": [[0, 1], [1, false]]}]}]})",
            1, 1, 1, -1, "expected true or false"},
    BadPart{"unknown wrap", R"({"clips": [{"name": "A", "wrap": "PingPong"}]})", 1, 0, -1, -1, "playing it once"},
    BadPart{"event after the end", R"({"clips": [{"name": "A", "length": 1, "events": [[2, "Late"]]}]})", 1, 0, -1, 1,
            "never fires"},
    BadPart{"event without operation", R"({"clips": [{"name": "A", "events": [[0.5], [0.2, "Ok"]]}]})", 1, 0, -1, 1,
            "expected [time"},
    BadPart{"negative length", R"({"clips": [{"name": "A", "length": -2}]})", 1, 0, -1, -1, "\"length\" must be"}};

INSTANTIATE_TEST_SUITE_P(Parts, ClipLibraryBadPartTest, ::testing::ValuesIn(kBadParts),
                         [](const ::testing::TestParamInfo<BadPart>& p) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter name, and names must be unique within the suite. "not json"
                           // becomes "not_json". The cast matters because isalnum is undefined for
                           // negative char values.
                           std::string name = p.param.what;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST(ClipLibraryTest, WrapDefaultsToOnceAndUnknownWrapFallsBackToIt) {
  Log::Capture quiet;
  auto library = ClipLibrary::Parse(R"({"clips": [{"name": "A"}, {"name": "B", "wrap": "PingPong"},
                                      {"name": "C", "wrap": "clampforever"}]})",
                                    "test");
  EXPECT_EQ(library->Find("A")->wrap, WrapMode::Once);
  EXPECT_EQ(library->Find("B")->wrap, WrapMode::Once);
  // Wrap names match without regard to case: "clampforever" is accepted.
  EXPECT_EQ(library->Find("C")->wrap, WrapMode::ClampForever);
}

TEST(ClipLibraryTest, ContentNamesLiveUnderTheClipsFolder) {
  const std::filesystem::path root = ClipLibrary::ContentRoot();
  // The extension is added only when the name lacks it, so both spellings reach one file. The
  // second argument replaces the default ".json", and an absolute path bypasses the content root.
  EXPECT_EQ(ClipLibrary::PathOf("house/Doors"), root / "clips" / "house/Doors.json");
  EXPECT_EQ(ClipLibrary::PathOf("house/Doors.json"), root / "clips" / "house/Doors.json");
  EXPECT_EQ(ClipLibrary::PathOf("player/Child", ".controller.json"), root / "clips" / "player/Child.controller.json");
  EXPECT_EQ(ClipLibrary::PathOf("/tmp/x/Lib.json"), std::filesystem::path("/tmp/x/Lib.json"));
  EXPECT_EQ(ClipLibrary::PathOf("/tmp/x/Lib"), std::filesystem::path("/tmp/x/Lib.json"));
}

TEST(ClipLibraryTest, LoadReadsAFileOncePerWorld) {
  test::TempFolder dir;
  const auto file = dir / "Lib.json";
  // The temporary stream closes at the end of the statement, so the text is on disk before Load
  // reads it.
  std::ofstream(file) << R"({"clips": [{"name": "Spin", "length": 2}]})";

  World world;
  auto first = ClipLibrary::Load(world, file.string());
  ASSERT_TRUE(first);
  EXPECT_DOUBLE_EQ(first->Find("Spin")->length, 2.0);

  // The file now holds no clips, so a second read would be noticed. Comparing pointers also shows
  // that the same library object is handed out again.
  std::ofstream(file) << R"({"clips": []})";
  EXPECT_EQ(ClipLibrary::Load(world, file.string()), first) << "the second load comes from the world's assets";

  // The cache belongs to a world, so this one sees the emptied file.
  World other;
  EXPECT_EQ(ClipLibrary::Load(other, file.string())->clips().size(), 0u) << "another world reads the file again";
}

TEST(ClipLibraryTest, MissingFileWarnsAndGivesNull) {
  World world;
  Log::Capture capture;
  EXPECT_EQ(ClipLibrary::Load(world, "no/Such"), nullptr);
  // The warning quotes the name as the caller gave it, not the path built from it.
  EXPECT_TRUE(capture.Contains("clip library 'no/Such' not found"));
}

}  // namespace
}  // namespace engine
