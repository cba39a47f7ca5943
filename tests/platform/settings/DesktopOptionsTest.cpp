/*
 * Checks how desktop options are read from JSON, changed through setters and kept in a file. Parse
 * takes each field on its own: a bad one keeps its default and adds a problem, while good ones
 * still apply. Load writes a missing file, and setters called after it save without being given
 * the path again. Values out of range are treated differently by the two ways in: Parse rejects
 * them, setters clamp them.
 */
#include "platform/settings/DesktopOptions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "../../helpers/TempFolder.h"

namespace engine {
namespace {

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DesktopOptionsTest, AFileKeepsWhatReadsAndReportsWhatDoesNot) {
  // The defaults are 60, 1, false, true, false. A field of view of 20 and a shake of 2 are out of
  // range and count as two problems, both keeping the default. The number 1 is not taken as true,
  // and text that is no JSON object counts as a single problem.
  const struct {
    const char* text;
    float fieldOfView, shake;
    bool fullscreen, vsync, subtitles;
    size_t problems;
  } cases[] = {
      {"{}", 60, 1, false, true, false, 0},
      {R"({"fieldOfView": 90, "cameraShake": 0.25, "fullscreen": true, "vsync": false, "subtitles": true})", 90,
       0.25f, true, false, true, 0},
      {R"({"fieldOfView": 20, "cameraShake": 2})", 60, 1, false, true, false, 2},
      {R"({"fieldOfView": "wide", "fullscreen": 1, "subtitles": null})", 60, 1, false, true, false, 3},
      {R"({"vsync": false, "cameraShake": -0.5})", 60, 1, false, false, false, 1},
      {"[1, 2]", 60, 1, false, true, false, 1},
      {"{not json", 60, 1, false, true, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    DesktopOptions options;
    std::vector<std::string> problems;
    options.Parse(c.text, problems);
    EXPECT_EQ(options.fieldOfView, c.fieldOfView);
    EXPECT_EQ(options.cameraShake, c.shake);
    EXPECT_EQ(options.fullscreen, c.fullscreen);
    EXPECT_EQ(options.vsync, c.vsync);
    EXPECT_EQ(options.subtitles, c.subtitles);
    EXPECT_EQ(problems.size(), c.problems) << ::testing::PrintToString(problems);
  }
}

TEST(DesktopOptionsTest, AMissingFileIsWrittenAndEveryChangeIsKeptForTheNextStart) {
  test::TempFolder folder;
  // The settings folder does not exist yet, so Load has to create it along with the file.
  const auto file = folder / "settings" / std::string(DesktopOptions::kFileName);
  {
    DesktopOptions options;
    options.Load(file);
    ASSERT_TRUE(std::filesystem::exists(file));
    int changes = 0;
    options.changed.Subscribe([&] { ++changes; });
    options.SetFullscreen(true);
    options.SetFieldOfView(200);  // clamped
    options.SetCameraShake(-1);   // clamped
    options.SetSubtitles(true);
    options.SetVsync(false);
    // One event for each of the five setters, including the two whose values were clamped.
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(options.fieldOfView, DesktopOptions::kMaxFieldOfView);
    EXPECT_EQ(options.cameraShake, 0);
  }
  // A new object starts from the defaults, so the values checked here can only come from the file.
  DesktopOptions again;
  again.Load(file);
  EXPECT_TRUE(again.fullscreen);
  EXPECT_FALSE(again.vsync);
  EXPECT_TRUE(again.subtitles);
  EXPECT_EQ(again.fieldOfView, DesktopOptions::kMaxFieldOfView);
  EXPECT_EQ(again.cameraShake, 0);
  // Not a number reaches the file.
  again.SetFieldOfView(std::numeric_limits<float>::quiet_NaN());
  // NaN compares false with both bounds, so a plain clamp would let it through; the setter has to
  // keep the old value instead.
  EXPECT_EQ(again.fieldOfView, DesktopOptions::kMaxFieldOfView);
  EXPECT_NE(Read(file).find("\"fieldOfView\": 100"), std::string::npos) << Read(file);
}

TEST(DesktopOptionsTest, ABrokenFileKeepsTheDefaultsForWhatIsBrokenAndIsNotOverwritten) {
  test::TempFolder folder;
  const auto file = folder / std::string(DesktopOptions::kFileName);
  { std::ofstream(file) << R"({"fullscreen": true, "fieldOfView": "far"})"; }
  DesktopOptions options;
  options.Load(file);
  EXPECT_TRUE(options.fullscreen);
  // The text "far" is no number, so the default stays, while fullscreen from the same file was
  // applied.
  EXPECT_EQ(options.fieldOfView, 60);
  EXPECT_EQ(Read(file), R"({"fullscreen": true, "fieldOfView": "far"})") << "reading alone leaves the file as it is";
}

}  // namespace
}  // namespace engine
