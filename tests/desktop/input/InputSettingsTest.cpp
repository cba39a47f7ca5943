/*
 * Exercises loading, parsing and saving of input bindings against real files in a temporary
 * folder. Most tests write JSON text, start a log capture, call Load and then check both the
 * returned settings and the warnings that name the file. The capture has to exist before Load
 * runs, because the warnings are counted from it. Broken input goes through one parameterized test
 * fed by a table, where a row carries its text, the expected message and a function that checks
 * the resulting settings.
 */
#include "desktop/input/InputSettings.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "../../helpers/TempFolder.h"
#include "platform/Log.h"

namespace engine {
namespace {

using Action = InputSettings::Action;

// A file that cannot be opened gives an empty string instead of an error, so it shows up as a
// failed comparison in the calling test.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before the caller loads it. Earlier content is replaced.
void WriteAll(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// Counts lines, not problems: a line must hold both the word "warning" and the path, and two
// problems reported in one line still count as 1.
size_t WarningsAbout(const Log::Capture& capture, const std::string& file) {
  size_t n = 0;
  for (const std::string& line : capture.Lines())
    if (line.find("warning") != std::string::npos && line.find(file) != std::string::npos) ++n;
  return n;
}

class InputSettingsFile : public ::testing::Test {
 protected:
  test::TempFolder dir;
  // Must stay below dir: members are initialized in declaration order, and this one needs the
  // folder's path.
  std::filesystem::path file = InputSettings::FileIn(dir.Path());
};

TEST_F(InputSettingsFile, MissingFileIsWrittenWithTheDefaultsAndReadsBackTheSame) {
  Log::Capture capture;
  // This first Load also creates the file, so the second Load further down reads back what was
  // written here.
  EXPECT_EQ(InputSettings::Load(file), InputSettings::Defaults());
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(file.filename(), "input.json");
  const std::string text = ReadAll(file);
  for (const char* name : {"\"Left Ctrl\"", "\"Space\"", "\"Escape\"", "\"Right\"", "\"rightshoulder\""})
    EXPECT_NE(text.find(name), std::string::npos) << name;

  EXPECT_EQ(InputSettings::Load(file), InputSettings::Defaults());
  EXPECT_EQ(WarningsAbout(capture, file.string()), 0u);
}

TEST_F(InputSettingsFile, CustomBindingsAndNumbersAreRead) {
  // "jump" is a bare string while the others are arrays, so both spellings are covered. The empty
  // array for "reveal" is an explicit choice of no keys, unlike leaving the action out.
  WriteAll(file, R"({"keys": {"use": ["F", "Return"], "jump": "Left Shift", "reveal": []},
                     "mouseButtons": {"throw": ["Middle"]},
                     "gamepadButtons": {"jump": ["b"]},
                     "mouseSensitivity": 0.3, "invertY": true, "gamepadDeadZone": 0.1, "gamepadLookSpeed": 90})");
  Log::Capture capture;
  const InputSettings s = InputSettings::Load(file);
  EXPECT_EQ(WarningsAbout(capture, file.string()), 0u);
  EXPECT_EQ(s.binding(Action::Use).keys, (std::vector<int32_t>{SDLK_f, SDLK_RETURN}));
  EXPECT_EQ(s.binding(Action::Jump).keys, (std::vector<int32_t>{SDLK_LSHIFT}));
  EXPECT_TRUE(s.binding(Action::Reveal).keys.empty());
  EXPECT_EQ(s.binding(Action::Throw).mouseButtons, (std::vector<uint8_t>{SDL_BUTTON_MIDDLE}));
  EXPECT_EQ(s.binding(Action::Jump).gamepadButtons, (std::vector<int>{SDL_CONTROLLER_BUTTON_B}));
  EXPECT_FLOAT_EQ(s.mouseSensitivity, 0.3f);
  EXPECT_TRUE(s.invertY);
  EXPECT_FLOAT_EQ(s.gamepadDeadZone, 0.1f);
  EXPECT_FLOAT_EQ(s.gamepadLookSpeed, 90);
  // What the file leaves out keeps its default.
  EXPECT_EQ(s.binding(Action::Forward), InputSettings::Defaults().binding(Action::Forward));
  // "throw" appears only under "mouseButtons", so defaults are kept per device list and not per
  // action.
  EXPECT_EQ(s.binding(Action::Throw).keys, InputSettings::Defaults().binding(Action::Throw).keys);
}

TEST_F(InputSettingsFile, SavedSettingsReadBackEqual) {
  InputSettings s = InputSettings::Defaults();
  s.binding(Action::Crouch).keys = {SDLK_LSHIFT};
  s.binding(Action::Jump).gamepadButtons = {};
  s.mouseSensitivity = 0.25f;
  ASSERT_TRUE(s.Save(file));
  std::vector<std::string> problems;
  // Parse hands its problems back in the vector, so this check needs no log capture.
  const InputSettings back = InputSettings::Parse(ReadAll(file), problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(back.binding(Action::Crouch), s.binding(Action::Crouch));
  EXPECT_FLOAT_EQ(back.mouseSensitivity, 0.25f);
  // An action with nothing bound is left out of the file and so reads back with its default.
  EXPECT_EQ(back.binding(Action::Jump).gamepadButtons, InputSettings::Defaults().binding(Action::Jump).gamepadButtons);
}

// A broken file: one warning naming the file and the problem; the broken part keeps its default,
// the rest of the file still counts.
struct BrokenCase {
  const char* name;
  const char* text;
  const char* problem;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*check)(const InputSettings& s);
};
// Found by GoogleTest through argument-dependent lookup; failure output then shows the case name
// instead of the raw bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class InputSettingsBroken : public InputSettingsFile, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(InputSettingsBroken, WarnsOnceAndUsesTheDefaultsForWhatIsBroken) {
  const BrokenCase& c = GetParam();
  WriteAll(file, c.text);
  Log::Capture capture;
  const InputSettings s = InputSettings::Load(file);
  // Has to be an ASSERT: one matching line guarantees that Lines() is not empty when the next
  // check calls back() for its failure message.
  ASSERT_EQ(WarningsAbout(capture, file.string()), 1u);
  EXPECT_TRUE(capture.Contains(c.problem)) << capture.Lines().back();
  c.check(s);
  EXPECT_EQ(ReadAll(file), c.text);  // the player's file is left for them to mend
}

// For rows with nothing valid beside the broken part, so the whole result must equal the defaults.
void IsDefaults(const InputSettings& s) { EXPECT_EQ(s, InputSettings::Defaults()); }

// The names become test name suffixes, so they must be unique and plain alphanumeric. Rows that
// put a good entry beside a bad one show that reading goes on after a problem. DeadZoneOfOne pins
// the upper limit as exclusive, since 1 itself is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputSettingsBroken,
    ::testing::Values(
        BrokenCase{"BadJson", R"({"keys": {"use": ["F"])", "not valid JSON", IsDefaults},
        BrokenCase{"NotAnObject", "[1, 2]", "expected a JSON object", IsDefaults},
        BrokenCase{"UnknownKeyName", R"({"keys": {"use": ["Nope"], "jump": ["J"]}})", "unknown key name 'Nope'",
                   [](const InputSettings& s) {
                     // "Nope" leaves "use" with its default keys, while "jump" in the same section
                     // still becomes J.
                     EXPECT_EQ(s.binding(Action::Use).keys, InputSettings::Defaults().binding(Action::Use).keys);
                     EXPECT_EQ(s.binding(Action::Jump).keys, (std::vector<int32_t>{SDLK_j}));
                   }},
        BrokenCase{"KeyNotAString", R"({"keys": {"use": [5]}})", "keys.use: expected a name", IsDefaults},
        BrokenCase{"SectionNotAnObject", R"({"keys": ["E"], "mouseSensitivity": 0.5})", "keys: expected an object",
                   [](const InputSettings& s) {
                     // An array in place of the section object discards that section alone; the
                     // 0.5 beside it is still applied.
                     EXPECT_EQ(s.bindings, InputSettings::Defaults().bindings);
                     EXPECT_FLOAT_EQ(s.mouseSensitivity, 0.5f);
                   }},
        BrokenCase{"UnknownAction", R"({"keys": {"dance": ["X"]}})", "keys.dance: unknown action", IsDefaults},
        BrokenCase{"UnknownMouseButton", R"({"mouseButtons": {"throw": ["Fourth"]}})", "unknown mouse button 'Fourth'",
                   IsDefaults},
        BrokenCase{"UnknownPadButton", R"({"gamepadButtons": {"jump": ["z"]}})", "unknown gamepad button 'z'",
                   IsDefaults},
        BrokenCase{"SensitivityNotANumber", R"({"mouseSensitivity": "fast", "invertY": true})",
                   "mouseSensitivity: expected a number",
                   [](const InputSettings& s) {
                     EXPECT_FLOAT_EQ(s.mouseSensitivity, InputSettings::Defaults().mouseSensitivity);
                     EXPECT_TRUE(s.invertY);
                   }},
        BrokenCase{"NegativeSensitivity", R"({"mouseSensitivity": -1})", "mouseSensitivity: -1 is out of range",
                   IsDefaults},
        BrokenCase{"DeadZoneOfOne", R"({"gamepadDeadZone": 1})", "gamepadDeadZone: 1 is out of range", IsDefaults},
        BrokenCase{"InvertYNotABool", R"({"invertY": 1})", "invertY: expected true or false", IsDefaults}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(InputSettingsFile, SeveralProblemsShareOneWarningLine) {
  WriteAll(file, R"({"keys": {"use": ["Nope"]}, "invertY": "yes"})");
  Log::Capture capture;
  InputSettings::Load(file);
  // One line together with both messages below means the problems are gathered across sections
  // before anything is logged.
  ASSERT_EQ(WarningsAbout(capture, file.string()), 1u);
  EXPECT_TRUE(capture.Contains("unknown key name 'Nope'"));
  EXPECT_TRUE(capture.Contains("invertY: expected true or false"));
}

TEST_F(InputSettingsFile, UnwritableFolderStillGivesTheDefaults) {
  // A regular file in the parent's place makes the write fail even for a root user, whom
  // permission bits would not stop.
  const std::filesystem::path blocked = dir / "blocker";
  WriteAll(blocked, "a file where a folder should be");
  Log::Capture capture;
  EXPECT_EQ(InputSettings::Load(blocked / "input.json"), InputSettings::Defaults());
  EXPECT_TRUE(capture.Contains("cannot write"));
}

}  // namespace
}  // namespace engine
