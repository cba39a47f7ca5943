/*
 * Compares the gameplay values read from the content folder with a frozen copy, then feeds the
 * reader damaged input and checks what it keeps and what it logs. Frozen builds the expected
 * struct, GameplayTunables::Read builds the actual one, and Lines flattens both to text so that a
 * failed comparison shows the entry that differs. The fixture writes its own small file into a
 * temporary folder, so its cases do not depend on the real content. A log capture has to be alive
 * before the read, since the assertions count the messages of that read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "../helpers/TempFolder.h"
#include "core/SoundState.h"
#include "gameplay/GameplayTunables.h"
#include "platform/Log.h"
#include "platform/content/ContentData.h"
#include "platform/content/ContentRoot.h"

namespace game {
namespace {

using S = SoundState;

/// The values as the game played them while they were constants in the code, frozen.
GameplayTunables Frozen() {
  // Designated initialisers have to follow the declaration order of the fields, so reordering a
  // struct in the header stops this from compiling. A field left out here takes its default and is
  // then compared with what the content file says.
  GameplayTunables t;
  t.player = {.lowEnergySpeedDivisor = 3, .crouchSpeedDivisor = 3};
  t.interaction = {.throwForce = 500,
                   .pickupDelaySeconds = 0.25,
                   .throwDelaySeconds = 0.35,
                   .unlockDelaySeconds = 0.25,
                   .levelFailDelaySeconds = 0.25,
                   .hintButtonPeriodSeconds = 5,
                   .revealWaitSeconds = 30,
                   .crouchHeight = 0.92f,
                   .standHeight = 1.3f,
                   .singleItemHandPosition = engine::Vec3(0.14f, 0.34f, -0.2f),
                   .doubleItemHandPosition = engine::Vec3(0, 0.345f, 0.2f)};
  // The energy time is written as minutes times seconds: 15 * 60 is 900.
  t.objects = {.doorCloseDelaySeconds = 3,
               .bookRackCloseDelaySeconds = 5,
               .boostedPlayerSpeed = 9,
               .normalPlayerSpeed = 6,
               .powerUpSeconds = 60,
               .unlimitedEnergySeconds = 15 * 60};
  t.inventory = {.swapDelaySeconds = 0.25};
  t.basement = {.moveUpSeconds = 1.3, .moveDownSeconds = 1.4, .overlaySeconds = 1.5, .settleTimeScale = 0.002};
  t.elevator = {.rideSeconds = 4};
  // The columns are tag, exact match, footsteps, cues and indoor ambience. Rows and cues are
  // compared by position, so the content file has to list them in this order too.
  t.feet.surfaces = {
      {"Ground_Outdoor", true, 1, {S::OutDoor, S::BasementOff}, false},
      {"Ground_Indoor", false, 3, {S::InDoor, S::BasementOff, S::OutdoorAmbienceOff}, true},
      {"Ground_Grass", false, 5, {S::Grass, S::BasementOff, S::OutdoorAmbienceOn}, false},
      {"Concerete", false, 1, {S::Concerete, S::BasementOff, S::OutdoorAmbienceOn}, false},
      {"Stairs", false, 4, {S::Stairs, S::BasementOff, S::OutdoorAmbienceOff}, false},
      {"Basement", false, 6, {S::Basement, S::OutdoorAmbienceOff, S::BasementAmbience}, false},
  };
  return t;
}

/// Every value as "group.field=value" lines, surfaces included, so that a difference names itself.
std::vector<std::string> Lines(const GameplayTunables& t) {
  std::vector<std::string> lines;
  // std::to_string prints six decimals for a floating value, so 0.002 becomes "0.002000" and a
  // difference well below a millionth disappears. That is why the content test also compares some
  // values directly.
  auto add = [&](std::string name, auto value) { lines.push_back(name + "=" + std::to_string(value)); };
  auto vec = [&](std::string name, const engine::Vec3& v) {
    add(name + ".x", v.x);
    add(name + ".y", v.y);
    add(name + ".z", v.z);
  };
  // The fields are listed by hand. A new tunable has to be added here as well, or the comparisons
  // of Lines pass without looking at it.
  add("player.lowEnergySpeedDivisor", t.player.lowEnergySpeedDivisor);
  add("player.crouchSpeedDivisor", t.player.crouchSpeedDivisor);
  const InteractionTuning& i = t.interaction;
  add("interaction.throwForce", i.throwForce);
  add("interaction.pickupDelaySeconds", i.pickupDelaySeconds);
  add("interaction.throwDelaySeconds", i.throwDelaySeconds);
  add("interaction.unlockDelaySeconds", i.unlockDelaySeconds);
  add("interaction.levelFailDelaySeconds", i.levelFailDelaySeconds);
  add("interaction.hintButtonPeriodSeconds", i.hintButtonPeriodSeconds);
  add("interaction.revealWaitSeconds", i.revealWaitSeconds);
  add("interaction.crouchHeight", i.crouchHeight);
  add("interaction.standHeight", i.standHeight);
  vec("interaction.singleItemHandPosition", i.singleItemHandPosition);
  vec("interaction.doubleItemHandPosition", i.doubleItemHandPosition);
  const ObjectsTuning& o = t.objects;
  add("objects.doorCloseDelaySeconds", o.doorCloseDelaySeconds);
  add("objects.bookRackCloseDelaySeconds", o.bookRackCloseDelaySeconds);
  add("objects.boostedPlayerSpeed", o.boostedPlayerSpeed);
  add("objects.normalPlayerSpeed", o.normalPlayerSpeed);
  add("objects.powerUpSeconds", o.powerUpSeconds);
  add("objects.unlimitedEnergySeconds", o.unlimitedEnergySeconds);
  add("inventory.swapDelaySeconds", t.inventory.swapDelaySeconds);
  add("basement.moveUpSeconds", t.basement.moveUpSeconds);
  add("basement.moveDownSeconds", t.basement.moveDownSeconds);
  add("basement.overlaySeconds", t.basement.overlaySeconds);
  add("basement.settleTimeScale", t.basement.settleTimeScale);
  add("elevator.rideSeconds", t.elevator.rideSeconds);
  for (const FootSurface& s : t.feet.surfaces) {
    // A surface becomes one line, so the Ground_Indoor row starts with "feet.Ground_Indoor
    // contains footsteps 3 indoor cues", followed by its cue names in order.
    std::string line = "feet." + s.tag + (s.exact ? " exact" : " contains") + " footsteps " +
                       std::to_string(s.footsteps) + (s.indoorAmbience ? " indoor" : "") + " cues";
    for (SoundState cue : s.cues) line += " " + std::string(engine::EnumName(cue));
    lines.push_back(line);
  }
  return lines;
}

TEST(GameplayTunablesTest, TheContentValuesAreTheOnesTheGamePlayedBefore) {
  // Created before the read so that a complaint about the shipped file lands in it.
  engine::Log::Capture log;
  const GameplayTunables read = GameplayTunables::Read(engine::ContentRoot::Get());
  // The streamed part is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
  EXPECT_EQ(Lines(read), Lines(Frozen()));
  // Exactly, not only as printed: the values are the compiled constants to the last bit.
  EXPECT_EQ(read.interaction.crouchHeight, 0.92f);
  EXPECT_EQ(read.interaction.doubleItemHandPosition, engine::Vec3(0, 0.345f, 0.2f));
  EXPECT_EQ(read.basement.settleTimeScale, 0.002);
  // Get() has to hold the same values as a direct read; otherwise code that goes through Get()
  // would play something other than what was checked above.
  EXPECT_EQ(Lines(GameplayTunables::Get()), Lines(read));
}

/// A content root holding only a tunables file with the given text.
class TunablesFileTest : public ::testing::Test {
 protected:
  // The stream is a temporary that closes at the end of its statement, which puts the text on disk
  // before Read opens the file. A second call in one test would replace the earlier text.
  GameplayTunables ReadText(std::string_view text) {
    std::filesystem::create_directories(root / "gameplay");
    std::ofstream(root / std::string(GameplayTunables::kFile)) << text;
    return GameplayTunables::Read(root.Path());
  }
  engine::test::TempFolder root;
  engine::Log::Capture log;
};

TEST_F(TunablesFileTest, WithoutTheFileEveryValueIsZeroAndOneLineSaysSo) {
  // Nothing has been written yet, so the root is an empty folder. A missing file yields a default
  // struct rather than an exception.
  const GameplayTunables read = GameplayTunables::Read(root.Path());
  EXPECT_EQ(Lines(read), Lines(GameplayTunables{}));
  EXPECT_EQ(log.Count("gameplay/Tunables.json: cannot read"), 1u);
  EXPECT_EQ(log.Count("every gameplay tunable is zero"), 1u);
}

TEST_F(TunablesFileTest, TextThatIsNoJsonNamesTheLine) {
  // The doubled comma sits on the third line of the text. The 3 in front of it must not arrive
  // either: text that fails to parse gives no values at all, and one message covers the whole
  // file.
  const GameplayTunables read = ReadText("{\n  \"objects\": {\n    \"doorCloseDelaySeconds\": 3,,\n  }\n}\n");
  EXPECT_EQ(read.objects.doorCloseDelaySeconds, 0);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines().front().find("line 3"), std::string::npos) << log.Lines().front();
}

TEST_F(TunablesFileTest, AValueThatDoesNotReadLeavesOnlyItselfAtZero) {
  // Six faults stand among good values: a string for a number, a fraction for a whole number, an
  // unknown field, an array for a group, an unknown cue and an unknown group. The good neighbours
  // 5, 0.25 and 1.3 must still come through.
  const GameplayTunables read = ReadText(R"({
    "objects": {"doorCloseDelaySeconds": "three", "bookRackCloseDelaySeconds": 5, "boostedPlayerSpeed": 9.5},
    "inventory": {"swapDelaySeconds": 0.25, "capacity": 4},
    "elevator": [4],
    "feet": {"surfaces": [{"tag": "Stairs", "footsteps": 4, "cues": ["Stairs", "NoSuchCue"]}]},
    "hud": {"blink": 1},
    "basement": {"moveUpSeconds": 1.3}
  })");
  EXPECT_EQ(read.objects.doorCloseDelaySeconds, 0);
  EXPECT_EQ(read.objects.bookRackCloseDelaySeconds, 5);
  // 9.5 is refused, not cut down to 9.
  EXPECT_EQ(read.objects.boostedPlayerSpeed, 0);
  EXPECT_EQ(read.inventory.swapDelaySeconds, 0.25);
  EXPECT_EQ(read.elevator.rideSeconds, 0);
  // One unknown cue costs the whole surface list, although the tag and footsteps beside it are
  // valid. The message gives the place with indices from zero, so the second cue of the first
  // surface is [0] and [1].
  EXPECT_TRUE(read.feet.surfaces.empty());
  EXPECT_EQ(read.basement.moveUpSeconds, 1.3);
  EXPECT_EQ(log.Count("gameplay/Tunables.json: objects: doorCloseDelaySeconds: expected"), 1u);
  EXPECT_EQ(log.Count("gameplay/Tunables.json: objects: boostedPlayerSpeed: expected a whole number"), 1u);
  EXPECT_EQ(log.Count("gameplay/Tunables.json: inventory: InventoryTuning has no field \"capacity\""), 1u);
  EXPECT_EQ(log.Count("gameplay/Tunables.json: elevator: expected an object"), 1u);
  EXPECT_EQ(log.Count("gameplay/Tunables.json: feet: surfaces: [0]: cues: [1]:"), 1u)
      << ::testing::PrintToString(log.Lines());
  EXPECT_EQ(log.Count("gameplay/Tunables.json: no group \"hud\""), 1u);
  // One line for each of the six faults, so a fault reported twice or an extra complaint fails
  // here.
  EXPECT_EQ(log.Lines().size(), 6u) << ::testing::PrintToString(log.Lines());
}

}  // namespace
}  // namespace game
